#!/bin/sh
# The install as a player's system gets it: `cmake --install` into a fresh prefix puts a
# stripped program in bin/, its music and sounds in share/tarsolan/, a desktop entry and
# an AppStream metainfo file that their validators pass, and the icons at every hicolor
# size, and the manual page in share/man/man6; the replays' MIME type, which the MIME
# database takes and which names a replay by its name and by its first bytes, and the
# entry that opens one with --replay; the installed program, started with no environment
# variable to say where its data is, plays the installed music, and checks a replay.
#   install.sh <build dir> <app id> <sounds built: ON/OFF>
build="$1"
app="$2"
sounds="$3"
replay="$(dirname "$0")/../fuzz/corpus/replay/career_game_over"
for tool in desktop-file-validate appstreamcli readelf xmllint update-mime-database; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: the install test needs $tool (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/prefix"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"; fail "cmake --install"; exit 1; }

exe="$prefix/bin/tarsolan"
[ -x "$exe" ] || fail "no program in bin/"
if readelf -S "$exe" | grep -q '\.symtab'; then fail "the program is not stripped"; fi
"$exe" --version | grep -q "Tarsolan" || fail "the installed program does not run"

desktop="$prefix/share/applications/$app.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -q "^Icon=$app$" "$desktop" || fail "the desktop entry names another icon"

opener="$prefix/share/applications/$app.Replay.desktop"
[ -f "$opener" ] || fail "no desktop entry for replays"
desktop-file-validate "$opener" || fail "desktop-file-validate (replays)"
grep -q "^Exec=tarsolan --replay %f$" "$opener" || fail "the replays' entry does not watch one"
grep -q "^MimeType=application/x-tarsolan-replay;$" "$opener" || fail "no replay MIME type"
grep -q "^NoDisplay=true$" "$opener" || fail "the replays' entry shows in the menus"

mime="$prefix/share/mime/packages/$app.xml"
[ -f "$mime" ] || fail "no MIME type for replays"
xmllint --noout "$mime" || fail "xmllint on the MIME type"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
if grep -qiE "warning|error" "$work/mime.log"; then cat "$work/mime.log"; fail "the MIME database warns"; fi
grep -q "^application/x-tarsolan-replay$" "$work/mime/types" || fail "the MIME database has no replay type"
grep -q ":application/x-tarsolan-replay:\*\.tsreplay$" "$work/mime/globs2" ||
    fail "the MIME database does not know *.tsreplay"
if command -v gio >/dev/null; then
    cp "$replay" "$work/game.tsreplay"
    cp "$replay" "$work/a-game-with-no-extension"
    for file in "$work/game.tsreplay" "$work/a-game-with-no-extension"; do
        type=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" gio info -a standard::content-type "$file" |
               sed -n 's/.*content-type: //p')
        [ "$type" = "application/x-tarsolan-replay" ] || fail "$file is taken for $type"
    done
fi
"$exe" --verify "$replay" >"$work/verify.log" 2>&1 || { cat "$work/verify.log"; fail "--verify"; }

metainfo="$prefix/share/metainfo/$app.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    [ -f "$icon" ] || { fail "no ${size}x${size} icon"; continue; }
    # A PNG's width and height stand at bytes 16 to 23, big-endian.
    got=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

[ -f "$prefix/share/man/man6/tarsolan.6" ] || fail "no manual page in share/man/man6"

if [ "$sounds" = "ON" ]; then
    music="$prefix/share/tarsolan/music/Loading.ogg"
    [ -f "$music" ] || fail "no music in share/tarsolan"
    [ -f "$prefix/share/tarsolan/sounds/LoadSound.ogg" ] || fail "no sounds in share/tarsolan"
    # The loading music streams from its file for as long as the program runs.
    env -u TARSOLAN_DATA SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        TARSOLAN_HOME="$work/home" "$exe" >"$work/run.log" 2>&1 &
    pid=$!
    found=0
    for _ in $(seq 1 300); do
        if ls -l /proc/$pid/fd 2>/dev/null | grep -q "$music"; then found=1; break; fi
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    [ $found -eq 1 ] || { cat "$work/run.log"; fail "the installed program did not open $music"; }
fi
exit $failed
