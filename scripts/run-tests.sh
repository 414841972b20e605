#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs all tests.
#   scripts/run-tests.sh [--yes] [build-dir]
# What it installs it says first, and asks; --yes (or SKIN_SETUP_YES=1) says
# yes to every change to the system (see scripts/systemchanges.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"
build=${1:-$top/build}

"$top/scripts/setup-debian.sh" tests
# Every C++ file as .clang-format says.
"$top/scripts/check-format.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure --timeout 600)
# Sanitizer, fuzz and 32-bit runs of the plugin, each in a small build of its own.
"$top/scripts/run-robustness.sh" "${build}-robustness"
# The Windows DLL, built with a cached Qt for MinGW-w64 and tested under Wine;
# the skin-check just built checks its package.
SKIN_CHECK="$build/apps/skin-check/skin-check" "$top/scripts/run-windows-tests.sh" "${build}-win32"
