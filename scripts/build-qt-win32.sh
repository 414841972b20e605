#!/usr/bin/env bash
# Builds Qt Core and Qt Test for 32-bit Windows (MinGW-w64, posix threads)
# from Debian's source of the installed Qt, once: the result is cached outside
# the work tree and reused while the Qt source version, the compiler and the
# configure options stay the same. Prints the install prefix on stdout.
#   scripts/build-qt-win32.sh [--yes]
# Without the source packages' lists, it first says what it changes in apt's
# sources and asks (see scripts/systemchanges.sh; --yes or SKIN_SETUP_YES=1
# says yes). QT_WIN32_JOBS sets the build's parallelism (default: all cores).
set -euo pipefail
. "$(dirname "$0")/systemchanges.sh"
skin_take_yes "$@"
[ ${#skin_args[@]} -eq 0 ] || { echo "usage: $0 [--yes]" >&2; exit 2; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/oxel-skin
jobs=${QT_WIN32_JOBS:-$(nproc)}
target=i686-w64-mingw32

qt_version=$(dpkg-query -W -f='${source:Version}\n' qtbase5-dev | head -n 1)
compiler_version=$($target-g++-posix --version | head -n 1)
configure_options=(
    -xplatform win32-g++ -release -shared -opensource -confirm-license
    -no-gui -no-widgets -no-dbus -no-icu -no-openssl -no-opengl
    -qt-zlib -qt-pcre -qt-doubleconversion -no-sql-sqlite -no-sql-odbc -no-pch
    -nomake examples -nomake tests -silent
)
# Raise when the steps below change what the prefix holds.
recipe=1
key=$(printf '%s\n' "$qt_version" "$compiler_version" "${configure_options[*]}" "$recipe" |
      sha256sum | cut -c1-16)
prefix=$cache/qtcore-win32-$key
if [ -f "$prefix/lib/cmake/Qt5Core/Qt5CoreConfig.cmake" ]; then
    echo "$prefix"
    exit 0
fi

log() { echo "build-qt-win32: $*" >&2; }
log "building Qt Core $qt_version for $target into $prefix (a few minutes, once)"
mkdir -p "$cache"
work=$(mktemp -d "$cache/qtcore-win32-build.XXXXXX")
[ -n "${QT_WIN32_KEEP_BUILD:-}" ] || trap 'rm -rf "$work"' EXIT
# Everything the steps print goes to a log, shown in part when a step fails.
build_log=$work/build.log
run() {
    "$@" >>"$build_log" 2>&1 || { tail -n 40 "$build_log" >&2; log "failed: $*"; exit 1; }
}

# Debian's source of exactly the installed Qt, with Debian's patches applied.
# Debian images list no source packages: with consent, a file of our own in
# apt's sources.list.d lists them beside the binary ones (none of apt's files
# is edited), and apt fetches their lists.
if ! apt-cache showsrc qtbase-opensource-src 2>/dev/null | grep -qx "Version: $qt_version"; then
    apt_dir=${SKIN_APT_DIR:-/etc/apt} # a copy, in the tests
    changes=()
    ours=""
    if skin_deb_src_enabled "$apt_dir"; then
        changes+=("apt-get update: fetch the lists of source packages (apt's sources have deb-src entries)")
    else
        file=$(skin_deb_src_file "$apt_dir") || {
            log "apt's sources list no source packages, and there is no debian.sources or sources.list to take" \
                "Debian's archives from: add deb-src entries for Debian's archive yourself, then run again"
            exit 1
        }
        ours=$apt_dir/sources.list.d/$(head -n 1 <<<"$file")
        if [ -e "$ours" ] || [ -L "$ours" ]; then
            log "$ours exists but apt reads no deb-src entry from it; see to it yourself, then run again"
            exit 1
        fi
        changes+=("add $ours, which lists Debian's source packages beside its binary ones:"
            "$(tail -n +2 <<<"$file" | sed 's/^/      /')"
            "apt-get update: fetch the lists of source packages")
    fi
    skin_confirm build-qt-win32 "${changes[@]}" || exit 1
    if [ -n "$ours" ]; then
        tail -n +2 <<<"$file" >"$work/$skin_deb_src_name"
        skin_sudo install -m 0644 "$work/$skin_deb_src_name" "$ours" || { log "cannot write $ours"; exit 1; }
        log "added $ours"
    fi
    if ! skin_sudo apt-get update -qq >>"$build_log" 2>&1; then
        tail -n 40 "$build_log" >&2
        # apt must stay as it was: a file of ours that apt cannot use goes.
        if [ -n "$ours" ]; then
            skin_sudo rm -f "$ours"
            log "apt-get update failed; removed $ours again"
        fi
        log "failed: apt-get update"
        exit 1
    fi
fi
(cd "$work" && run apt-get source -qq --only-source "qtbase-opensource-src=$qt_version")
src=$(find "$work" -maxdepth 1 -type d -name 'qtbase-opensource-src-*' | head -n 1)
[ -n "$src" ] || { log "no Qt source was unpacked"; exit 1; }

# Qt's mkspec calls <prefix>g++; the plain name is the win32 thread model, so
# give it a directory where that name is the posix compiler.
tools=$work/tools
mkdir -p "$tools"
for t in ar as dlltool ld nm objcopy objdump ranlib strip windres; do
    ln -s "$(command -v $target-$t)" "$tools/$target-$t"
done
ln -s "$(command -v $target-gcc-posix)" "$tools/$target-gcc"
ln -s "$(command -v $target-g++-posix)" "$tools/$target-g++"

staging=$work/prefix
mkdir -p "$work/build"
cd "$work/build"
# configure builds qmake first, with make; MAKEFLAGS gives it the jobs.
MAKEFLAGS=-j$jobs run "$src/configure" "${configure_options[@]}" \
    -device-option "CROSS_COMPILE=$tools/$target-" -prefix "$staging"
# The host tools (moc, rcc, qmake) for this machine, QtCore and QtTest, and the
# mkspecs that Qt's CMake packages read.
run make -j"$jobs" sub-src-qmake_all
run make -C src -j"$jobs" sub-corelib sub-testlib
run make -C src -j"$jobs" sub-moc-install_subtargets sub-rcc-install_subtargets \
    sub-corelib-install_subtargets sub-testlib-install_subtargets
run make install_mkspecs sub-qmake-qmake-aux-pro-install_subtargets
strip "$staging/bin/qmake"  # Qt's CMake packages ask for it; nothing here runs it

# Installed into a prefix of its own and renamed at the end, so a build that
# stopped halfway is never taken for a finished one. A build that ran at the
# same time and finished first wins.
if ! mv -T "$staging" "$prefix" 2>/dev/null; then
    [ -f "$prefix/lib/cmake/Qt5Core/Qt5CoreConfig.cmake" ] || { log "cannot rename $staging to $prefix"; exit 1; }
fi
log "done: $prefix"
echo "$prefix"
