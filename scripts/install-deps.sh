#!/usr/bin/env bash
# Installs the Debian packages a task needs; only what is missing, through sudo when not
# run as root.
#   install-deps.sh play    building and running the game (and its content tools)
#   install-deps.sh deb     that, and what building the Debian package needs (make deb)
#   install-deps.sh test    that, and what the tests need (GoogleTest, Xvfb, xdotool,
#                           lintian and the manual page's readers, ...)
#   install-deps.sh bench   that, and Google Benchmark
#   install-deps.sh fuzz    that, and clang with its libFuzzer (make fuzz)
#   install-deps.sh         all of the above
set -euo pipefail

play=(
  cmake g++ make pkg-config
  libsdl2-dev libogg-dev libvorbis-dev libcairo2-dev libzstd-dev fonts-dejavu-core
)
deb=(dpkg-dev)
# xfonts-base: the fonts SDL's error box is drawn in on a bare X server (the journeys').
test=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool xfonts-base imagemagick sox python3
  desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin
  lintian man-db groff-base mandoc
)
bench=(libbenchmark-dev)
fuzz=(clang libclang-rt-dev)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  deb) packages=("${play[@]}" "${deb[@]}") ;;
  test) packages=("${play[@]}" "${deb[@]}" "${test[@]}") ;;
  bench) packages=("${play[@]}" "${bench[@]}") ;;
  fuzz) packages=("${play[@]}" "${fuzz[@]}") ;;
  all) packages=("${play[@]}" "${deb[@]}" "${test[@]}" "${bench[@]}" "${fuzz[@]}") ;;
  *) echo "usage: install-deps.sh [play|deb|test|bench|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
