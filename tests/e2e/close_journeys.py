"""The window closed at random moments of the real program. Every close must end it at once
and cleanly: status 0 within 1 s (scaled by the build's slowness), no sanitizer report, and
every file the game writes left whole (saved_files.py).

Each moment lies in one phase of the game, reached by the player's own steps in PHASES and
then closed at a moment drawn within the phase's length. TARSOLAN_E2E_CLOSES says how many
journeys (three in `make test`, the hundred in `make closes`), spread over the phases in
turn, in the order PHASES lists them; TARSOLAN_E2E_SEED picks the same moments again (each
run prints the seed it drew). TARSOLAN_E2E_WORKERS runs that many journeys side by side,
each on its own virtual screen (one by default)."""

import os
import random
import subprocess
import sys

from journey import closes_at_a_random_moment, exits, holds, leaves_every_file_whole, main, \
    move_to, sees
from screens import SLIDER_ROWS, briefing, click_on, drags_to_an_end, game_over, \
    level_played, main_menu, opens_the_custom_screen, pauses, plays_level_one, \
    result_screen, starts_a_career

# The pointer above the screens' lines and the HUD's boxes, where a player leaves it.
OUT_OF_THE_WAY = (700, 20)


def loses_a_life(then, check):
    """Steered into the left radiation belt, whose surges take the hull a tenth at a time,
    until the craft is lost and the screen shows `then`."""
    return holds("Left", then, check, within=60)


def loses_every_life():
    # Career level 1 has three lives; after each of the first two its briefing comes again.
    once_more = holds("space", "level 1 being played again", level_played, within=15)
    return [
        loses_a_life("the briefing again", briefing), once_more,
        loses_a_life("the briefing again", briefing), once_more,
        loses_a_life("the game over", game_over),
    ]


def flies_an_empty_custom_level():
    """A custom level with every slider at its left end (no obstacle at all, the weakest
    belts and gravity): left alone, the craft falls, bounces on the ground and lands."""
    return [
        *opens_the_custom_screen(),
        *[drags_to_an_end(slider) for slider in SLIDER_ROWS],
        click_on("CUSTOMPLAY2", 360, 510, "its play button"),
        sees("the custom level's briefing", briefing),
        move_to(*OUT_OF_THE_WAY),
        holds("space", "the custom level being played", level_played, within=15),
        sees("the result screen after the landing", result_screen, within=90),
    ]


# A phase: the steps that bring the game to it, how long it lasts (s) for the close, and
# the keys the player presses on the way (s from its start, key).
PHASES = {
    "the main menu": ([sees("the main menu", main_menu, within=10)], 3, ()),
    # The new-planet picture, the briefing a second later and the level's set-up a second
    # after that, with the first moments of play.
    "the set-up of level 1": (starts_a_career(), 5, ((1, "space"), (2, "space"))),
    "play": ([*plays_level_one(), move_to(*OUT_OF_THE_WAY)], 5, ()),
    "the pause screen": ([*plays_level_one(), move_to(*OUT_OF_THE_WAY), *pauses()], 3, ()),
    "the result screen": (flies_an_empty_custom_level(), 3, ()),
    # Its twelve seconds, and the high-score table that follows with the score saved.
    "the game over": ([*plays_level_one(), move_to(*OUT_OF_THE_WAY), *loses_every_life()],
                      13, ()),
}


def journeys(count, seed):
    rng = random.Random(seed)
    names = list(PHASES)
    made = {}
    for number in range(count):
        phase = names[number % len(names)]
        reach, lasts, meanwhile = PHASES[phase]
        made[f"close {number + 1} of {count}, in {phase}"] = reach + [
            closes_at_a_random_moment(lasts, rng, meanwhile),
            exits(status=0, within=1),
            leaves_every_file_whole(),
        ]
    return made


def run_side_by_side(workers):
    """This file run once per worker, each taking every workers-th journey; the outputs
    are printed one after the other. Fails when any worker failed."""
    runs = []
    for worker in range(workers):
        env = dict(os.environ, TARSOLAN_E2E_WORKERS="1",
                   TARSOLAN_E2E_SHARE=f"{worker}/{workers}")
        runs.append(subprocess.Popen([sys.executable, __file__], env=env, text=True,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT))
    statuses = []
    for run in runs:
        output, _ = run.communicate()
        print(output, end="", flush=True)
        statuses.append(run.returncode)
    sys.exit(max(statuses))


def share_of(made):
    """The journeys of this worker's share (TARSOLAN_E2E_SHARE, "worker/workers")."""
    worker, workers = map(int, os.environ.get("TARSOLAN_E2E_SHARE", "0/1").split("/"))
    return {name: steps for number, (name, steps) in enumerate(made.items())
            if number % workers == worker}


if __name__ == "__main__":
    count = int(os.environ.get("TARSOLAN_E2E_CLOSES", "3"))
    seed = int(os.environ.get("TARSOLAN_E2E_SEED", random.SystemRandom().randrange(1 << 31)))
    workers = int(os.environ.get("TARSOLAN_E2E_WORKERS", "1"))
    if workers > 1:
        # Every worker draws the same moments.
        os.environ["TARSOLAN_E2E_SEED"] = str(seed)
        print(f"{count} closes, seed {seed} (TARSOLAN_E2E_SEED={seed} draws the same "
              f"moments), {workers} side by side", flush=True)
        run_side_by_side(workers)
    if "TARSOLAN_E2E_SHARE" not in os.environ:
        print(f"{count} closes, seed {seed} (TARSOLAN_E2E_SEED={seed} draws the same moments)")
    main(share_of(journeys(count, seed)), screen=(1024, 768))
