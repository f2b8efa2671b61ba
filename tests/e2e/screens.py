"""What the player sees on the real program's screens, told by the game's own pictures
(pictures.py), and the steps that take a player through them with the mouse. Positions
are the game's 800x600 ones."""

from journey import Step, click, holds, press, sees
from pictures import black, middle_of, shows

# The main menu's background right of the side bar, the dialogs and the pointer.
BACKGROUND_PART = (620, 0, 800, 600)
# The dialogs' panel, and the places of their buttons' middles.
DIALOG = ("DIALOG", 193, 225)
LEFT_DIALOG_BUTTON = (287, 326)    # OK, Go To Help, Yes
RIGHT_DIALOG_BUTTON = (513, 326)   # Cancel, Continue, No


def click_on(name, x, y, what):
    """A click on a picture shown with its corner at (x, y): on an opaque pixel of it, as
    the hit test is pixel-exact."""
    dx, dy = middle_of(name)
    return Step(f"click on {what}", lambda game: game.click(x + dx, y + dy))


def main_menu(frame):
    return shows(frame, "MAINBG", 0, 0, part=BACKGROUND_PART)


def menu_open(frame):
    # The first and the last button at rest with their final pictures.
    return shows(frame, "MAINPLAY2", 0, 219) and shows(frame, "MAINQUIT2", 26, 513)


def dialog(frame):
    return shows(frame, *DIALOG, at_least=0.6)


def reminder(frame):
    return dialog(frame) and shows(frame, "CHECKBOX_NORMAL", 212, 349)


def name_dialog(frame):
    # The box right of the name it offers.
    return dialog(frame) and shows(frame, "NAMEBOX", 364, 245, part=(120, 0, 234, 28))


def planet_picture(frame):
    return shows(frame, "NEWPLANET01", 0, 0)


def lines_on_black(frame):
    # A title at the top and "Press any key to continue." at the bottom, black between
    # the lines and the bottom one: the briefings and the result screen.
    return black(frame, 0, 320, 800, 440) and not black(frame, 0, 440, 800, 600)


def briefing(frame):
    # A career's, or a custom level's.
    return not planet_picture(frame) and lines_on_black(frame)


def level_played(frame):
    # The HUD's score box, its digits over it.
    return shows(frame, "SCORERECT", 41, 11, at_least=0.6)


def pause_screen(frame):
    # Back to Game with its label, on a black screen below the pause buttons.
    return shows(frame, "BUTTON_NORMAL", 325, 142, at_least=0.5) and black(frame, 0, 240, 800, 600)


def custom_screen(frame):
    return shows(frame, "CUSTOMPLAY1", 360, 510)


def result_screen(frame):
    # Seen after play: the lines of a briefing, with the HUD gone.
    return not level_played(frame) and lines_on_black(frame)


def game_over(frame):
    return shows(frame, "GAMEOVER", 0, 0)


def opens_the_menu():
    return [
        sees("the main menu", main_menu, within=10),
        click(700, 100),
        sees("the menu open at once", menu_open),
    ]


def opens_the_custom_screen():
    return [
        *opens_the_menu(),
        click_on("MAINCUSTOM2", 0, 270, "Custom Level"),
        sees("the custom-level screen", custom_screen),
    ]


def starts_a_career():
    """From the first screen through Play, the help reminder and the name dialog (its
    name kept) to the new-planet picture of level 1."""
    return [
        *opens_the_menu(),
        click_on("MAINPLAY2", 0, 219, "Play"),
        sees("the help reminder", reminder),
        click(*RIGHT_DIALOG_BUTTON),
        sees("the name dialog", name_dialog),
        click(*LEFT_DIALOG_BUTTON),
        sees("the new-planet picture", planet_picture),
    ]


def plays_level_one():
    """A new career's level 1 reached and being played, the pointer out of the way."""
    return [
        *starts_a_career(),
        holds("space", "the briefing", briefing),
        holds("space", "level 1 being played", level_played, within=15),
    ]


def pauses():
    return [press("Escape"), sees("the pause screen on black", pause_screen)]


# The custom-level screen's sliders, top to bottom: the height of each knob's middle, and
# where every knob starts, half-way along its track.
SLIDER_ROWS = {"radiation belts": 240, "gravity": 272, "debris": 304, "space storms": 336,
               "meteors": 368, "deadmine fields": 400, "black holes": 432,
               "photon turrets": 464, "supernovas": 496}
_KNOB_AT_THE_START = 295 + 74
_TRACK_ENDS = (200, 600)  # left of the track and right of it: the knob stops at its end


def drags_to_an_end(slider, right=False):
    """The slider's knob dragged from its start past one end of its track."""
    dx, dy = middle_of("SLIDERBUTTON")
    y = SLIDER_ROWS[slider]
    x = _KNOB_AT_THE_START + dx
    to_x = _TRACK_ENDS[1 if right else 0]
    return Step(f"drag the {slider} knob to its {'right' if right else 'left'} end",
                lambda game: game.drag(x, y - 3 + dy, to_x, y))
