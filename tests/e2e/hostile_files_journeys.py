"""The real program on a player's user dir where one of its files is not a file the game can
read (a FIFO nobody writes to, a folder, a link to /dev/zero, a file whose read fails), and
on a data dir whose every sound is one of those. Each journey is the same: the main menu,
the high-score table, level 1 played, the window closed; the program must end with status
0 within a second of the close, say on standard error what it did not read, and leave the
file (and every other) as it was, the game it played recorded beside them. A file it waited
on would hang the program, one it read without end would eat its memory, one whose read
failed used to end it."""

import os
import sys

from journey import leaves_the_data_dir_as_it_was, leaves_the_user_dir_as_it_was, main
from game import Start
from saved_files import HIGH_SCORE_COPIES
from user_dirs import BUILT_IN_BEST, KINDS, PLAYERS_BEST, USER_FILES, lived_in, \
    looks_at_the_high_scores, plays_and_closes as plays_level_one_and_closes, refusal, \
    replaced, says_of


def plays_and_closes(best):
    return [*looks_at_the_high_scores(best), *plays_level_one_and_closes()]


def the_lock_file_line(reason):
    return lambda path: (f"{path}: cannot be used as the lock file ({reason}); the game runs "
                         "without it, and does not keep a second copy of itself off this "
                         "user dir")


# What the game says of a user file of each kind it cannot read: the lock file is opened to
# be locked, not read, and a file whose read fails locks as any file does.
LOCK_REASONS = {"a FIFO": "not a regular file", "a folder": "Is a directory",
                "a link to /dev/zero": "not a regular file"}


def user_file_journey(name, what, make, reason):
    start = Start(home=lambda home: (lived_in(home), replaced(os.path.join(home, name), make)))
    best = BUILT_IN_BEST if name in HIGH_SCORE_COPIES else PLAYERS_BEST
    steps = plays_and_closes(best) + [
        leaves_the_user_dir_as_it_was(but_for_the_game_recorded=True)]
    if name != "tarsolan.lock":
        steps.append(says_of("home", name, lambda path: refusal(path, reason)))
    elif what in LOCK_REASONS:
        steps.append(says_of("home", name, the_lock_file_line(LOCK_REASONS[what])))
    return start, steps


def every_sound(make):
    """A data dir whose every sound file of the build's is what `make` makes."""
    def data(work_dir):
        built = os.environ["TARSOLAN_E2E_DATA"]
        made = os.path.join(work_dir, "data")
        for folder in ("music", "sounds"):
            os.makedirs(os.path.join(made, folder))
            for name in sorted(os.listdir(os.path.join(built, folder))):
                if name.endswith(".ogg"):
                    make(os.path.join(made, folder, name))
        return made
    return data


def data_dir_journey(what, make, reason):
    start = Start(home=lived_in, data=every_sound(make))
    # A file whose read fails is opened, and the decoder's read then fails.
    then = "the sound is silent" if what == "a file whose read fails" else \
        "the game goes on without it"
    steps = plays_and_closes(PLAYERS_BEST) + [
        leaves_the_user_dir_as_it_was(but_for_the_game_recorded=True),
        leaves_the_data_dir_as_it_was(),
        says_of("data", "music/Title.ogg", lambda path: refusal(path, reason, then)),
        says_of("data", "sounds/Hit.ogg", lambda path: refusal(path, reason, then)),
    ]
    return start, steps


def journeys(kinds):
    made = {}
    for kind in kinds:
        what, make, reason = KINDS[kind]
        for name in USER_FILES:
            made[f"{name} as {what}"] = user_file_journey(name, what, make, reason)
        made[f"every sound as {what}"] = data_dir_journey(what, make, reason)
    return made


if __name__ == "__main__":
    # The kinds named on the command line (CTest runs one test a kind, side by side), or all.
    made = journeys(sys.argv[1:] or list(KINDS))
    main({name: steps for name, (_, steps) in made.items()}, screen=(1024, 768),
         starts={name: start for name, (start, _) in made.items()})
