"""The program's first screen on a 1024x768 desktop: a 4:3 screen, so the 800x600 picture
fills it scaled by 1.28 with no bars. Until the menus are drawn the first screen is the
empty main menu: black from edge to edge."""

from journey import click, close_window, exits, fills_the_screen, main, move_to, press, \
    sees, type_text, waits

BLACK = (0, 0, 0)


def empty_main_menu(frame):
    # All 800x600 pixels of the picture, read through the scaling, and every pixel of the
    # window around them.
    return (frame.colours() == {BLACK: 800 * 600}
            and set(frame.window_colours()) == {BLACK})


JOURNEYS = {
    "the game opens full screen on the empty main menu": [
        fills_the_screen(),
        sees("the empty main menu", empty_main_menu, within=10),
    ],
    "closing the window ends the game at once and cleanly": [
        sees("the empty main menu", empty_main_menu, within=10),
        close_window(),
        exits(status=0, within=1),
    ],
    "stray keys and clicks on the first screen leave it running": [
        sees("the empty main menu", empty_main_menu, within=10),
        press("Escape", "Return", "space", "Up", "Left", "Right", "a", "s", "F1", "Tab"),
        type_text("Zz9 !?"),
        click(0, 0),
        click(400, 300),
        move_to(799, 0),
        click(799, 599),
        press("Escape"),
        waits(1),
        sees("the empty main menu still", empty_main_menu),
        close_window(),
        exits(status=0, within=1),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1024, 768))
