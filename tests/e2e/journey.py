"""Journeys: what a player does with the real program, written as a list of steps.

    JOURNEYS = {
        "closing the window ends the game at once": [
            sees("the empty main menu", empty_main_menu),
            close_window(),
            exits(status=0, within=1),
        ],
    }
    if __name__ == "__main__":
        main(JOURNEYS, screen=(1024, 768))

Each journey gets a virtual screen of that size, a fresh user dir (holding `home_files`,
name -> text, when main is given them) and the program started on it, with `args`; a
journey named in main's `starts` is started as its game.Start says instead (a user dir or
a data dir made first, another user, a read-only user dir). After the last step the program must have ended with status 0 (or the status its
`exits` step expects; it is asked to close if it still runs), and its standard error must
hold no sanitizer report. The screen, the program's
output and its user dir stay in the journey's folder (TARSOLAN_E2E_ARTIFACTS/<journey>,
or a temporary folder that is kept when the journey fails).

The environment says which program: TARSOLAN_E2E_GAME (the binary) and TARSOLAN_E2E_DATA
(its data dir; left unset for an installed program, which must find its own), and
TARSOLAN_E2E_PICTURES the build's pictures, by which pictures.py tells what the screen
shows; CTest sets all three. Without Xvfb or xdotool every journey is skipped, with
exit status 77.
"""

import os
import re
import shutil
import sys
import tempfile
import time
import unittest

from game import Game
from saved_files import changes, not_whole, snapshot
from slowness import describe, guard
from x_display import XDisplay
from xvfb import Xvfb

SKIPPED = 77
# What the program needs to end after the last step, when the journey left it running.
_PLAIN_EXIT_SECONDS = 3


class Step:
    def __init__(self, description, action):
        self.description = description
        self.action = action

    def __str__(self):
        return self.description


def press(*keys):
    return Step(f"press {' '.join(keys)}", lambda game: game.press(*keys))


def holds(key, what, check, within=5):
    """Holds a key down until the screen shows `what`, as a player holds a key until the
    screen answers, and lets it go."""
    def action(game):
        game.key_down(key)
        try:
            game.wait_for(check, within, what)
        finally:
            game.key_up(key)
    return Step(f"hold {key} until seeing {what}", action)


def type_text(text):
    return Step(f"type {text!r}", lambda game: game.type_text(text))


def click(x, y):
    return Step(f"click at ({x}, {y})", lambda game: game.click(x, y))


def move_to(x, y):
    return Step(f"move the pointer to ({x}, {y})", lambda game: game.move(x, y))


def waits(seconds):
    """The player does nothing for a while (not a limit: the journey goes on after it)."""
    return Step(f"wait {seconds} s", lambda game: time.sleep(seconds))


def sees(what, check, within=5):
    """The screen comes to show `what`: `check(frame)` holds for a capture within the
    time (in a plain build's seconds)."""
    return Step(f"see {what}", lambda game: game.wait_for(check, within, what))


def fills_the_screen(within=5):
    def check(game):
        deadline = time.monotonic() + guard(within)
        screen = (0, 0, game.xvfb.width, game.xvfb.height)
        while tuple(window := game.window()) != screen:
            if time.monotonic() > deadline:
                raise AssertionError(f"the window is {window}, the screen {screen}")
            time.sleep(0.1)
    return Step("find the window covering the whole screen", check)


def has_window_size(width, height, within=5):
    """The game's window comes to be this size (in a plain build's seconds)."""
    def check(game):
        deadline = time.monotonic() + guard(within)
        while True:
            window = game.window()
            if (window.width, window.height) == (width, height):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"the window is {window.width}x{window.height}")
            time.sleep(0.1)
    return Step(f"find the window {width}x{height}", check)


def resize_window(width, height):
    return Step(f"resize the window to {width}x{height}",
                lambda game: game.resize(width, height))


def stored(name, *lines, within=5):
    """The user dir's file `name` comes to hold each of `lines`."""
    def check(game):
        deadline = time.monotonic() + guard(within)
        while True:
            text = game.home_file(name)
            if all(line in text.splitlines() for line in lines):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"{name} holds:\n{text}")
            time.sleep(0.1)
    return Step(f"find {', '.join(lines)} in {name}", check)


def close_window():
    return Step("close the window", lambda game: game.close_window())


def closes_at_a_random_moment(longest, rng, meanwhile=()):
    """The window closed at a moment drawn, when the journey is made, between now and
    `longest` seconds on. `meanwhile` holds (seconds, key) pairs: the keys the player
    presses at those moments on the way, as long as the window is still open."""
    delay = rng.uniform(0, longest)

    def close(game):
        start = time.monotonic()
        for at, key in meanwhile:
            if at >= delay:
                break
            time.sleep(max(0.0, start + at - time.monotonic()))
            game.press(key)
        time.sleep(max(0.0, start + delay - time.monotonic()))
        game.close_window()
    return Step(f"close the window {delay:.2f} s on", close)


def _as_it_was(what, before, folder, allowed_new=()):
    def check(game):
        after = snapshot(folder(game))
        allowed = allowed_new(after) if callable(allowed_new) else allowed_new
        found = changes(before(game), after, allowed)
        if found:
            raise AssertionError("; ".join(found))
    return Step(what, check)


