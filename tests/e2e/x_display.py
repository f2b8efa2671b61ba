"""The few things the journeys need from the X server that xdotool does not do: paint the
root window, find a window by the title xdotool does not read, ask a window to close as a
window manager does, and read the screen's pixels. Plain Xlib calls through ctypes, so nothing beyond the standard library is needed.
"""

import ctypes
import ctypes.util

_CLIENT_MESSAGE = 33  # the X event type of a message from one client to another
_Z_PIXMAP = 2  # XGetImage's format: whole pixels, not bit planes
_ALL_PLANES = 0xFFFFFFFFFFFFFFFF


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _Image(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the colour masks.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


# Xlib's own handler ends the process on any error; ours only notes it. A window can go
# between the moment it is found and the moment it is used (SDL replaces its first window
# when the renderer starts), and that must not end the journey.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = 0


@_ERROR_HANDLER
def _note_error(display, event):
    global _errors
    _errors += 1
    return 0


def _load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]
    xlib.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.POINTER(_Image)
    xlib.XGetImage.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
    xlib.XSetErrorHandler.restype = ctypes.c_void_p
    xlib.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    xlib.XQueryTree.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
        ctypes.POINTER(ctypes.c_uint)]
    xlib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    return xlib


class Screenshot:
    """The screen's pixels as 8-bit red, green, blue, row by row."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])


class XDisplay:
    """One connection to an X server, kept open for as long as the journey runs."""

    def __init__(self, name):
        self._xlib = _load_xlib()
        self._xlib.XSetErrorHandler(_note_error)
        self._display = self._xlib.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError(f"cannot connect to the X server {name}")
        self._root = self._xlib.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            self._xlib.XCloseDisplay(self._display)
            self._display = None

    def paint_root(self, rgb):
        """Fills the desktop behind every window with one colour (a 24-bit screen)."""
        r, g, b = rgb
        self._xlib.XSetWindowBackground(self._display, self._root, (r << 16) | (g << 8) | b)
        self._xlib.XClearWindow(self._display, self._root)
        self._xlib.XSync(self._display, 0)

    def ask_to_close(self, window):
        """What a window manager sends when the player clicks the window's close box.
        False when the window no longer exists."""
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self._xlib.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = self._xlib.XInternAtom(self._display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        errors = _errors
        self._xlib.XSendEvent(self._display, window, 0, 0, ctypes.byref(event))
        self._xlib.XSync(self._display, 0)
        return _errors == errors

    def windows_titled(self, title):
        """The windows on the screen whose title (_NET_WM_NAME, which SDL's error box sets
        alone, where xdotool looks for another) is `title`."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self._xlib.XQueryTree(self._display, self._root, ctypes.byref(root),
                                     ctypes.byref(parent), ctypes.byref(children),
                                     ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self._xlib.XFree(children)
        return [window for window in windows if self._title(window) == title]

    def _title(self, window):
        name = self._xlib.XInternAtom(self._display, b"_NET_WM_NAME", 0)
        utf8 = self._xlib.XInternAtom(self._display, b"UTF8_STRING", 0)
        kind, size, items, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), \
            ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self._xlib.XGetWindowProperty(self._display, window, name, 0, 256, 0, utf8,
                                         ctypes.byref(kind), ctypes.byref(size),
                                         ctypes.byref(items), ctypes.byref(left),
                                         ctypes.byref(data)) != 0 or not data:
            return None
        try:
            return ctypes.string_at(data, items.value).decode(errors="replace")
        finally:
            self._xlib.XFree(data)

    def screenshot(self, width, height):
        """The whole screen as the player sees it, every window on it included."""
        image = self._xlib.XGetImage(
            self._display, self._root, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("the X server gave no picture of the screen")
        try:
            return Screenshot(width, height, _rgb_rows(image.contents))
        finally:
            self._xlib.XDestroyImage(image)


def _rgb_rows(image):
    if image.bits_per_pixel != 32 or image.byte_order != 0:
        raise RuntimeError(
            f"screen of {image.bits_per_pixel} bits a pixel: the journeys run at 24-bit depth")
    raw = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    shifts = [(mask & -mask).bit_length() - 1
              for mask in (image.red_mask, image.green_mask, image.blue_mask)]
    offsets = [shift // 8 for shift in shifts]  # 8-bit components of a little-endian word
    rgb = bytearray(image.width * image.height * 3)
    row_bytes = image.width * 4
    for y in range(image.height):
        row = raw[y * image.bytes_per_line:y * image.bytes_per_line + row_bytes]
        out = y * image.width * 3
        for channel, offset in enumerate(offsets):
            rgb[out + channel:out + image.width * 3:3] = row[offset::4]
    return bytes(rgb)
