#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
#   scripts/setup-debian.sh [windows]
# "windows" adds what scripts/run-windows-tests.sh needs.
set -euo pipefail

packages=(
    cmake g++ make binutils pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
    libpng-dev libgif-dev
    fonts-dejavu-core
    # scripts/run-robustness.sh: libFuzzer, and the 32-bit x86 build
    clang libclang-rt-14-dev
    g++-i686-linux-gnu qtbase5-dev:i386
)
if [ "${1:-}" = windows ]; then
    # The MinGW-w64 cross compiler (posix threads), Wine to run what it
    # builds, and what unpacking and building Qt's Debian source takes.
    packages+=(g++-mingw-w64-i686-posix wine wine32:i386 dpkg-dev xz-utils perl)
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The i386 packages install beside the amd64 ones (Debian multiarch).
add_i386=false
dpkg --print-foreign-architectures | grep -qx i386 || add_i386=true

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && ! $add_i386 && exit 0

if $add_i386; then
    $sudo dpkg --add-architecture i386
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
