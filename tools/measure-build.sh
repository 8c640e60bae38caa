#!/usr/bin/env bash
# Measures tools/test.sh as the build budget is stated (docs/architecture.md, "Build"): a fresh clone
# of the current commit, two processor cores, no ccache. tools/test.sh prints the build and test
# durations at its end, wall and processor time; the clone is removed afterwards. Uncommitted changes
# are not measured.
#   tools/measure-build.sh [cores]       (default 0,1: the cores given to taskset)
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${1:-0,1}
work=$(mktemp -d "${TMPDIR:-/tmp}/vyx-measure.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/clone"
git -C "$work/clone" checkout -q "$(git rev-parse HEAD)"
cd "$work/clone"
echo "Measuring $(git log -1 --format='%h %s') on cores $cores, without ccache"
CCACHE_DISABLE=1 CMAKE_BUILD_PARALLEL_LEVEL=$(taskset -c "$cores" nproc) taskset -c "$cores" ./tools/test.sh
