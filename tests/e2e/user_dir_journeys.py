"""The real program on user dirs a player may have: one they cannot write to, one whose
files they cannot read, none at all, and one a game of theirs is already running on. Each
time the game comes up, shows what it can of the player's records, plays level 1 and ends
with status 0 within a second of the close, leaving every file as it was (where it may
write, the game played leaves its replay beside them).

The player's permissions are a user's own: when the tests run as root (whom no permission
stops), the game runs as a user of its own (user_dirs.as_the_player); a user without an
entry in the password database only exists then, so without root the journey without a home
is left out (and says so)."""

import os
import stat
import time

from game import Start
from journey import Step, leaves_every_file_whole, leaves_the_user_dir_as_it_was, \
    leaves_the_working_dir_as_it_was, main, says
from saved_files import snapshot
from slowness import describe, guard
from user_dirs import BUILT_IN_BEST, PLAYER_UID, PLAYERS_BEST, USER_FILES, as_root, \
    as_the_player, lived_in, looks_at_the_high_scores, make_theirs, plays_and_closes, \
    the_player_reaches, writable_again

def read_only(home):
    """The lived-in user dir, made the player's, with no write permission anywhere in it."""
    lived_in(home)
    make_theirs(home)
    for below, folders, names in os.walk(home, topdown=False):
        for name in names + folders:
            path = os.path.join(below, name)
            os.chmod(path, os.stat(path).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    os.chmod(home, 0o555)


def unreadable(home):
    """The lived-in user dir, the player's, none of its files readable to them."""
    lived_in(home)
    make_theirs(home)
    for name in USER_FILES:
        os.chmod(os.path.join(home, name), 0)


def a_folder_to_start_in(work_dir):
    """Where the game without a home starts: a folder anyone may write in, so that a file
    it wrongly wrote there would show."""
    folder = os.path.join(work_dir, "started-here")
    os.makedirs(folder)
    os.chmod(folder, 0o777)
    return folder


NO_HOME_LINE = ("tarsolan: no home directory (HOME is not set, and the password database "
                f"has none for user {PLAYER_UID}); nothing will be saved")


def second_copy_refused(display):
    """A second copy of the game started on the same user dir (with the display, or
    without one) says that Tarsolan is already running with this user dir and ends with
    status 1, having touched no file; with a display it says so in its error box, which the
    player closes."""
    def check(game):
        before = snapshot(game.home)
        how = "with-display" if display else "without-display"
        errors = os.path.join(os.path.dirname(game.stderr_path), f"second-copy-{how}.txt")
        copy = game.start_copy(errors, environment=None if display else {"DISPLAY": None})
        try:
            if display:
                close_the_error_box(game, copy)
            status = copy.wait(guard(5))
        finally:
            if copy.poll() is None:
                copy.kill()
                copy.wait()
        with open(errors) as f:
            said = f.read().splitlines()
        line = f"Tarsolan is already running with this user dir ({game.home})."
        if status != 1 or line not in said:
            raise AssertionError(f"status {status}, output {said}")
        if snapshot(game.home) != before:
            raise AssertionError("the second copy changed the user dir")
    how = "on the display" if display else "without a display"
    return Step(f"start a second copy {how}, see it refused", check)


def close_the_error_box(game, copy):
    """The copy's error box found on the screen and closed, as the player closes it."""
    deadline = time.monotonic() + guard(5)
    while not (found := game.x_display.windows_titled("Error!")):
        if copy.poll() is not None or time.monotonic() > deadline:
            raise AssertionError(f"no error box within {describe(5)} (the copy's status: "
                                 f"{copy.poll()}; SDL draws it with the X server's fonts, "
                                 "which scripts/install-deps.sh installs)")
        time.sleep(0.1)
    for window in found:
        game.x_display.ask_to_close(window)


JOURNEYS = {
    "a read-only user dir shows the saved high scores and plays": [
        *looks_at_the_high_scores(PLAYERS_BEST),
        *plays_and_closes(),
        leaves_the_user_dir_as_it_was(),
    ],
    "a user dir whose files its player cannot read plays on the defaults": [
        *looks_at_the_high_scores(BUILT_IN_BEST),
        *plays_and_closes(),
        leaves_the_user_dir_as_it_was(but_for_the_game_recorded=True),
    ],
    "a second game on the same user dir is refused and the first plays on": [
        second_copy_refused(display=False),
        second_copy_refused(display=True),
        *looks_at_the_high_scores(PLAYERS_BEST),
        *plays_and_closes(),
        leaves_every_file_whole(),
    ],
}
STARTS = {
    "a read-only user dir shows the saved high scores and plays":
        Start(home=read_only, wrap=as_the_player, finish=writable_again),
    "a user dir whose files its player cannot read plays on the defaults":
        Start(home=unreadable, wrap=as_the_player, finish=writable_again),
    "a second game on the same user dir is refused and the first plays on":
        Start(home=lived_in),
}

if as_root():
    name = "without any home directory the game plays and saves nothing anywhere"
    JOURNEYS[name] = [
        *plays_and_closes(),
        says(NO_HOME_LINE),
        leaves_the_working_dir_as_it_was(),
    ]
    STARTS[name] = Start(cwd=a_folder_to_start_in, wrap=as_the_player,
                         environment={"HOME": None, "TARSOLAN_HOME": None,
                                      "XDG_DATA_HOME": None})
else:
    print("left out: the journey without any home directory, which needs root to become a "
          "user the password database does not know")

# The player of their own must reach the build's program and data and the journeys' folders,
# all in the checkout.
if as_root() and not the_player_reaches(os.path.join(os.environ["TARSOLAN_E2E_DATA"], "music")):
    for name in [name for name, start in STARTS.items() if start.wrap is as_the_player]:
        del JOURNEYS[name], STARTS[name]
        print(f"left out: {name}: it plays as a user of its own, who cannot reach this "
              "checkout (a folder above it is closed to others)")

if __name__ == "__main__":
    main(JOURNEYS, screen=(1024, 768), starts=STARTS)
