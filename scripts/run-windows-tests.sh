#!/usr/bin/env bash
# Builds the 32-bit Windows DLL and runs its tests under Wine:
#   scripts/run-windows-tests.sh [--yes] [build-dir]      (default: build-win32/)
#
# Installs the Debian packages it needs when missing, builds Qt Core and Qt Test
# for i686-w64-mingw32 once (cached, scripts/build-qt-win32.sh), builds the
# plugin and its Windows tests with cmake/toolchains/i686-w64-mingw32.cmake,
# installs the DLL stripped into <build-dir>/plugins/skins/neutral/, and runs:
#   - the tests of tests/auto/plugin and tests/stress under Wine, in a Wine
#     prefix of its own (<build-dir>/wine; Mono and Gecko declined), and the
#     check of the DLL's export and import tables (CTest);
#   - a second build of the plugin alone, which must give the same bytes;
#   - its ZIP package (cpack), unpacked into a fresh host tree, and skin-check
#     (of the Linux build in build/, or $SKIN_CHECK) on the unpacked DLL.
# Ends with "windows: N passed, N failed, N skipped" (skipped: the tests Wine
# would run, on a machine whose kernel runs no 32-bit code); the exit status
# is non-zero on any failure. What it changes on the system (packages, apt's
# source lists) it says first, and asks; --yes (or SKIN_SETUP_YES=1) says yes.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"
build=${1:-$top/build-win32}
# The build folder is emptied in part (reproducible/) and written all over:
# only an empty folder or one this script made is taken. It marks the ones it
# makes; a build from before the mark is known by the source tree its CMake
# cache names.
mark=.skin-win32-build
if [ -d "$build" ] && [ -n "$(ls -A "$build")" ] && [ ! -f "$build/$mark" ] &&
    ! grep -qsx "CMAKE_HOME_DIRECTORY:INTERNAL=$top/tests/stress" "$build/CMakeCache.txt"; then
    echo "windows: $build is not empty and not a build folder of this script; give an empty or new folder" >&2
    exit 2
fi
if [ -e "$build" ] && [ ! -d "$build" ]; then
    echo "windows: $build is not a folder" >&2
    exit 2
fi
mkdir -p "$build" && touch "$build/$mark" || exit 1
build=$(cd "$build" && pwd)
jobs=$(nproc)
target=i686-w64-mingw32
started=$SECONDS

"$top/scripts/setup-debian.sh" windows || exit 1

qt_started=$SECONDS
qt=$("$top/scripts/build-qt-win32.sh") || { echo "windows: building Qt failed" >&2; exit 1; }
echo "windows: Qt for $target in $qt ($((SECONDS - qt_started)) s)"

# rccembed runs during the build, so it is built for this machine.
host_tools=$build/host
mkdir -p "$host_tools"
if [ ! -x "$host_tools/rccembed" ] || [ "$top/plugin/rccembed/rccembed.cpp" -nt "$host_tools/rccembed" ]; then
    g++ -std=c++11 -O2 -o "$host_tools/rccembed" "$top/plugin/rccembed/rccembed.cpp" || exit 1
fi

cross_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/$target.cmake"
    -DCMAKE_PREFIX_PATH="$qt"
    -DSKIN_RCCEMBED_EXECUTABLE="$host_tools/rccembed"
)
# The neutral skin's library name, from its skin.ini (the one place it lives).
neutral_library=$(sed -n 's/^library=//p' "$top/skins/neutral/skin.ini")
dll_name=$neutral_library.dll
dll=$build/plugins/skins/neutral/$dll_name

build_started=$SECONDS
cmake -S "$top/tests/stress" -B "$build" "${cross_options[@]}" -DSKIN_WITH_PLUGIN_TESTS=ON \
    -DSKIN_WITH_HOST_CORE_TESTS=ON >/dev/null &&
    cmake --build "$build" -j "$jobs" &&
    cmake --install "$build" --strip --prefix "$build" ||
    { echo "windows: building the DLL and its tests failed" >&2; echo "windows: 0 passed, 1 failed"; exit 1; }
echo "windows: built in $((SECONDS - build_started)) s; $dll: $(stat -c %s "$dll") bytes"

