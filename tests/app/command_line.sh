#!/bin/sh
# The real program's command line: --help and --version print and end with status 0
# without opening a window (no video driver can start here, so one that tried would say
# "Couldn't open window."), and an unknown flag prints the usage and ends with status 2.
# --version prints the project's version.
#   command_line.sh PROGRAM VERSION
exe="$1"
version="$2"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0

run() {
    out=$(env SDL_VIDEODRIVER=none TARSOLAN_HOME="$home" timeout 20 "$exe" "$@" 2>"$home/err" </dev/null)
    status=$?
    err=$(cat "$home/err")
}

expect() {
    if [ "$status" -ne "$1" ]; then echo "FAIL ($args): status $status, expected $1"; failed=1; fi
    case "$2" in
        *"$3"*) ;;
        *) echo "FAIL ($args): no \"$3\" in: $2"; failed=1 ;;
    esac
    case "$out$err" in
        *"Couldn't open window."*) echo "FAIL ($args): it tried to open a window"; failed=1 ;;
    esac
}

args="--help"; run --help; expect 0 "$out" "Usage: tarsolan"
args="--version"; run --version; expect 0 "$out" "Tarsolan $version"
[ "$out" = "Tarsolan $version" ] || { echo "FAIL (--version): printed $out"; failed=1; }
args="--windowed --help"; run --windowed --help; expect 0 "$out" "--scale=integer"
args="--bogus"; run --bogus; expect 2 "$err" "unknown option \`--bogus\`"
args="--bogus (usage)"; expect 2 "$err" "Usage: tarsolan"
args="--scale=wide"; run --scale=wide; expect 2 "$err" "--scale takes fit or integer"
if [ -e "$home/tarsolan.ini" ]; then echo "FAIL: printing wrote tarsolan.ini"; failed=1; fi
exit $failed
