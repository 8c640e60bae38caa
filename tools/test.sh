#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; prints how long the build and
# the tests took, as wall time and as the processor time of all their processes (on a busy machine
# the processor time is the steadier figure; docs/architecture.md, "Build", gives the budget).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh

# Sets cpu to the user plus system time, in seconds, of every finished child process so far. `times`
# runs in this shell: in a pipeline or a command substitution it would count a subshell's children.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_now() {
    times >"$times_file"
    cpu=$(tail -n1 "$times_file" | awk '{
        total = 0
        for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
        printf "%d", total
    }')
}
duration() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

started=$SECONDS
cpu_now
started_cpu=$cpu
# Line tables only (-g1): backtraces keep their functions and lines, and the build takes about a
# quarter less time than with full debug information.
# Warnings are errors here (the project's own checks), not in a user's build.
# Tests and benchmarks on by name: the start check of the continuous integration turns them off in
# this folder after the tests (tools/check-start.sh build).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DVYX_BUILD_TESTS=ON -DVYX_BUILD_BENCHMARKS=ON -DVYX_WERROR=ON
cmake --build build
built=$SECONDS
cpu_now
built_cpu=$cpu
# X servers for the whole run (DISPLAY unset: tools/with-xvfb.sh starts them): one for listing the
# tests, and a pool of one per parallel test, offered to CTest as the resource "displays". A test
# that needs a display has a server to itself while it runs: windows of tests running beside it
# cannot take its focus or close its popups.
status=0
(cd build && env -u DISPLAY ../tools/with-xvfb.sh --pool "$(nproc)" \
    sh -c 'ctest --resource-spec-file "$VYX_DISPLAY_RESOURCES" --output-on-failure -j "$(nproc)"') || status=$?
tested=$SECONDS
cpu_now
tested_cpu=$cpu
echo "Build: $(duration $((built - started))) (processor time $(duration $((built_cpu - started_cpu))))," \
    "tests: $(duration $((tested - built))) (processor time $(duration $((tested_cpu - built_cpu)))) on $(nproc) cores"
exit $status
