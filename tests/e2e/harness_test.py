"""The harness's own arithmetic, which needs no X server: where the 800x600 picture lies in
a window, and which window pixel stands for a game pixel."""

import unittest

from frame import GAME_HEIGHT, GAME_WIDTH, Box, game_to_window, letterbox


class Letterbox(unittest.TestCase):
    # window size -> the picture's box: 4:3 fills it, wider ones get bars at the sides,
    # taller ones above and below.
    CASES = [
        ((800, 600), Box(0, 0, 800, 600)),
        ((1024, 768), Box(0, 0, 1024, 768)),
        ((1280, 720), Box(160, 0, 1120, 720)),
        ((1920, 1080), Box(240, 0, 1680, 1080)),
        ((1280, 1024), Box(0, 32, 1280, 992)),
        ((1680, 1050), Box(140, 0, 1540, 1050)),
        ((1001, 601), Box(100, 0, 901, 601)),
    ]

    def test_box_for_each_window_size(self):
        for size, box in self.CASES:
            with self.subTest(size=size):
                self.assertEqual(letterbox(*size), box)

    def test_each_game_pixel_maps_into_its_own_stretch_of_the_window(self):
        # Game column x covers window columns [left + x*w/800, left + (x+1)*w/800): the
        # pixel chosen lies inside that stretch, on both axes, for every x and y.
        for size, box in self.CASES:
            w = box.right - box.left
            h = box.bottom - box.top
            with self.subTest(size=size):
                for x in range(GAME_WIDTH):
                    wx, _ = game_to_window(x, 0, *size)
                    self.assertLessEqual(x * w, (wx - box.left) * GAME_WIDTH)
                    self.assertLess((wx - box.left) * GAME_WIDTH, (x + 1) * w)
                for y in range(GAME_HEIGHT):
                    _, wy = game_to_window(0, y, *size)
                    self.assertLessEqual(y * h, (wy - box.top) * GAME_HEIGHT)
                    self.assertLess((wy - box.top) * GAME_HEIGHT, (y + 1) * h)


if __name__ == "__main__":
    unittest.main()
