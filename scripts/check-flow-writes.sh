#!/usr/bin/env bash
# Lists every write of the flow's state outside the flow, and fails on any.
#
# The flow (src/game/flow.h and flow.cpp) alone decides which screen is up, which dialogs lie
# over it and which level comes next; everyone else reads. Its state: Game.screen, the five
# dialog flags (nameDialogShown, reminderDialogShown, netDialogShown, quitToMenuDialogShown,
# quitGameDialogShown), screenChanging, and the ShellFlags it decides with (levelRequested,
# customRequested, paramsRequested, retryLevel, planetIntro, customActive, gameRunning,
# quitRequested). A write is an assignment (=, +=, ...), an increment or decrement, a store,
# exchange or fetch_ on the field, the address of a record's field taken, a const_cast of a
# read-only flag, or a whole Game or ShellFlags record assigned. Comments are not read. The game's code under src/ is checked; the tests set the
# flow up as they need.
#
# Usage: scripts/check-flow-writes.sh [tree]   (the tree this script lives in by default)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

if [ ! -f src/game/flow.cpp ]; then
    echo "check-flow-writes: no src/game/flow.cpp under $root" >&2
    exit 2
fi

wrong=$(find src -name '*.h' -o -name '*.cpp' | sort |
    grep -v -x -e 'src/game/flow.h' -e 'src/game/flow.cpp' |
    xargs awk '
    BEGIN {
        # The record fields, writable as they are; the dialog flags and screenChanging are
        # read-only references, written only through a const_cast.
        writable = "(Game[[:space:]]*\\.[[:space:]]*screen" \
                   "|ShellFlags[[:space:]]*\\.[[:space:]]*(levelRequested|customRequested" \
                   "|paramsRequested|retryLevel|planetIntro|customActive|gameRunning" \
                   "|quitRequested))"
        readOnly = "((name|reminder|net|quitToMenu|quitGame)DialogShown|screenChanging)"
        field = "(" writable "|" readOnly ")"
        end = "([^A-Za-z0-9_]|$)"
        assign = "[[:space:]]*(=([^=]|$)|[-+*/%|&^]=|<<=|>>=|\\+\\+|--" \
                 "|\\.[[:space:]]*(store|exchange|compare_exchange_weak" \
                 "|compare_exchange_strong|fetch_[a-z_]+)[[:space:]]*\\()"
        after = "(^|[^A-Za-z0-9_.])" field assign
        before = "(\\+\\+|--)[[:space:]]*" field end
        address = "(^|[^&])&[[:space:]]*" writable end
        unconst = "const_cast.*" field end
        record = "(^|[^A-Za-z0-9_.:])(Game|ShellFlags)[[:space:]]*=([^=]|$)"
    }
    {
        code = $0
        sub(/\/\/.*/, "", code)
        if (code ~ after || code ~ before || code ~ address || code ~ unconst ||
            code ~ record) {
            text = $0
            sub(/^[[:space:]]+/, "", text)
            printf "%s:%d: %s\n", FILENAME, FNR, text
        }
    }')

if [ -n "$wrong" ]; then
    echo "Writes of the flow's state outside the flow (only the verbs of src/game/flow.h write"
    echo "Game.screen, the dialog flags, screenChanging and the level requests of ShellFlags):"
    echo "$wrong"
    exit 1
fi
echo "The flow's state is written only by the flow (src/game/flow.cpp)."
