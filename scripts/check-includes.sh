#!/usr/bin/env bash
# Lists every include that points up or sideways between the layers, and fails on any.
#
# The layers, lowest first: platform (with the embedded pictures of src/resources beside
# it); render, audio and persist; game; frontend; app. A folder may include its own headers
# and those of the layers below it: never a layer of its own rank (audio does not include
# persist) nor one above. The tests of a layer, tests/<layer>/, keep the same rule; the
# scenarios and their support run the whole program and may include anything.
#
# Usage: scripts/check-includes.sh [tree]   (the tree this script lives in by default)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

folders=()
for top in src tests; do
    for layer in platform resources render audio persist game frontend app; do
        if [ -d "$top/$layer" ]; then
            folders+=("$top/$layer")
        fi
    done
done
if [ ${#folders[@]} -eq 0 ]; then
    echo "check-includes: no layer folders under $root" >&2
    exit 2
fi

wrong=$(grep -rnE --include='*.h' --include='*.cpp' \
            '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${folders[@]}" |
    awk '
    BEGIN {
        rank["platform"] = 1; rank["resources"] = 1
        rank["render"] = 2; rank["audio"] = 2; rank["persist"] = 2
        rank["game"] = 3; rank["frontend"] = 4; rank["app"] = 5
    }
    {
        # path:line:text
        path = $0; sub(/:.*/, "", path)
        rest = substr($0, length(path) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        split(path, part, "/")
        from = part[2]

        header = text
        sub(/^[^"<]*["<]/, "", header)
        sub(/[">].*$/, "", header)
        folder = header
        while (sub(/^\.\.\//, "", folder)) {}  # "../game/x.h" names the folder game
        if (index(folder, "/") == 0) {
            next  # a header beside the file, or a system header
        }
        sub(/\/.*/, "", folder)
        if (!(folder in rank) || folder == from) {
            next
        }
        if (rank[folder] >= rank[from]) {
            how = rank[folder] == rank[from] ? "sideways" : "up"
            printf "%s:%s: %s includes \"%s\" (%s)\n", path, line, from, header, how
        }
    }')

if [ -n "$wrong" ]; then
    echo "Includes that point up or sideways (the layers, lowest first: platform; render,"
    echo "audio and persist; game; frontend; app; each uses only the layers below it):"
    echo "$wrong"
    exit 1
fi
echo "Every include points down: platform <- render, audio, persist <- game <- frontend <- app."
