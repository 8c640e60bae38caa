#!/usr/bin/env bash
# The start check of the continuous integration: builds the program as tools/start.sh does, starts it
# and closes its main window (tools/start-and-close.sh); installs the build into an empty prefix,
# checks the installed files and starts and closes the installed program too.
#   tools/check-start.sh [build folder]      (default build-release, the folder of tools/start.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
./tools/start-build.sh "$build"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/vyx-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
env -u DISPLAY tools/with-xvfb.sh tools/start-and-close.sh "$build/program/VyxSkarvel"
cmake -DBUILD_DIR="$build" -DPREFIX="$prefix" -DKEEP=ON -P app/desktop/check_install.cmake
env -u DISPLAY tools/with-xvfb.sh tools/start-and-close.sh "$prefix/bin/VyxSkarvel"
