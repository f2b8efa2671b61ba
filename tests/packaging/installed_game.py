"""The game as the package installed it, started as a player starts it from the menus: no
variable says where its data is. It opens on the main menu, plays the loading music from
the package's data dir, and ends with status 0 when its window is closed.

debian_package.sh runs it after the install, with TARSOLAN_E2E_GAME=/usr/games/tarsolan,
TARSOLAN_E2E_PICTURES the pictures of the build the package was made from, and
TARSOLAN_E2E_MUSIC the music file the program must come to have open.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from journey import Step, close_window, exits, main, sees  # noqa: E402
from screens import main_menu  # noqa: E402
from slowness import describe, guard  # noqa: E402


def streams(path, within=5):
    """The program comes to have `path` open, as the loading music streams from its file."""
    def check(game):
        deadline = time.monotonic() + guard(within)
        fds = f"/proc/{game.pid}/fd"
        while True:
            try:
                opened = {os.readlink(os.path.join(fds, fd)) for fd in os.listdir(fds)}
            except OSError:
                opened = set()  # a descriptor closed while it was read
            if path in opened:
                return
            if not game.running():
                raise AssertionError(f"the game ended (status {game.status})")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {path} open within {describe(within)}; open: "
                                     f"{sorted(opened)}")
            time.sleep(0.1)
    return Step(f"find {path} open", check)


JOURNEYS = {
    "the installed game opens on the main menu with its music and closes cleanly": [
        sees("the main menu", main_menu, within=10),
        streams(os.environ.get("TARSOLAN_E2E_MUSIC", "")),
        close_window(),
        exits(status=0, within=1),
    ],
}

if __name__ == "__main__":
    if "TARSOLAN_E2E_DATA" in os.environ:
        sys.exit("TARSOLAN_E2E_DATA is set: the installed game must find its data itself")
    main(JOURNEYS, screen=(1024, 768))
