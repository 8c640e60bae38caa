#!/usr/bin/env bash
# Runs the fuzz targets under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tools/fuzz.sh [target] [seconds]     one target (default: all) for that long each (default 60)
#
# The targets are built with clang in build-fuzz/ (the normal build stays GCC). Each starts from its
# seeds (build-fuzz/fuzz/<target>.seeds) and keeps what it learns in build-fuzz/fuzz-corpus/<target>/;
# a crash, leak or timeout is kept as a file in build-fuzz/fuzz-crashes/<target>/ and makes the script
# fail. At the end a table gives executions, coverage and findings per target. Leaks inside libraries
# outside the project are suppressed (tools/lsan-suppressions.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
only=${1:-all}
seconds=${2:-60}
build=${VYX_FUZZ_BUILD:-$root/build-fuzz}

./tools/install-deps.sh --fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVYX_LIBFUZZER=ON -DVYX_WERROR=OFF -DVYX_BUILD_BENCHMARKS=ON >/dev/null
else
  cmake "$build" >/dev/null
fi

targets=()
for manifest in "$build"/fuzz/*.seeds; do
  name=$(basename "$manifest" .seeds)
  if [ "$only" = all ] || [ "$only" = "$name" ]; then
    targets+=("$name")
  fi
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz target named $only; the targets are:" >&2
  ls "$build"/fuzz/*.seeds | xargs -n1 basename | sed 's/\.seeds$//' >&2
  exit 2
fi
echo "Building ${#targets[@]} fuzz targets with clang in $build (log: $build/fuzz-build.log)"
if ! cmake --build "$build" -j4 --target "${targets[@]}" >"$build/fuzz-build.log" 2>&1; then
  grep -E 'error|FAILED' "$build/fuzz-build.log" | head -20 >&2
  exit 1
fi

# The number of the last match of a pattern in a log (in the lines that match the filter, when
# given), or "?" when there is none: always one word.
lastFigure() {
  local figure
  figure=$(grep -E "${3:-.}" "$2" | grep -oE "$1" | tail -1 | grep -oE '[0-9]+$' || true)
  echo "${figure:-?}"
}

summary=()
failed=0
for name in "${targets[@]}"; do
  exe=$(find "$build" -type f -name "$name" -perm -u+x | head -1)
  corpus=$build/fuzz-corpus/$name
  seeds=$build/fuzz-seeds/$name
  crashes=$build/fuzz-crashes/$name
  log=$build/fuzz-logs/$name.log
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  # The seed folders and files of the target, gathered into one folder of files.
  rm -rf "$seeds"
  mkdir -p "$seeds"
  while IFS= read -r seed; do
    [ -z "$seed" ] && continue
    if [ -d "$seed" ]; then
      find "$seed" -maxdepth 1 -type f -exec cp -t "$seeds" {} +
    elif [ -f "$seed" ]; then
      cp "$seed" "$seeds/"
    fi
  done <"$build/fuzz/$name.seeds"
  echo "== $name: $seconds s"
  set +e
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$root/tools/lsan-suppressions.txt \
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$log" 2>&1
  status=$?
  set -e
  # After a finding libFuzzer prints its final statistics more than once: the last figure counts,
  # and a figure the log lacks reads "?".
  runs=$(lastFigure 'stat::number_of_executed_units: *[0-9]*' "$log")
  cov=$(lastFigure 'cov: [0-9]*' "$log" '^#[0-9]+')
  ft=$(lastFigure 'ft: [0-9]*' "$log" '^#[0-9]+')
  found=$(find "$crashes" -type f | wc -l)
  if [ $status -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    echo "   finding: see $log and $crashes/"
    grep -E 'ERROR: |runtime error|SUMMARY' "$log" | head -5 | sed 's/^/   /' || true
  fi
  summary+=("$(printf '%-34s %12s %8s %8s %8s' "$name" "$runs" "$cov" "$ft" "$found")")
done

printf '\n%-34s %12s %8s %8s %8s\n' target executions cov features findings
printf '%s\n' "${summary[@]}"
exit $failed
