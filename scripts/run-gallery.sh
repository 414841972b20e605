#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs the gallery.
# With a display the gallery opens in a window; without one it renders every
# page offscreen into build/gallery-shots/.
#   scripts/run-gallery.sh [--yes] [gallery options]
# --yes: install missing packages without asking (scripts/setup-debian.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"
build=$top/build

"$top/scripts/setup-debian.sh" gallery
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release
# The gallery and the tools the designer guide names.
cmake --build "$build" -j "$(nproc)" --target skin-gallery skin-check skin-artwork

gallery=$build/apps/skin-gallery/skin-gallery
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ $# -gt 0 ]; then
    exec "$gallery" "$@"
fi
echo "No display: writing screenshots to $build/gallery-shots"
QT_QPA_PLATFORM=offscreen exec "$gallery" --screenshot "$build/gallery-shots"
