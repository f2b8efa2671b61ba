"""The window closed at random moments of the real program. Every close must end it at once
and cleanly: status 0 within 1 s (scaled by the build's slowness), no sanitizer report, and
every file the game writes left whole (saved_files.py).

Each moment lies in one phase of the game, reached by its steps in PHASES and then closed
at a moment drawn within the phase's length. TARSOLAN_E2E_CLOSES says how many journeys
(three in `make test`, the hundred in `make closes`), spread over the phases in turn, and
TARSOLAN_E2E_SEED picks the same moments again (each run prints the seed it drew)."""

import os
import random

from first_screen_journeys import main_menu
from journey import closes_at_a_random_moment, exits, leaves_every_file_whole, main, sees

# A phase: the steps that bring the game to it, and how long it lasts (s) for the close.
PHASES = {
    "the main menu": ([sees("the main menu", main_menu, within=10)], 3),
}


def journeys(count, seed):
    rng = random.Random(seed)
    names = list(PHASES)
    made = {}
    for number in range(count):
        phase = names[number % len(names)]
        reach, lasts = PHASES[phase]
        made[f"close {number + 1} of {count}, in {phase}"] = reach + [
            closes_at_a_random_moment(lasts, rng),
            exits(status=0, within=1),
            leaves_every_file_whole(),
        ]
    return made


if __name__ == "__main__":
    count = int(os.environ.get("TARSOLAN_E2E_CLOSES", "3"))
    seed = int(os.environ.get("TARSOLAN_E2E_SEED", random.SystemRandom().randrange(1 << 31)))
    print(f"{count} closes, seed {seed} (TARSOLAN_E2E_SEED={seed} draws the same moments)")
    main(journeys(count, seed), screen=(1024, 768))
