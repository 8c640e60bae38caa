#!/usr/bin/env bash
# Builds the program as tools/start.sh starts it: Release, without tests and benchmarks, in its own
# build folder (default build-release). tools/check-start.sh builds the same.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVYX_BUILD_TESTS=OFF -DVYX_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target VyxSkarvel
