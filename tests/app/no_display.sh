#!/bin/sh
# Without a usable display the game must not run unseen: it says "Couldn't open window."
# on standard error and exits with a failure, whether the driver asked for does not exist
# or no display is there and no driver was asked for.
exe="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0

check() {
    out=$(env "$@" TARSOLAN_HOME="$home" timeout 20 "$exe" 2>&1 </dev/null)
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
        echo "FAIL ($*): exit status $status"
        failed=1
    fi
    case "$out" in
        *"Couldn't open window."*) ;;
        *) echo "FAIL ($*): no message; output was: $out"; failed=1 ;;
    esac
}

check SDL_VIDEODRIVER=none
check -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
exit $failed
