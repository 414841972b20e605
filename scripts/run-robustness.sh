#!/usr/bin/env bash
# Stress and robustness runs of the plugin library, each in a small build of
# its own around the plugin alone (never the whole tree):
#
#   asan  load/unload cycles and concurrent reads (tests/stress) under
#         AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (g++),
#         also through the skin host with readers on eight threads
#   tsan  the plugin's cycles and concurrent reads under ThreadSanitizer (g++)
#   fuzz  the libFuzzer fuzzers (tests/fuzz), a short run each (clang)
#   i386  the plugin, its tests (tests/auto/plugin) and the stress tests
#         (the skin host's too),
#         built for 32-bit x86 (cmake/toolchains/i686-linux-gnu.cmake) and run
#
#   scripts/run-robustness.sh [--yes] [build-root] [part...]
#
# The build root defaults to build-robustness/ in the source tree; without
# parts, all four run. Every part runs even when an earlier one failed; the
# exit status is non-zero when any failed. SKIN_FUZZ_SECONDS sets the length of
# each fuzzer's run (default 5). --yes: see scripts/setup-debian.sh.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"
# The neutral skin's library name, from its skin.ini (the one place it lives).
neutral_library=$(sed -n 's/^library=//p' "$top/skins/neutral/skin.ini")
all_parts=(asan tsan fuzz i386)

build_root=$top/build-robustness
if [ $# -gt 0 ] && [[ ! " ${all_parts[*]} " =~ " $1 " ]]; then
    build_root=$1
    shift
fi
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=("${all_parts[@]}")
for part in "${parts[@]}"; do
    [[ " ${all_parts[*]} " =~ " $part " ]] || { echo "unknown part: $part (one of ${all_parts[*]})" >&2; exit 2; }
done

"$top/scripts/setup-debian.sh" || exit 1

jobs=$(nproc)
mkdir -p "$build_root"

configure_and_build() {
    local dir=$1
    shift
    cmake -S "$@" -B "$dir" && cmake --build "$dir" -j "$jobs"
}

# Runs the tests of a build, through a launcher command when one is given.
run_tests() {
    local dir=$1
    shift
    (cd "$dir" && "$@" ctest --output-on-failure --timeout 900)
}

# ELF class of a file: 1 for 32-bit, 2 for 64-bit.
elf_class() {
    od -An -tu1 -j4 -N1 "$1" | tr -d ' '
}

part_asan() {
    local dir=$build_root/asan
    # With the skin host: its cycles with readers on eight threads.
    configure_and_build "$dir" "$top/tests/stress" -DCMAKE_CXX_COMPILER=g++ \
        -DSKIN_SANITIZE="address;undefined" -DSKIN_WITH_HOST_STRESS=ON && run_tests "$dir"
}

part_tsan() {
    local dir=$build_root/tsan
    configure_and_build "$dir" "$top/tests/stress" -DCMAKE_CXX_COMPILER=g++ \
        -DSKIN_SANITIZE=thread || return 1
    # ThreadSanitizer's fixed memory layout does not fit every kernel's
    # address randomisation; without randomisation it always fits.
    local launcher=()
    if setarch "$(uname -m)" -R true 2>/dev/null; then
        launcher=(setarch "$(uname -m)" -R)
    fi
    run_tests "$dir" "${launcher[@]}"
}

part_fuzz() {
    local dir=$build_root/fuzz
    configure_and_build "$dir" "$top/tests/fuzz" -DCMAKE_CXX_COMPILER=clang++ \
        -DSKIN_FUZZ_SECONDS="${SKIN_FUZZ_SECONDS:-5}" && run_tests "$dir"
}

# Whether this kernel runs 32-bit x86 programs (some virtual machines' do
# not): a tiny one, built with the i686 compiler, is started.
i386_runs_natively() {
    local probe
    probe=$(mktemp -d) || return 1
    printf 'int main() { return 0; }\n' >"$probe/probe.cpp"
    i686-linux-gnu-g++ -o "$probe/probe" "$probe/probe.cpp" 2>/dev/null && "$probe/probe" 2>/dev/null
    local status=$?
    rm -rf "$probe"
    return $status
}

part_i386() {
    local dir=$build_root/i386
    local emulator=/usr/bin/env
    if ! i386_runs_natively; then
        emulator=$(command -v qemu-i386) ||
            { echo "this kernel runs no 32-bit x86 programs and qemu-i386 (qemu-user) is missing" >&2; return 1; }
        echo "i386: this kernel runs no 32-bit x86 programs; the tests run under $emulator" \
             "(user-mode emulation, where a test's own child processes cannot start: those cases skip)"
    fi
    configure_and_build "$dir" "$top/tests/stress" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/i686-linux-gnu.cmake" -DSKIN_I386_EMULATOR="$emulator" \
        -DSKIN_WITH_PLUGIN_TESTS=ON -DSKIN_WITH_HOST_STRESS=ON || return 1
    # A toolchain that fell back to the host compiler would still pass.
    local file
    for file in "$dir/plugins/skins/neutral/lib$neutral_library.so" \
                "$dir/tst_loadcycles" "$dir/auto-plugin/tst_pluginlibrary"; do
        if [ "$(elf_class "$file")" != 1 ]; then
            echo "not a 32-bit ELF file: $file" >&2
            return 1
        fi
    done
    # The library's tables, read from here: under emulation the tests that
    # read them with nm and readelf skip.
    local so=$dir/plugins/skins/neutral/lib$neutral_library.so exports
    exports=$(nm -D --defined-only "$so" | awk '{ print $3 }' | sort | tr '\n' ' ')
    if [ "$exports" != "qt_plugin_instance qt_plugin_query_metadata " ]; then
        echo "the 32-bit library exports: $exports" >&2
        return 1
    fi
    if nm -D "$so" | grep -q ' u ' || readelf -d "$so" | grep -q NODELETE; then
        echo "the 32-bit library cannot be unmapped (a GNU unique symbol or NODELETE)" >&2
        return 1
    fi
    run_tests "$dir"
}

passed=()
failed=()
started=$SECONDS
for part in "${parts[@]}"; do
    echo "=== robustness: $part ==="
    part_start=$SECONDS
    if "part_$part"; then
        passed+=("$part")
        echo "=== robustness: $part passed in $((SECONDS - part_start)) s ==="
    else
        failed+=("$part")
        echo "=== robustness: $part FAILED after $((SECONDS - part_start)) s ==="
    fi
done

echo "robustness parts passed: ${passed[*]:-none}; failed: ${failed[*]:-none}; $((SECONDS - started)) s in all"
echo "robustness: ${#passed[@]} passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
