"""Replays of the real program. A player flies level 1 for a while and closes the window:
the game is recorded in the replays folder of the user dir. Watched again with --replay it
shows its new-planet picture, its briefing and the level drawn; Right makes it faster (the
program says so, and the rest of the flight takes less time to watch than it took to play);
Esc ends it with status 0, and the user's files are byte for byte as they were. Killed in
the middle of a level instead, the game leaves its replay unfinished: --verify reads back
the level up to the kill, less at most the last second, checks it and ends with status 3,
"incomplete"."""

import glob
import os
import signal
import subprocess
import time

from journey import Step, exits, main, press, sees
from saved_files import changes, snapshot
from screens import briefing, level_played, planet_picture, plays_level_one
from slowness import guard

# How long the player flies before the window closes or the program is killed, in real
# seconds: long enough for a few chunks of the recording.
FLIGHT_SECONDS = 4.0
# A kill loses at most the last second of play.
LOST_AT_MOST = 1.0


def flies_for(seconds):
    """Steering left, then right, the booster now and then."""
    def fly(game):
        game.flight_started = time.monotonic()
        for key, hold in (("Left", 0.4), ("Up", 0.3), ("Right", 0.6), ("Up", 0.2)):
            game.key_down(key)
            time.sleep(hold)
            game.key_up(key)
        time.sleep(max(0.0, game.flight_started + seconds - time.monotonic()))
    return Step(f"fly for {seconds} s", fly)


def replays(game):
    return sorted(glob.glob(os.path.join(game.home, "replays", "*.tsreplay")))


def finds_one_replay(ending):
    def check(game):
        found = replays(game)
        if len(found) != 1 or not found[0].endswith(ending):
            raise AssertionError(f"the replays folder holds {found}, not one ending {ending}")
    return Step(f"find one replay, ending {ending}", check)


def remembers_the_user_files():
    def remember(game):
        game.files_before = snapshot(game.home)
    return Step("remember every file of the user dir", remember)


def finds_the_user_files_as_they_were():
    def check(game):
        changed = changes(game.files_before, snapshot(game.home))
        if changed:
            raise AssertionError(f"the watch changed the user dir: {'; '.join(changed)}")
    return Step("find every file of the user dir byte for byte as it was", check)


def watches_the_replay():
    def start(game):
        game.start_again(["--windowed", "--replay", replays(game)[0]])
    return Step("start the game again with --replay on that replay", start)


def says(text, within=5):
    def check(game):
        deadline = time.monotonic() + guard(within)
        while text not in game.output():
            if time.monotonic() > deadline:
                raise AssertionError(f"no line {text!r} in:\n{game.output()[-2000:]}")
            time.sleep(0.05)
    return Step(f"read {text!r} in the program's output", check)


def speeds_up():
    """Right twice: 4x. What is left of the recorded flight is over in less time than the
    whole flight took to play."""
    def faster(game):
        seen = time.monotonic()
        game.press("Right")
        says("replay speed 2x").action(game)
        game.press("Right")
        says("replay speed 4x").action(game)
        says("replay over", within=2 * FLIGHT_SECONDS).action(game)
        watched = time.monotonic() - seen
        if watched >= FLIGHT_SECONDS:
            raise AssertionError(f"the flight took {watched:.1f} s to watch from there, at 4x")
        print(f"     the rest of the flight watched in {watched:.1f} s")
    return Step("press Right twice, and see the rest of the flight go faster", faster)


def kills_the_program():
    def kill(game):
        game.played_seconds = time.monotonic() - game.flight_started
        os.kill(game.pid, signal.SIGKILL)
        game.expected_status = -signal.SIGKILL
        game.wait_exit(5)
    return Step("kill the program (SIGKILL)", kill)


def verifies_up_to_the_kill():
    def check(game):
        [replay] = replays(game)
        done = subprocess.run([os.environ["TARSOLAN_E2E_GAME"], "--verify", replay],
                              capture_output=True, text=True, timeout=guard(60),
                              env=dict(os.environ, TARSOLAN_HOME=game.home))
        print("     " + done.stdout.replace("\n", "\n     "))
        if done.returncode != 3 or "incomplete: " not in done.stdout:
            raise AssertionError(f"--verify: status {done.returncode}\n{done.stdout}"
                                 f"{done.stderr}")
        level = next(line for line in done.stdout.splitlines() if line.startswith("level 1  cut"))
        seconds = float(level.split("  time ")[1].split(" s")[0])
        if seconds < game.played_seconds - LOST_AT_MOST:
            raise AssertionError(f"the replay holds {seconds} s of level 1, of the "
                                 f"{game.played_seconds:.1f} s or more it was played")
    return Step("verify the unfinished replay: incomplete, up to the kill", check)


JOURNEYS = {
    "a level flown is watched again, faster, and the watch writes nothing": [
        *plays_level_one(),
        flies_for(FLIGHT_SECONDS),
        Step("close the window", lambda game: game.close_window()),
        exits(status=0, within=3),
        finds_one_replay("_Player_0.tsreplay"),
        remembers_the_user_files(),
        watches_the_replay(),
        sees("the new-planet picture", planet_picture),
        sees("the briefing", briefing),
        sees("level 1 drawn", level_played, within=15),
        speeds_up(),
        sees("the flight's last frame still shown", level_played),
        press("Escape"),
        exits(status=0, within=3),
        finds_the_user_files_as_they_were(),
    ],
    "a game killed in a level leaves a replay that verifies up to the kill": [
        *plays_level_one(),
        flies_for(FLIGHT_SECONDS),
        kills_the_program(),
        finds_one_replay("_Player_unfinished.tsreplay"),
        verifies_up_to_the_kill(),
    ],
}

if __name__ == "__main__":
    main(JOURNEYS, screen=(1024, 768))