# Wine: a prefix of its own, no prompts to install Mono or Gecko, no debug
# chatter; Qt's and the compiler's DLLs found through WINEPATH.
export WINEPREFIX=$build/wine
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
gcc_runtime=$(dirname "$($target-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=$(dirname "$($target-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$qt/bin;Z:$gcc_runtime;Z:$pthread_runtime"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait 2>/dev/null
fi

passed=0
failed=0
skipped=0
failures=()

# Wine runs 32-bit Windows programs as 32-bit x86 code, which some kernels
# (some virtual machines') do not run at all; there the tests that Wine
# starts are built but cannot run, and the rest (the tables of the DLL, the
# second build) still can.
wine_probe=$build/wine-probe
mkdir -p "$wine_probe"
printf 'int main() { return 42; }\n' >"$wine_probe/probe.c"
wine_runs=false
if $target-gcc -o "$wine_probe/probe.exe" "$wine_probe/probe.c"; then
    timeout 120 wine "$wine_probe/probe.exe" >/dev/null 2>&1
    [ $? -eq 42 ] && wine_runs=true
fi

ctest_selection=()
if ! $wine_runs; then
    # "N: Test command: <program> ..." names each test's launcher.
    mapfile -t wine_tests < <(cd "$build" && ctest -N -V | sed -nE 's|^([0-9]+): Test command: ([^ ]*/)?wine( .*)?$|\1|p')
    mapfile -t other_tests < <(cd "$build" && ctest -N -V | sed -nE 's|^([0-9]+): Test command: .*|\1|p' |
                               grep -vxF -f <(printf '%s\n' "${wine_tests[@]}"))
    skipped=${#wine_tests[@]}
    echo "windows: Wine cannot run a 32-bit Windows program on this machine (its kernel runs no 32-bit x86" \
         "code): the ${skipped} tests Wine would run are built, not run; the ${#other_tests[@]} others run"
    ctest_selection=(-I "0,0,0,$(IFS=,; echo "${other_tests[*]}")")
fi

tests_started=$SECONDS
ctest_log=$build/ctest.log
(cd "$build" && ctest -j "$jobs" --output-on-failure --timeout 900 "${ctest_selection[@]}") 2>&1 | tee "$ctest_log"
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -n 1)
if [ -n "$summary" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    [ "$bad" -eq 0 ] || failures+=("ctest: $bad failed")
else
    failed=$((failed + 1))
    failures+=("ctest gave no summary")
fi
echo "windows: tests ran in $((SECONDS - tests_started)) s"

# The same tree built again in another directory gives the same DLL, byte for
# byte (the PE header carries no time stamp).
repro=$build/reproducible
rm -rf "$repro"
if cmake -S "$top" -B "$repro" "${cross_options[@]}" -DSKIN_PLUGIN_ONLY=ON >/dev/null &&
    cmake --build "$repro" -j "$jobs" --target skin-neutral >/dev/null &&
    cmake --install "$repro" --strip --prefix "$repro/install" >/dev/null &&
    cmp "$dll" "$repro/install/plugins/skins/neutral/$dll_name"; then
    echo "windows: a second build gives identical bytes"
    passed=$((passed + 1))
else
    echo "windows: a second build gives other bytes" >&2
    failed=$((failed + 1))
    failures+=("reproducible build")
fi

# The ZIP a host developer unpacks (cpack of the second build): its sum is
# right, unpacked into a fresh host tree it holds the DLL tested above, and
# skin-check (of the Linux build, when there is one) passes on the unpacked
# DLL for a host like this test build: Qt of the same minor version, MinGW.
packaged=$repro/packages
unpacked=$build/unpacked-host
rm -rf "$packaged" "$unpacked"
mkdir -p "$unpacked"
zip_ok=1
(cd "$repro" && cpack -B "$packaged" >/dev/null) || zip_ok=0
zip=$(ls "$packaged"/*.zip 2>/dev/null | head -n 1)
if [ "$zip_ok" -eq 1 ] && [ -n "$zip" ] && (cd "$packaged" && sha256sum -c --quiet "$(basename "$zip").sha256") &&
    (cd "$unpacked" && cmake -E tar xf "$zip") && cmp "$dll" "$unpacked/plugins/skins/neutral/$dll_name"; then
    echo "windows: $(basename "$zip"): $(stat -c %s "$zip") bytes, unpacks to the tested DLL"
    passed=$((passed + 1))
else
    echo "windows: the ZIP package is missing, has a wrong sum or another DLL" >&2
    failed=$((failed + 1))
    failures+=("ZIP package")
fi
skin_check=${SKIN_CHECK:-$top/build/apps/skin-check/skin-check}
if [ -x "$skin_check" ] && [ -f "$unpacked/plugins/skins/neutral/$dll_name" ]; then
    # The Windows Qt is built from the source of the Qt skin-check runs on.
    qt_minor=$("$skin_check" --version | sed -E 's/.*Qt ([0-9]+\.[0-9]+).*/\1/')
    if QT_QPA_PLATFORM=offscreen "$skin_check" "$unpacked/plugins/skins/neutral/$dll_name" \
        --compare "$top/skins/neutral" --host-qt "$qt_minor" --host-toolchain mingw \
        --allow "$top/apps/skin-check/neutral-skin.allow" --host-images "$top/apps/skin-check/neutral-skin.host-images" \
        >"$build/skin-check.txt" 2>&1; then
        echo "windows: skin-check passes on the unpacked DLL"
        passed=$((passed + 1))
    else
        cat "$build/skin-check.txt" >&2
        failed=$((failed + 1))
        failures+=("skin-check on the unpacked DLL")
    fi
else
    echo "windows: no skin-check at $skin_check (build the Linux tree first); the unpacked DLL is not checked"
fi

[ ${#failures[@]} -eq 0 ] || echo "windows: failed: ${failures[*]}"
echo "windows: $((SECONDS - started)) s in all"
echo "windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
