#!/bin/sh
# The Debian package, built and installed as a Debian player's system gets it:
#  - `cmake --build <release build> --target deb` (what `make deb` runs; the release build
#    is configured first when it is not yet) makes tarsolan_<version>_<arch>.deb, with the
#    project's version, Depends: from the program's shared libraries, and exactly the
#    files of Debian's layout for a game;
#  - lintian reports no error (its warnings and notes are printed);
#  - dpkg -i installs it; /usr/games/tarsolan prints its version and its help, `man
#    tarsolan` shows the page, whose OPTIONS are --help's, and the game, started with no
#    variable to say where its data is, opens on the main menu under Xvfb, plays its
#    music from /usr/share/games/tarsolan and ends with status 0 when its window closes;
#  - dpkg -r removes it, and nothing of it is left.
# Installing needs root (or sudo without a password). The install is the machine's own,
# so runs of this test on one machine take turns (a lock in /run/lock), and whatever
# ends a run, its package does not stay installed: the run removes it on the way out,
# and a run killed before it could is cleaned up after by the next one. A tarsolan that
# the test did not install is never touched: the test fails and says so.
#   debian_package.sh SOURCE_DIR RELEASE_BUILD_DIR VERSION APP_ID ARTIFACTS_DIR
source_dir="$1"
build="$2"
version="$3"
app="$4"
artifacts="$5"
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v dpkg-deb >/dev/null; then
    echo "SKIPPED: no dpkg-deb here, so no Debian package to build (a Debian-family system has it)"
    exit 77
fi
for tool in dpkg-shlibdeps lintian man groff mandoc flock python3 Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: the package's test needs $tool (scripts/install-deps.sh test installs it)"
        exit 1
    fi
done

failed=0
fail() { echo "FAIL: $*"; failed=1; }
section() { echo; echo "== $*"; }

# Runs on one machine take turns, from the package's build (two runs in one build dir
# would build it over each other) to its removal.
lock=/run/lock/tarsolan-package-test.lock
[ -d /run/lock ] || lock=/tmp/tarsolan-package-test.lock
# Anyone may take it: the first run makes it open to all.
[ -e "$lock" ] || { : >>"$lock" && chmod 0666 "$lock"; } 2>/dev/null
exec 9<"$lock" || { echo "FAIL: cannot open $lock"; exit 1; }
if ! flock -n 9; then
    echo "waiting for another run of this test on this machine to end ($lock)"
    flock -w 1800 9 || { echo "FAIL: another run held $lock for 30 minutes"; exit 1; }
fi

work=$(mktemp -d)
rm -rf "$artifacts"
mkdir -p "$artifacts"

# --- the package --------------------------------------------------------------------

section "building the package in $build"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log"; echo "FAIL: configuring $build"; exit 1; }
fi
architecture=$(dpkg --print-architecture)
package="$build/tarsolan_${version}_${architecture}.deb"
rm -f "$package"
cmake --build "$build" --target deb --parallel "${JOBS:-2}" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; echo "FAIL: building the package"; exit 1; }
grep -qx "$package" "$work/build.log" && [ -f "$package" ] ||
    { tail -20 "$work/build.log"; echo "FAIL: no $package"; exit 1; }
echo "$package: $(du -h "$package" | cut -f1)"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = tarsolan ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"

# Depends: names the package of every library the program is linked against.
depends=$(field Depends)
echo "Depends: $depends"
dpkg-deb -x "$package" "$work/contents"
# The package that holds a file, which dpkg may know by another of its paths (a link's,
# or the one without /usr that a merged /usr hides).
owner_of() {
    for path in "$1" "$(readlink -f "$1")" "${1#/usr}" "/usr$1"; do
        owner=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] && { echo "$owner"; return; }
    done
}
for library in $(readelf -d "$work/contents/usr/games/tarsolan" |
                 sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$work/contents/usr/games/tarsolan" |
           awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3; exit }')
    owner=$(owner_of "$path")
    [ -n "$owner" ] || { fail "no package holds $library ($path)"; continue; }
    case ", $depends" in
        *", $owner "* | *", $owner,"* | *", $owner") ;;
        *) fail "Depends: does not name $owner, which holds $library" ;;
    esac
done

# Exactly Debian's layout for a game; every music and sound file of the build.
{
    echo "./usr/games/tarsolan"
    for dir in music sounds; do
        for file in "$build/$dir"/*; do echo "./usr/share/games/tarsolan/$dir/${file##*/}"; done
    done
    echo "./usr/share/applications/$app.desktop"
    echo "./usr/share/applications/$app.Replay.desktop"
    echo "./usr/share/mime/packages/$app.xml"
    echo "./usr/share/metainfo/$app.metainfo.xml"
    for size in 16 24 32 48 64 128 256 512; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    done
    echo "./usr/share/man/man6/tarsolan.6.gz"
    echo "./usr/share/doc/tarsolan/copyright"
    echo "./usr/share/doc/tarsolan/changelog.gz"
} | LC_ALL=C sort >"$work/expected"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort >"$work/packed"
if ! cmp -s "$work/expected" "$work/packed"; then
    fail "the package's files differ from Debian's layout (- wanted, + packed):"
    diff "$work/expected" "$work/packed" | sed -n 's/^</  -/p; s/^>/  +/p'
