"""A player at the menus of the real program on a 1024x768 desktop, where every click goes
through the game's scaling of the mouse: the first click of a new player to level 1 and
out again from the pause screen, every screen reached with the mouse and left again (a
help topic read where the pointer touches its picture, the credits rising until a key),
and the dialogs that Esc closes, none of them left over a screen after its own.
Positions are the game's 800x600 ones; pictures and text are told by the game's own
(pictures.py).
"""

import os

from journey import Step, click, exits, holds, main, move_to, press, sees, type_text
from pictures import black, centred, middle_of, shows, writes
from screens import LEFT_DIALOG_BUTTON, RIGHT_DIALOG_BUTTON, briefing, click_on, custom_screen, \
    dialog, level_played, main_menu, name_dialog, opens_the_custom_screen, opens_the_menu, \
    pause_screen, planet_picture, reminder


def move_onto(name, x, y, what):
    """The pointer onto a picture shown with its corner at (x, y), on an opaque pixel."""
    def move(game):
        dx, dy = middle_of(name)
        game.move(x + dx, y + dy)
    return Step(f"move the pointer onto {what}", move)


def names_the_player(name):
    def check(game):
        path = os.path.join(game.home, "registry.ini")
        with open(path, errors="replace") as f:
            text = f.read()
        if f"PlayerName=sz:{name}\n" not in text:
            raise AssertionError(f"{path} holds no name {name!r}:\n{text}")
    return Step(f"find the name {name!r} in registry.ini", check)


def help_topic(title):
    """The obstacles page's topic title, centred at y 360."""
    return lambda frame: writes(frame, "TEXT", centred(title), 360, title)


def credits_rising(frame):
    """The credits' first line, their topmost, in full view on the black screen, and
    nothing left of the widest line (x 144), where the pointer was put."""
    first = "Project Director"
    x = centred(first)
    lit = (y for y in range(600) if not black(frame, x, y, x + 16 * len(first), y + 1))
    top = next(lit, None)
    if top is None or not black(frame, 0, 0, 140, 600):
        return False
    # The glyphs' first rows are clear: the line's cells begin a few rows above its ink.
    return any(writes(frame, "TEXT", x, y, first) for y in range(max(top - 8, 0), top + 1))


def high_score_screen(frame):
    return shows(frame, "HIGHSCORESBG", 0, 0, part=(0, 0, 500, 80))


def without_a_dialog(screen):
    return lambda frame: screen(frame) and not dialog(frame)


def quits_from_the_custom_screen():
    return [
        click_on("CUSTOMMAIN1", 360, 0, "its main-menu button"),
        *opens_the_menu(),
        click_on("MAINQUIT2", 26, 513, "Quit"),
        sees("the quit dialog", dialog),
        click(*LEFT_DIALOG_BUTTON),
        exits(status=0, within=3),
    ]


