"""User dirs and data dirs as a player's machine may hold them, for the journeys that start
the game on them: a user dir after some play (its files whole, the player's own result at
the top of the table), a file of it or every sound of the data dir replaced by something
that is not a file the game can read, the player as a user of their own. Positions are the
game's 800x600 ones."""

import os
import struct
import subprocess

from journey import Step, close_window, exits, move_to, sees
from pictures import shows, writes
from saved_files import HIGH_SCORE_COPIES
from screens import click_on, opens_the_menu, plays_level_one

# The pointer above the screens' lines and the HUD's boxes, where a player leaves it.
OUT_OF_THE_WAY = (700, 20)


def plays_and_closes():
    """Level 1 of a new career played, the window closed, the program ended within a
    second of the close."""
    return [
        *plays_level_one(),
        move_to(*OUT_OF_THE_WAY),
        close_window(),
        exits(status=0, within=1),
    ]


# Every file the game keeps in its user dir.
USER_FILES = ("options.dat", "hs.dat", "drive_c/zotqe.dat", "windows/hbrk.dat",
              "registry.ini", "tarsolan.ini", "tarsolan.lock")

# What can stand under a file's name instead of a file the game reads, by a short name:
# (what, how it is made at a path, the reason the game gives for refusing it).
KINDS = {
    "fifo": ("a FIFO", os.mkfifo, "a FIFO, not a file"),
    "folder": ("a folder", lambda path: os.makedirs(os.path.join(path, "inside")),
               "a folder, not a file"),
    "device": ("a link to /dev/zero", lambda path: os.symlink("/dev/zero", path),
               "a device, not a file"),
    # The process's own memory read at address 0: a file that opens and then fails to read,
    # for root as for anyone (root reads what permissions keep from others).
    "failing-read": ("a file whose read fails", lambda path: os.symlink("/proc/self/mem", path),
                     "Input/output error"),
}

# The built-in table with the player's own result at its top: a table the game shows only
# when it read the copies.
_TABLE = [("Keeper", 30000, 31), ("Vok", 22500, 23), ("Dobek", 17000, 21),
          ("Varlen", 10300, 20), ("Gray Tusk", 5900, 18), ("MornaQuill", 5300, 18),
          ("OskTavrell", 5100, 17), ("Hollick", 3100, 15), ("Brisko", 2900, 13),
          ("Wendlegap", 2300, 12), ("Ferrowhist", 1000, 12), ("Dusk Heron", 800, 11),
          ("Sir_Pocket", 600, 8), ("Elbo", 400, 7), ("Nebula_Qo", 200, 5)]
PLAYERS_BEST = "Keeper"
BUILT_IN_BEST = "Vok"

# The defaults of options.dat: sound, altimeter and bounce on; Up, Left, Right, S and A.
_OPTIONS = struct.pack("<8i", 1, 1, 1, 0xC8, 0xCB, 0xCD, 0x1F, 0x1E)
# registry.ini as the game writes it, the reminder still shown.
_REGISTRY = "[SOFTWARE\\5cQuillmoor\\5cTarsolan\\5c1.0]\nPlayerName=sz:Player\nShowReminder=sz:True\n"


def _table_bytes():
    return b"".join(struct.pack("<12s3i", name.encode(), rank, score, level)
                    for rank, (name, score, level) in enumerate(_TABLE, 1))


def lived_in(home):
    """Fills `home` as a player's user dir stands after some play, every file whole. Its
    tarsolan.ini names the renderer, as a player without a GPU may have chosen it, so the
    start has no finding about OpenGL to write there."""
    contents = {"options.dat": _OPTIONS, "registry.ini": _REGISTRY.encode(),
                "tarsolan.ini": b"volume = 100\nrenderer = software\n", "tarsolan.lock": b""}
    contents.update((copy, _table_bytes()) for copy in HIGH_SCORE_COPIES)
    for name, data in contents.items():
        path = os.path.join(home, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def replaced(path, make):
    """The file at `path` replaced by what `make` makes there."""
    if os.path.lexists(path):
        os.remove(path)
    make(path)


def refusal(path, reason, then="the game goes on without it"):
    """The line the game writes for a file it does not read."""
    return f"{path}: cannot be read ({reason}); {then}"


# --- a user of the player's own ---------------------------------------------------------

# A user the password database does not know: tests run as root, whom no permission stops,
# so a player's permissions are tried as this user.
PLAYER_UID = 54321


def as_root():
    return os.geteuid() == 0


def as_the_player(home):
    """The command the game runs under as the player: the user of its own when the tests
    run as root (the home made theirs), else the user running them."""
    if not as_root():
        return []
    return ["setpriv", f"--reuid={PLAYER_UID}", f"--regid={PLAYER_UID}", "--clear-groups", "--"]


def the_player_reaches(path):
    """Whether the player can read `path`: a user of their own reaches nothing in a checkout
    below a folder closed to others (a clone in /root, or in a folder mktemp -d made)."""
    return subprocess.run([*as_the_player(None), "test", "-r", path],
                          stdin=subprocess.DEVNULL).returncode == 0


def make_theirs(home):
    """Hands `home` (and a way to it) to the player, when they are a user of their own."""
    if not as_root():
        return
    os.chmod(os.path.dirname(home), 0o755)
    for below, folders, names in os.walk(home):
        for name in [below, *(os.path.join(below, n) for n in folders + names)]:
            os.lchown(name, PLAYER_UID, PLAYER_UID)


def writable_again(home):
    """Gives the user dir back to whoever runs the tests, writable, so it can go."""
    for below, folders, names in os.walk(home):
        for name in [below, *(os.path.join(below, n) for n in folders + names)]:
            if as_root():
                os.lchown(name, 0, 0)
            if not os.path.islink(name):
                os.chmod(name, 0o755 if os.path.isdir(name) else 0o644)


# --- the high-score screen --------------------------------------------------------------

def best_on_the_table(frame, name):
    """The high-score screen, `name` in the first row."""
    return (shows(frame, "HIGHSCORESBG", 0, 0, part=(0, 0, 500, 80))
            and writes(frame, "TEXTB", 376, 147, name))


def looks_at_the_high_scores(best):
    """From the first screen to the high-score screen, `best` at its top, and back."""
    return [
        *opens_the_menu(),
        click_on("MAINHIGHSCORES2", 0, 403, "High Scores"),
        sees(f"the high-score table with {best} at its top",
             lambda frame: best_on_the_table(frame, best)),
        click_on("HIGHSCORESMAIN1", 566, 523, "its main-menu button"),
    ]


def says_of(folder_name, name, line):
    """The program's standard error holds `line(path)` for the file `name` of the user dir
    ("home") or the data dir ("data")."""
    def check(game):
        folder = game.home if folder_name == "home" else game.data_dir
        wanted = line(os.path.join(folder, name))
        if wanted not in game.stderr_lines():
            raise AssertionError(f"no line {wanted!r} on standard error:\n{game.stderr_tail()}")
    return Step(f"find the line for {name} on standard error", check)