def _the_replays(snapshot_of_home):
    """The replays folder and the replays in it, of a user dir's snapshot."""
    return [name for name in snapshot_of_home
            if name == "replays" or name.startswith("replays/")]


def leaves_the_user_dir_as_it_was(but_for_the_game_recorded=False):
    """After the end: the user dir holds what it held as the program started, byte for
    byte and kind for kind; with `but_for_the_game_recorded`, the game played may have
    left its replay in the replays folder too."""
    if but_for_the_game_recorded:
        return _as_it_was("find the user dir as it was, and the game's replay",
                          lambda game: game.home_before, lambda game: game.home,
                          allowed_new=_the_replays)
    return _as_it_was("find the user dir as it was", lambda game: game.home_before,
                      lambda game: game.home)


def leaves_the_data_dir_as_it_was():
    return _as_it_was("find the data dir as it was", lambda game: game.data_before,
                      lambda game: game.data_dir)


def leaves_the_working_dir_as_it_was():
    return _as_it_was("find nothing new in the folder the program started in",
                      lambda game: game.cwd_before, lambda game: game.cwd,
                      allowed_new=("stderr.txt",))


def says(line):
    """The program's standard error holds this line."""
    def check(game):
        if line not in game.stderr_lines():
            raise AssertionError(f"no line {line!r} on standard error:\n{game.stderr_tail()}")
    return Step(f"find {line!r} on standard error", check)


def leaves_every_file_whole():
    """After the end: every file the game writes in its user dir is whole (saved_files.py)."""
    def check(game):
        problems = not_whole(game.home)
        if problems:
            raise AssertionError("; ".join(problems))
    return Step("find every file in the user dir whole", check)


def exits(status=0, within=1):
    def check(game):
        game.expected_status = status
        got, seconds = game.wait_exit(within)
        print(f"     ended with status {got} after {seconds:.2f} s (limit {describe(within)})")
        if got != status:
            raise AssertionError(f"exit status {got}, expected {status}:\n{game.stderr_tail()}")
    return Step(f"the program ends with status {status} within {within} s", check)


class Journey(unittest.TestCase):
    def __init__(self, name, steps, screen, args, home_files, start=None):
        super().__init__()
        self.name = name
        self.steps = steps
        self.screen = screen
        self.args = args
        self.home_files = home_files
        self.start = start

    def __str__(self):
        return self.name

    def runTest(self):
        folder = _journey_folder(self.name)
        print(f"\n  files in {folder}")
        try:
            self._run_in(folder)
        except BaseException:
            print(f"  kept for a look: {folder}")
            raise
        # A temporary folder goes once its journey passed; a named one stays for a look.
        if not os.environ.get("TARSOLAN_E2E_ARTIFACTS"):
            shutil.rmtree(folder, ignore_errors=True)

    def _run_in(self, folder):
        xvfb = Xvfb(*self.screen, os.path.join(folder, "xvfb.log"))
        x_display = None
        game = None
        try:
            x_display = XDisplay(xvfb.display)
            game = Game(xvfb, x_display, os.environ["TARSOLAN_E2E_GAME"],
                        os.environ.get("TARSOLAN_E2E_DATA"), folder, self.args,
                        self.home_files, self.start)
            self._play(game)
        except BaseException:
            _capture_what_is_shown(game)
            raise
        finally:
            if game is not None:
                game.stop()
                if game.last_frame is not None:
                    game.last_frame.save_png(os.path.join(folder, "last_frame.png"))
            if x_display is not None:
                x_display.close()
            xvfb.stop()

    def _play(self, game):
        for number, step in enumerate(self.steps, 1):
            print(f"  {number}. {step}")
            try:
                step.action(game)
            except AssertionError as failure:
                raise AssertionError(f"step {number}, {step}: {failure}") from None
        if game.running():
            print("  then: close the window")
            game.close_window()
            game.wait_exit(_PLAIN_EXIT_SECONDS)
        self.assertEqual(game.status, game.expected_status,
                         f"exit status at the end:\n{game.stderr_tail()}")
        report = game.sanitizer_report()
        self.assertIsNone(report, f"the program's standard error holds a sanitizer report:\n"
                                  f"{report}")


def _capture_what_is_shown(game):
    # The screen at a failure; a failure to capture it must not hide the journey's own.
    if game is not None and game.running():
        try:
            game.capture()
        except Exception as failure:
            print(f"  no capture of the screen at the failure: {failure}")


def _journey_folder(name):
    root = os.environ.get("TARSOLAN_E2E_ARTIFACTS")
    if not root:
        return tempfile.mkdtemp(prefix="tarsolan-e2e-")
    folder = os.path.join(root, re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_"))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def main(journeys, screen=(1024, 768), args=(), home_files=None, starts=None):
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: the end-to-end journeys need {' and '.join(missing)} "
              "(scripts/install-deps.sh installs them)")
        sys.exit(SKIPPED)
    for name in ("TARSOLAN_E2E_GAME", "TARSOLAN_E2E_PICTURES"):
        if not os.environ.get(name):
            sys.exit(f"{name} is not set: run the journeys through ctest, or say which "
                     "program to play (see tests/e2e/journey.py)")
    starts = starts or {}
    suite = unittest.TestSuite(Journey(name, steps, screen, args, home_files, starts.get(name))
                               for name, steps in journeys.items())
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
