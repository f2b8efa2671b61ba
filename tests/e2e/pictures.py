"""The game's own pictures as the build drew them (the BMP files of its pictures folder,
TARSOLAN_E2E_PICTURES), to tell what the screen shows: a picture is on the screen at a
place when the screen's pixels there have the picture's colours.

    shows(frame, "DIALOG", 193, 225)     # the dialog's panel, its corner at (193, 225)
    writes(frame, "TEXT", 50, 44, "Hi")  # a line of the large font from (50, 44)
"""

import functools
import os
import struct

# The colour keys: a pixel of one of them may be transparent, so it is never compared.
_KEYS = (0x0000, 0x07E0, 0xFFFF)
# How far a screen colour may be from the picture's, per channel: a GPU renderer may
# round differently from the game's own scaler.
_TOLERANCE = 8


def _widen(word):
    """A 5-6-5 pixel as the screen shows it, 8 bits a channel (the top bits repeated)."""
    r, g, b = word >> 11, (word >> 5) & 0x3F, word & 0x1F
    return (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)


class Picture:
    """One 16-bit BMP file: its size and its 5-6-5 pixels, top row first."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        offset, = struct.unpack_from("<I", data, 10)
        width, height = struct.unpack_from("<ii", data, 18)
        bits, = struct.unpack_from("<H", data, 28)
        if data[:2] != b"BM" or bits != 16:
            raise ValueError(f"{path} is not a 16-bit BMP file")
        self.width = width
        self.height = abs(height)
        stride = (width * 2 + 3) & ~3
        rows = []
        for y in range(self.height):
            source = self.height - 1 - y if height > 0 else y  # stored bottom row first
            start = offset + source * stride
            rows.append(struct.unpack_from(f"<{width}H", data, start))
        self.rows = rows


@functools.lru_cache(maxsize=None)
def picture(name):
    folder = os.environ.get("TARSOLAN_E2E_PICTURES")
    if not folder:
        raise AssertionError("TARSOLAN_E2E_PICTURES is not set: run the journeys through ctest")
    return Picture(os.path.join(folder, f"{name}.bmp"))


def _close(want, got):
    return all(abs(a - b) <= _TOLERANCE for a, b in zip(want, got))


def match(frame, name, x, y, part=None, samples=4000):
    """The share of the picture's opaque pixels (within `part`, a rectangle of the picture,
    when given; about `samples` of them, spread evenly) that the screen shows at their
    places. Scaled, a screen pixel may show a neighbour of the game pixel it stands for
    (a GPU samples between pixels), so a neighbour's colour counts as well."""
    shown = picture(name)
    left, top, right, bottom = part or (0, 0, shown.width, shown.height)
    step = max(1, int(((right - left) * (bottom - top) / samples) ** 0.5))
    compared = matched = 0
    for py in range(top, bottom, step):
        for px in range(left, right, step):
            sx, sy = x + px, y + py
            if shown.rows[py][px] in _KEYS or not (0 <= sx < 800 and 0 <= sy < 600):
                continue
            compared += 1
            got = frame.pixel(sx, sy)
            matched += any(_close(_widen(shown.rows[ny][nx]), got)
                           for ny in range(max(py - 1, 0), min(py + 2, shown.height))
                           for nx in range(max(px - 1, 0), min(px + 2, shown.width)))
    return matched / compared if compared else 0.0


def shows(frame, name, x, y, part=None, at_least=0.9):
    """Whether the screen shows the picture with its corner at (x, y): at least `at_least`
    of its pixels (text or a pointer drawn over it take some)."""
    return match(frame, name, x, y, part) >= at_least


def middle_of(name):
    """A point of the picture to click on, relative to its corner: the middle of the
    widest run of opaque pixels along a row (a menu button's picture is mostly clear)."""
    shown = picture(name)
    best = (0, 0, 0)
    for y, row in enumerate(shown.rows):
        x = 0
        while x < shown.width:
            end = x
            while end < shown.width and row[end] not in _KEYS:
                end += 1
            if end - x > best[0]:
                best = (end - x, (x + end) // 2, y)
            x = end + 1
    return best[1], best[2]


def black(frame, left, top, right, bottom):
    """Whether every pixel of the rectangle is black."""
    return set(frame.colours(left, top, right, bottom)) == {(0, 0, 0)}


# The large fonts ("TEXT", "TEXTY", "TEXTB"): one 16x24 glyph a character from "!" on,
# side by side in one picture; a line advances 16 pixels a character.
_GLYPH_WIDTH = 16
_GLYPH_HEIGHT = 24
_FIRST_GLYPH = ord("!")


def _glyph_part(c):
    """Where the character's glyph starts in its font's picture, and its rectangle there."""
    left = (ord(c) - _FIRST_GLYPH) * _GLYPH_WIDTH
    return left, (left, 0, left + _GLYPH_WIDTH, _GLYPH_HEIGHT)


def writes(frame, font, x, y, text):
    """Whether the screen shows `text` in the large font `font` from (x, y) on: each
    character's glyph in its cell (a space shows nothing of its own)."""
    for i, c in enumerate(text):
        if c == " ":
            continue
        left, part = _glyph_part(c)
        if not shows(frame, font, x + _GLYPH_WIDTH * i - left, y, part=part):
            return False
    return True


def centred(text):
    """Where a line of a large font centred on the screen starts: 8 pixels a character
    left of the middle."""
    return 400 - _GLYPH_WIDTH * len(text) // 2
