"""The game in a window on a 1920x1080 desktop, started with --windowed: it opens at the
size tarsolan.ini stores, follows the player's resizing and Alt+Enter, and remembers both.
The picture is the main menu and the bars around it black: these journeys see that every
pixel of the window is the game's (none of the desktop shows through) at each size;
where the 800x600 picture lies in it, and where a click lands, the in-process tests read
from the window's own pixels and events."""

from game import DESKTOP
from journey import close_window, exits, fills_the_screen, has_window_size, main, press, \
    resize_window, sees, stored

SETTINGS = "tarsolan.ini"


def drawn(frame):
    # Every pixel of the window, picture and bars, drawn by the game.
    return DESKTOP not in frame.window_colours()


def desktop_around(frame):
    # The desktop still shows outside a window smaller than the screen.
    return frame.screenshot.pixel(0, 0) == DESKTOP


JOURNEYS = {
    "the window opens at its stored size, follows a resize and remembers it": [
        has_window_size(1000, 700),
        sees("the window drawn, the desktop around it", lambda f: drawn(f)
             and desktop_around(f), within=10),
        resize_window(1280, 720),
        has_window_size(1280, 720),
        sees("the window drawn again at its new size", drawn),
        # The size is the player's; --windowed holds for this run only.
        stored(SETTINGS, "window = 1280x720", "fullscreen = true"),
        resize_window(700, 900),
        sees("a tall window drawn to its edges", drawn),
        stored(SETTINGS, "window = 700x900"),
        close_window(),
        exits(status=0, within=1),
    ],
    "Alt+Enter goes full screen and back to the stored window, and is remembered": [
        sees("the window drawn", drawn, within=10),
        press("alt+Return"),
        fills_the_screen(),
        sees("the whole screen drawn", drawn),
        press("alt+Return"),
        has_window_size(1000, 700),
        sees("the window drawn again", drawn),
        # --windowed held for this run only, until the player chose the window themselves.
        stored(SETTINGS, "window = 1000x700", "fullscreen = false"),
        close_window(),
        exits(status=0, within=1),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1920, 1080), args=("--windowed",),
         home_files={SETTINGS: "# the window of the last run\nwindow = 1000x700\n"})
