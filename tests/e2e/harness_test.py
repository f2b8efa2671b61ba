"""The harness's own arithmetic, which needs no X server: where the 800x600 picture lies in
a window, which window pixel stands for a game pixel, when the game's files are whole, and
what changed in a folder."""

import os
import tempfile
import unittest

from frame import GAME_HEIGHT, GAME_WIDTH, Box, game_to_window, letterbox
from saved_files import changes, not_whole, snapshot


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


class WholeFiles(unittest.TestCase):
    TABLE = bytes(range(256)) + bytes(104)
    REGISTRY = b"[SOFTWARE\\5cQuillmoor\\5cTarsolan\\5c1.0]\nPlayerName=sz:Pilot\n" \
               b"ShowReminder=sz:False\n"
    DESKTOP = b"# Tarsolan's desktop settings.\nfullscreen = false\nwindow = 1280x720\n"
    WHOLE = {"options.dat": bytes(32), "hs.dat": TABLE, "drive_c/zotqe.dat": TABLE,
             "windows/hbrk.dat": TABLE, "registry.ini": REGISTRY, "tarsolan.ini": DESKTOP}
    # what is changed from the whole set -> how many problems are found
    CASES = [
        ("all whole", {}, 0),
        ("nothing saved yet", {name: None for name in WHOLE}, 0),
        ("a new copy left beside its file", {"hs.dat.tmp-Ab12Cd": bytes(100)}, 1),
        ("options cut short", {"options.dat": bytes(31)}, 1),
        ("options empty", {"options.dat": b""}, 1),
        ("a copy cut short", {"hs.dat": TABLE[:359]}, 2),
        ("a copy missing", {"windows/hbrk.dat": None}, 1),
        ("a copy of another table", {"drive_c/zotqe.dat": bytes(360)}, 1),
        ("the registry cut inside a line", {"registry.ini": REGISTRY[:-3]}, 1),
        ("a registry line of no kind", {"registry.ini": REGISTRY + b"PlayerName\n"}, 1),
        ("a raw byte in the registry", {"registry.ini": REGISTRY + b"PlayerName=sz:\xff\n"}, 1),
        ("the desktop settings cut inside a line", {"tarsolan.ini": DESKTOP[:-4]}, 1),
    ]

    def test_each_fault_is_found(self):
        for what, changes, problems in self.CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as home:
                for name, contents in {**self.WHOLE, **changes}.items():
                    if contents is not None:
                        os.makedirs(os.path.dirname(os.path.join(home, name)), exist_ok=True)
                        with open(os.path.join(home, name), "wb") as f:
                            f.write(contents)
                self.assertEqual(len(not_whole(home)), problems, not_whole(home))


def _write(folder, name, data=b""):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def _relink(folder, name, target):
    os.remove(os.path.join(folder, name))
    os.symlink(target, os.path.join(folder, name))


class FolderChanges(unittest.TestCase):
    """A snapshot never opens what is not a regular file (a FIFO would hold it, a device
    read for ever), and the comparison finds every file changed, replaced, gone or come."""

    CASES = [
        ("nothing", lambda home: None, 0),
        ("a file rewritten", lambda home: _write(home, "options.dat", bytes(31)), 1),
        ("a file's permissions", lambda home: os.chmod(os.path.join(home, "options.dat"),
                                                       0o444), 1),
        ("the FIFO replaced by a file", lambda home: (os.remove(os.path.join(home,
                                                                             "registry.ini")),
                                                      _write(home, "registry.ini")), 1),
        ("the link pointed elsewhere", lambda home: _relink(home, "hs.dat", "/dev/null"), 1),
        ("a file gone", lambda home: os.remove(os.path.join(home, "windows/hbrk.dat")), 1),
        ("a file come", lambda home: _write(home, "new.dat"), 1),
        ("the lock file come, allowed", lambda home: _write(home, "tarsolan.lock"), 0),
    ]

    def test_each_change_is_found(self):
        for what, change, found in self.CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as home:
                os.makedirs(os.path.join(home, "windows"))
                _write(home, "options.dat", bytes(32))
                _write(home, "windows/hbrk.dat", bytes(360))
                os.mkfifo(os.path.join(home, "registry.ini"))
                os.symlink("/dev/zero", os.path.join(home, "hs.dat"))
                before = snapshot(home)
                change(home)
                after = snapshot(home)
                self.assertEqual(len(changes(before, after, ("tarsolan.lock",))), found,
                                 changes(before, after))


if __name__ == "__main__":
    unittest.main()
