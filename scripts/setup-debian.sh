#!/usr/bin/env bash
# Installs the Debian packages a command needs, if any is missing.
#   scripts/setup-debian.sh [--yes] [gallery|tests|windows]
# gallery: what building the plugin, the tools and the gallery needs;
# tests (the default): that, and what the tests need besides;
# windows: what scripts/run-windows-tests.sh needs.
# One package per line. Before it changes anything (the packages, and
# dpkg's i386 architecture for the 32-bit ones) it says what and asks, unless
# --yes or SKIN_SETUP_YES=1 says yes (scripts/systemchanges.sh); without a
# terminal to ask it fails, saying what is missing.
set -euo pipefail
. "$(dirname "$0")/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"

set_name=${1:-tests}

gallery_packages=(
    cmake
    g++
    make
    binutils
    pkg-config
    qtbase5-dev
    qtbase5-dev-tools
    libqt5svg5-dev
    libpng-dev
    libgif-dev
    fonts-dejavu-core
    # the gallery: the CJK font its Chinese sample texts and the skin's font
    # families ("Microsoft YaHei", "PingFang SC") resolve to
    fonts-wqy-microhei
)

test_packages=(
    # scripts/check-format.sh
    clang-format
    # scripts/run-robustness.sh: libFuzzer, and the 32-bit x86 build
    clang
    libclang-rt-14-dev
    g++-i686-linux-gnu
    # runs the 32-bit programs on a kernel that runs none itself
    qemu-user
    qtbase5-dev:i386
    # the gallery's review report is opened in a real browser by its test
    chromium
    # the plugin's build with a multi-config generator (Ninja Multi-Config)
    ninja-build
)

windows_packages=(
    # the MinGW-w64 cross compiler (posix threads) and Wine to run what it
    # builds
    g++-mingw-w64-i686-posix
    wine
    wine32:i386
    # unpacking and building Debian's Qt source
    dpkg-dev
    xz-utils
    perl
)

case "$set_name" in
    gallery) packages=("${gallery_packages[@]}") ;;
    tests) packages=("${gallery_packages[@]}" "${test_packages[@]}") ;;
    windows) packages=("${gallery_packages[@]}" "${windows_packages[@]}") ;;
    *) echo "usage: $0 [--yes] [gallery|tests|windows]" >&2; exit 2 ;;
esac

skin_install_packages setup-debian "${packages[@]}"
