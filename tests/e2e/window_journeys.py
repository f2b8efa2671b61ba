"""The game in a window on a 1920x1080 desktop, started with --windowed: it opens at the
size tarsolan.ini stores, follows the player's resizing (down to the least it can keep) and
Alt+Enter, and remembers both.
The picture is the main menu and the bars around it black: these journeys see that every
pixel of the window is the game's (none of the desktop shows through) at each size, and
that a click on a button after each change lands on it (the screen it opens shows). Where
exactly the 800x600 picture lies in the window, and where each click lands, the
in-process tests read from the window's own pixels and events."""

from game import DESKTOP
from journey import close_window, exits, fills_the_screen, has_window_size, main, press, \
    resize_window, sees, stored
from screens import click_on, main_menu, opens_the_custom_screen

SETTINGS = "tarsolan.ini"


def drawn(frame):
    # Every pixel of the window, picture and bars, drawn by the game.
    return DESKTOP not in frame.window_colours()


def back_to_the_main_menu():
    return [
        click_on("CUSTOMMAIN1", 360, 0, "the custom screen's main-menu button"),
        sees("the main menu", main_menu),
    ]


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
        *opens_the_custom_screen(),
        *back_to_the_main_menu(),
        # The size is the player's; --windowed holds for this run only.
        stored(SETTINGS, "window = 1280x720", "fullscreen = true"),
        resize_window(700, 900),
        sees("a tall window drawn to its edges", drawn),
        stored(SETTINGS, "window = 700x900"),
        # Smaller than the least the settings take (no window manager holds it to its
        # minimum here): the window grows back to that, and that is what is kept.
        resize_window(200, 150),
        has_window_size(320, 240),
        sees("the smallest window drawn", drawn),
        stored(SETTINGS, "window = 320x240"),
        close_window(),
        exits(status=0, within=1),
    ],
    "Alt+Enter goes full screen and back to the stored window, and is remembered": [
        sees("the window drawn", drawn, within=10),
        press("alt+Return"),
        fills_the_screen(),
        sees("the whole screen drawn", drawn),
        *opens_the_custom_screen(),
        press("alt+Return"),
        has_window_size(1000, 700),
        sees("the window drawn again", drawn),
        *back_to_the_main_menu(),
        # --windowed held for this run only, until the player chose the window themselves.
        stored(SETTINGS, "window = 1000x700", "fullscreen = false"),
        close_window(),
        exits(status=0, within=1),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1920, 1080), args=("--windowed",),
         home_files={SETTINGS: "# the window of the last run\nwindow = 1000x700\n"})
