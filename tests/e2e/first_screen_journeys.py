"""The program's first screen on a 1024x768 desktop: a 4:3 screen, so the 800x600 picture
fills it scaled by 1.28 with no bars. The first screen is the main menu: its background
fills the window while the side bar slides in from the left."""

from journey import click, close_window, exits, fills_the_screen, main, move_to, press, \
    sees, type_text, waits
from screens import main_menu

JOURNEYS = {
    "the game opens full screen on the main menu": [
        fills_the_screen(),
        sees("the main menu", main_menu, within=10),
    ],
    "closing the window ends the game at once and cleanly": [
        sees("the main menu", main_menu, within=10),
        close_window(),
        exits(status=0, within=1),
    ],
    "stray keys and clicks on the first screen leave it running": [
        sees("the main menu", main_menu, within=10),
        press("Escape", "Return", "space", "Up", "Left", "Right", "a", "s", "F1", "Tab"),
        type_text("Zz9 !?"),
        click(0, 0),
        click(400, 300),
        move_to(799, 0),
        click(799, 599),
        press("Escape"),
        waits(1),
        sees("the main menu still", main_menu),
        close_window(),
        exits(status=0, within=1),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1024, 768))
