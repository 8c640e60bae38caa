#!/usr/bin/env bash
# Builds the program as tools/start.sh starts it: without tests and benchmarks, in its own build
# folder (default build-release). tools/check-start.sh builds the same. The compiler flags are those
# of tools/test.sh (optimised, line tables only), so the continuous integration checks this
# configuration in the test build's folder and compiles nothing twice.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DVYX_BUILD_TESTS=OFF -DVYX_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target VyxSkarvel
