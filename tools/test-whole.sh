#!/usr/bin/env bash
# Runs every test program of a build as one process, in its default order and shuffled, on one X
# server: a test that passes only in a process of its own depends on what another test left.
#   tools/test-whole.sh [build folder] [shuffle seed]     (defaults: build, a seed from the clock)
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
seed=${2:-$((RANDOM + 1))}
if [ -z "${DISPLAY:-}" ]; then
    exec tools/with-xvfb.sh "$0" "$build" "$seed"
fi
export LIBGL_ALWAYS_SOFTWARE=1
logs=$(mktemp -d "${TMPDIR:-/tmp}/vyx-whole.XXXXXX")
failed=0
while read -r program; do
    for order in plain shuffled; do
        args=()
        [ "$order" = shuffled ] && args=(--gtest_shuffle "--gtest_random_seed=$seed")
        log="$logs/$(basename "$program").$order.log"
        # The programs read their data relative to their own folder, as under ctest.
        if (cd "$(dirname "$program")" && timeout 1200 "./$(basename "$program")" "${args[@]}") >"$log" 2>&1; then
            echo "passed: $program ($order)"
        else
            echo "FAILED: $program ($order${args[*]:+, ${args[*]}}), log $log"
            grep -E '^\[  FAILED  \]' "$log" | sort -u | head -20
            failed=1
        fi
    done
done < <(find "$build" -name '*_tests' -type f -perm -u+x | sort)
[ $failed -eq 0 ] && rm -rf "$logs"
exit $failed
