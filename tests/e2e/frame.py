"""The game's 800x600 picture as it lands on the screen, and back.

The game draws 800x600 and shows it in the largest 4:3 box its window holds, centred,
black bars around it, each picture pixel stretched nearest-neighbour; a mouse position is
mapped back through the same box (src/platform/letterbox.cpp, LetterboxRect and
WindowToScreen). Here that box is worked out the same way, so a journey speaks in the
game's own coordinates: click the button at (400, 300), read the pixel at (12, 580).
"""

import collections
import struct
import zlib

GAME_WIDTH = 800
GAME_HEIGHT = 600

Window = collections.namedtuple("Window", "x y width height")
Box = collections.namedtuple("Box", "left top right bottom")


def letterbox(width, height):
    """Where the picture lies in a window of this size (window pixels)."""
    w = width
    h = width * 3 // 4
    if h > height:
        h = height
        w = height * 4 // 3
    left = (width - w) // 2
    top = (height - h) // 2
    return Box(left, top, left + w, top + h)


def game_to_window(x, y, width, height):
    """The window pixel that stands for game pixel (x, y): the first of those the game maps
    back to (x, y) for a click, which is also the one the game's own scaler fills with it.
    Exact for windows of at least 800x600 (a smaller one shows fewer pixels than the
    picture has). A GPU renderer samples the picture at pixel centres and may show the
    neighbouring game pixel there, so colours are best read away from sharp edges."""
    box = letterbox(width, height)
    box_width = box.right - box.left
    box_height = box.bottom - box.top
    return (box.left + -(-x * box_width // GAME_WIDTH),
            box.top + -(-y * box_height // GAME_HEIGHT))


class Frame:
    """One capture of the screen, read in the game's coordinates through its window."""

    def __init__(self, screenshot, window):
        self.screenshot = screenshot
        self.window = window

    def _screen_x(self, x):
        return self.window.x + game_to_window(x, 0, self.window.width, self.window.height)[0]

    def _screen_y(self, y):
        return self.window.y + game_to_window(0, y, self.window.width, self.window.height)[1]

    def pixel(self, x, y):
        """The colour shown for game pixel (x, y), as (red, green, blue)."""
        return self.screenshot.pixel(self._screen_x(x), self._screen_y(y))

    def colours(self, left=0, top=0, right=GAME_WIDTH, bottom=GAME_HEIGHT):
        """How many game pixels of each colour the rectangle shows."""
        shot = self.screenshot
        columns = [self._screen_x(x) for x in range(left, right)]
        counts = collections.Counter()
        for y in range(top, bottom):
            row = self._screen_y(y)
            counts.update(shot.pixel(sx, row) for sx in columns)
        return counts

    def window_colours(self):
        """How many pixels of each colour the window shows on the screen, bars included."""
        shot = self.screenshot
        left, right = max(self.window.x, 0), min(self.window.x + self.window.width, shot.width)
        top, bottom = max(self.window.y, 0), min(self.window.y + self.window.height, shot.height)
        rows = b"".join(shot.rgb[(y * shot.width + left) * 3:(y * shot.width + right) * 3]
                        for y in range(top, bottom))
        return collections.Counter(zip(rows[0::3], rows[1::3], rows[2::3]))

    def save_png(self, path):
        """The whole screen as a PNG file, for a person to look at."""
        shot = self.screenshot
        row_bytes = shot.width * 3
        rows = b"".join(b"\x00" + shot.rgb[y * row_bytes:(y + 1) * row_bytes]
                        for y in range(shot.height))
        header = struct.pack(">IIBBBBB", shot.width, shot.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            for kind, data in ((b"IHDR", header), (b"IDAT", zlib.compress(rows, 6)),
                               (b"IEND", b"")):
                out.write(struct.pack(">I", len(data)) + kind + data)
                out.write(struct.pack(">I", zlib.crc32(kind + data)))
