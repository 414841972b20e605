#!/usr/bin/env bash
# After an intended change of the skin's look: rebuilds the skin and the
# rendered checks, rewrites their golden pictures from what the skin now
# draws (tests/baseline/goldens/), runs the rendered checks again and lists
# the pictures that changed, to look at before they are committed.
#   scripts/accept-rendered-references.sh [build-dir]
# The colour and pixel facts written in the tests' sources are not pictures:
# a check that still fails afterwards names the fact to edit by hand.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "accept-rendered-references: $build is no build folder; configure one first (see README.md)" >&2
    exit 2
fi
cmake --build "$build" -j "$(nproc)"
cd "$build"
BASELINE_UPDATE_GOLDENS=1 QT_QPA_PLATFORM=offscreen ctest -L baseline -j "$(nproc)" >/dev/null || true
status=0
QT_QPA_PLATFORM=offscreen ctest -L baseline -j "$(nproc)" --output-on-failure || status=$?
echo "Golden pictures changed (look at each before committing):"
git -C "$top" status --short -- tests/baseline/goldens
if [ "$status" -ne 0 ]; then
    echo "accept-rendered-references: checks still fail; their messages name the facts to edit by hand" >&2
fi
exit "$status"
