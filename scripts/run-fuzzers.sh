#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) for the seconds given, side by side.
# Each starts from its seed corpus (tests/fuzz/corpus/<target>) copied into the build, where
# what it finds stays, out of the tree; a crash leaves its input in
# <build>/fuzz-crashes/<target>/. Once fixed, a crash's input goes into
# tests/fuzz/reproducers/<target>/, where `make test` replays it. Fails if any target failed.
set -uo pipefail

build=${1:?usage: run-fuzzers.sh <fuzz build dir> <seconds>}
seconds=${2:?usage: run-fuzzers.sh <fuzz build dir> <seconds>}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fuzz_dir="$source_dir/tests/fuzz"
targets=(options high_scores registry desktop_settings bmp ogg replay)

# The same limits as the replay tests (tests/fuzz/CMakeLists.txt); a slow input is a hang
# after 30 s.
export LSAN_OPTIONS="suppressions=$fuzz_dir/lsan_suppressions.txt"
# The targets write the game's files on every input; in memory, a file's flush costs nothing.
if [ -d /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
options=(-max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2560 -timeout=30
         -print_final_stats=1)

pids=()
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  crashes="$build/fuzz-crashes/$target"
  mkdir -p "$corpus" "$crashes"
  cp -n "$fuzz_dir/corpus/$target/"* "$corpus/"
  "$build/tests/fuzz/fuzz_$target" "${options[@]}" -artifact_prefix="$crashes/" "$corpus" \
    > "$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log="$build/fuzz-$target.log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
    echo "fuzz_$target: ran clean for $seconds s, ${runs:-?} inputs ($log)"
  else
    echo "fuzz_$target: FAILED, see $log and $build/fuzz-crashes/$target/"
    failed=1
  fi
done
exit $failed