fi
[ "$(wc -l <"$work/expected")" -gt 40 ] || fail "the build has no music or sounds to pack"

grep -q "<release version=\"$version\"" "$work/contents/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo's release is not $version"
zcat "$work/contents/usr/share/doc/tarsolan/changelog.gz" | head -n 1 |
    grep -q "^tarsolan ($version) " || fail "the changelog's newest entry is not $version"

section "lintian"
lintian --display-info --pedantic "$package" >"$work/lintian.log" 2>&1
lintian_status=$?
grep -v "running with root privileges" "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
[ $lintian_status -eq 0 ] || fail "lintian ended with status $lintian_status"

# --- installed on this machine ------------------------------------------------------

as=""
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo
        echo "SKIPPED: the package was built and checked; installing it needs root or sudo" \
             "without a password"
        rm -rf "$work"
        [ $failed -eq 0 ] && exit 77
        exit 1
    fi
    as="sudo -n"
fi

# Left while this test's package may be installed: a run that finds it knows the package
# as a leftover of a run that was killed.
marker=/var/tmp/tarsolan-package-test.installed

# dpkg, waiting while another apt or dpkg holds its lock (a package being installed).
dpkg_when_free() {
    tries=0
    while :; do
        $as dpkg "$@" >"$work/dpkg.log" 2>&1
        status=$?
        if [ $status -ne 0 ] && grep -q "locked by another process" "$work/dpkg.log" &&
            [ $tries -lt 300 ]; then
            tries=$((tries + 1))
            sleep 1
            continue
        fi
        cat "$work/dpkg.log"
        return $status
    done
}

status_of_tarsolan() {
    dpkg-query -W -f='${db:Status-Status}' tarsolan 2>/dev/null || echo not-installed
}

cleanup() {
    if [ -f "$marker" ] && [ "$(status_of_tarsolan)" != not-installed ]; then
        echo "removing the package this run installed"
        dpkg_when_free --purge tarsolan >/dev/null
    fi
    [ "$(status_of_tarsolan)" = not-installed ] && $as rm -f "$marker"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

if [ "$(status_of_tarsolan)" != not-installed ]; then
    if [ ! -f "$marker" ]; then
        echo "FAIL: tarsolan is installed on this machine ($(status_of_tarsolan)), not by this" \
             "test; remove it (dpkg -r tarsolan) to run the test"
        trap - EXIT
        rm -rf "$work"
        exit 1
    fi
    echo "an earlier run was ended with its package installed: removing it"
    dpkg_when_free --purge tarsolan || { echo "FAIL: removing the leftover package"; exit 1; }
fi

section "dpkg -i"
echo "$$ $package" | $as tee "$marker" >/dev/null
dpkg_when_free -i "$package" || { echo "FAIL: dpkg -i"; exit 1; }
[ "$(status_of_tarsolan)" = installed ] || { echo "FAIL: tarsolan is $(status_of_tarsolan)"; exit 1; }
dpkg -L tarsolan >"$work/listed"

home="$work/home"
mkdir -p "$home"
out=$(env -u TARSOLAN_DATA SDL_VIDEODRIVER=none TARSOLAN_HOME="$home" timeout 20 \
      /usr/games/tarsolan --version)
[ "$out" = "Tarsolan $version" ] || fail "/usr/games/tarsolan --version printed: $out"
echo "/usr/games/tarsolan --version: $out"
out=$(env -u TARSOLAN_DATA SDL_VIDEODRIVER=none TARSOLAN_HOME="$home" timeout 20 \
      /usr/games/tarsolan --help)
case "$out" in
    "Usage: tarsolan "*) echo "/usr/games/tarsolan --help: $(echo "$out" | head -n 1)" ;;
    *) fail "/usr/games/tarsolan --help printed: $out" ;;
esac

section "man tarsolan"
python3 "$here/man_page.py" /usr/games/tarsolan --installed || fail "man tarsolan"

section "the installed game on a virtual X server"
env -u TARSOLAN_DATA TARSOLAN_E2E_GAME=/usr/games/tarsolan \
    TARSOLAN_E2E_PICTURES="$build/pictures" TARSOLAN_E2E_ARTIFACTS="$artifacts" \
    TARSOLAN_E2E_MUSIC=/usr/share/games/tarsolan/music/Loading.ogg \
    PYTHONPYCACHEPREFIX="$work/pycache" python3 "$here/installed_game.py" ||
    fail "the installed game under Xvfb"

section "dpkg -r"
dpkg_when_free -r tarsolan || fail "dpkg -r"
[ "$(status_of_tarsolan)" = not-installed ] ||
    fail "after dpkg -r tarsolan is $(status_of_tarsolan), not gone"
left=0
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder stays only while it holds something else, or another package has it.
        if [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" >/dev/null 2>&1; then
            echo "  left empty: $path"
            left=1
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "  left: $path"
        left=1
    fi
done <"$work/listed"
for dir in /usr/share/games/tarsolan /usr/share/doc/tarsolan; do
    [ -e "$dir" ] && { echo "  left: $dir"; left=1; }
done
[ $left -eq 0 ] && echo "nothing of the $(wc -l <"$work/listed") paths it installed is left" ||
    fail "dpkg -r left some of the package behind"
$as rm -f "$marker"

echo
[ $failed -eq 0 ] && echo "the package built, linted, installed, played and went cleanly"
exit $failed