JOURNEYS = {
    "a new player flies level 1 from the first click and quits from the pause screen": [
        *opens_the_menu(),
        click_on("MAINPLAY2", 0, 219, "Play"),
        sees("the help reminder", reminder),
        click(*RIGHT_DIALOG_BUTTON),
        sees("the name dialog", name_dialog),
        click(560, 259),
        press(*["BackSpace"] * 6),
        type_text("Ann"),
        click(*LEFT_DIALOG_BUTTON),
        sees("the new-planet picture", planet_picture),
        holds("space", "the briefing", briefing),
        holds("space", "level 1 being played", level_played, within=15),
        names_the_player("Ann"),
        move_to(700, 20),
        press("Escape"),
        sees("the pause screen on black", pause_screen),
        click(400, 214),
        sees("the quit dialog", dialog),
        click(*LEFT_DIALOG_BUTTON),
        exits(status=0, within=3),
    ],
    "every screen is reached with the mouse and left again": [
        *opens_the_custom_screen(),
        click_on("CUSTOMMAIN1", 360, 0, "its main-menu button"),
        *opens_the_menu(),
        click_on("MAINHELP2", 0, 352, "Help"),
        sees("the first help page", lambda f: shows(f, "BUTTON_NORMAL", 562, 560, at_least=0.5)),
        # Next Page, each time a little further along it: xdotool's move waits for the
        # pointer to move, so a click where the pointer already is would wait for ever.
        click(620, 572),
        sees("the second, with its panel", lambda f: shows(f, "HELPSCREEN", 200, 20)),
        click(637, 572),
        sees("the third, with the obstacles and powerups",
             lambda f: shows(f, "POWERUP_X2", 513, 307)
             and help_topic("Section Three: Obstacles and Powerups")(f)),
        move_onto("HELPBH", 580, 100, "the black hole"),
        sees("the black hole's topic, the pointer on its picture", help_topic("Black Holes")),
        click(654, 572),
        sees("the options page", lambda f: shows(f, "CHECKBOX_NORMAL2", 200, 49)),
        click(321, 572),
        *opens_the_menu(),
        click_on("MAINHIGHSCORES2", 0, 403, "High Scores"),
        sees("the high-score screen", high_score_screen),
        click_on("HIGHSCORESNET1", 661, 79, "the internet button"),
        sees("the internet notice", dialog),
        click(400, 347),
        click_on("HIGHSCORESMAIN1", 566, 523, "its main-menu button"),
        *opens_the_menu(),
        click_on("MAINCREDITS2", 0, 477, "Credits"),
        move_to(60, 300),
        sees("the credits rising on black, without the pointer", credits_rising, within=10),
        # The credits end on the "any key" latch, which the key's release clears: a tap
        # let go before the game's next frame would go unseen, so hold it until they end.
        holds("space", "the main menu", main_menu, within=10),
        *opens_the_menu(),
        click_on("MAINQUIT2", 26, 513, "Quit"),
        sees("the quit dialog", dialog),
        click(*LEFT_DIALOG_BUTTON),
        exits(status=0, within=3),
    ],
    "the internet notice goes at Esc, and nothing of it is left on the next screens": [
        *opens_the_menu(),
        click_on("MAINHIGHSCORES2", 0, 403, "High Scores"),
        sees("the high-score screen", high_score_screen),
        click_on("HIGHSCORESNET1", 661, 79, "the internet button"),
        sees("the internet notice", dialog),
        press("Escape"),
        sees("the high-score screen, the notice gone", without_a_dialog(high_score_screen)),
        press("Escape"),
        sees("the main menu with no dialog", without_a_dialog(main_menu)),
        *opens_the_custom_screen(),
        sees("the custom screen with no dialog", without_a_dialog(custom_screen)),
        *quits_from_the_custom_screen(),
    ],
    "the pause's question goes at Esc, and no dialog outlives the level": [
        *opens_the_custom_screen(),
        click_on("CUSTOMPLAY2", 360, 510, "its play button"),
        sees("the custom level's briefing", briefing),
        move_to(700, 20),
        holds("space", "the custom level being played", level_played, within=15),
        press("Escape"),
        sees("the pause screen on black", pause_screen),
        click(400, 184),
        sees("the question whether to quit to the main menu", dialog),
        press("Escape"),
        sees("the pause screen with no dialog", without_a_dialog(pause_screen)),
        press("Escape"),
        sees("the level going on", level_played),
        # Steered into the left belt until the craft is lost: five seconds on, the custom
        # screen.
        holds("Left", "the custom screen after the level, with no dialog",
              without_a_dialog(custom_screen), within=60),
        click_on("CUSTOMMAIN1", 360, 0, "its main-menu button"),
        sees("the main menu with no dialog", without_a_dialog(main_menu)),
        *opens_the_menu(),
        click_on("MAINPLAY2", 0, 219, "Play"),
        sees("the help reminder alone", reminder),
        press("Escape"),
        sees("the main menu with no dialog and no career", without_a_dialog(main_menu)),
        click_on("MAINQUIT2", 26, 513, "Quit"),
        sees("the quit dialog", dialog),
        click(*LEFT_DIALOG_BUTTON),
        exits(status=0, within=3),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1024, 768))
