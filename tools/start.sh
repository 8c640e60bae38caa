#!/usr/bin/env bash
# Installs what is missing, builds the program (optimised, without tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/start-build.sh build-release
exec build-release/program/VyxSkarvel "$@"
