#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the benchmarks (Release) and runs
# them all once: five repetitions, in random order, medians in the summary;
# the fresh-process groups in interleaved rounds. Then, with valgrind
# installed (SKIN_BENCH_PROFILE=0 leaves it out), the instruction counts of
# the first frame's main cases under callgrind, which a busy machine does
# not move. The output is also written to <build-dir>/skin-bench.txt.
#   scripts/run-benchmarks.sh [--yes] [build-dir] [Google Benchmark options]
# --yes: install missing packages without asking (scripts/setup-debian.sh).
# e.g. scripts/run-benchmarks.sh build --benchmark_filter=LoadToReady
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/systemchanges.sh"
skin_take_yes "$@"
set -- "${skin_args[@]}"
build=$top/build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build=$1
    shift
fi

"$top/scripts/setup-debian.sh"

# The benchmarks also need Google Benchmark and optipng.
skin_install_packages run-benchmarks libbenchmark-dev optipng

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKIN_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target skin-bench

start=$SECONDS
QT_QPA_PLATFORM=offscreen "$build/bench/skin-bench" \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@" \
    | tee "$build/skin-bench.txt"
echo "skin-bench took $((SECONDS - start)) s" | tee -a "$build/skin-bench.txt"

# Instructions of one process per case: the whole first frame (the probe's
# inclusive count), Qt's parse of the sheet (scanning and parsing), the
# polish of widgets moved into the window, and Qt's rule matching.
if [ "${SKIN_BENCH_PROFILE:-1}" != 0 ] && command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
    profiles=$build/bench/profiles
    mkdir -p "$profiles"
    cases="library-only application application-reparented application-2x"
    for c in $cases; do
        scale=""
        [ "$c" = application-2x ] && scale=--scale-factor=2
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$profiles/$c.callgrind" \
            "$build/bench/skin-bench" "--first-frame=$c" $scale >/dev/null 2>"$profiles/$c.log" &
    done
    wait
    # <file> <function pattern>: the inclusive instructions of the matching
    # functions, summed; callgrind's entries of a recursion's deeper levels
    # (name'2) are in their outer level's count already.
    inclusive() {
        callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null \
            | awk -v f="$2" '$0 ~ f && $0 !~ /\x27[0-9]+ \[/ { gsub(",", "", $1); n += $1 } END { printf "%.0f", n }'
    }
    {
        echo
        echo "## First frame in instructions (callgrind, one process per case)"
        echo
        echo "| Case | Frame | Qt's parse of the sheet | QWidget::setParent | Qt's rule matching |"
        echo "|---|---|---|---|---|"
        for c in $cases; do
            f=$profiles/$c.callgrind
            echo "| $c | $(inclusive "$f" 'skinbench::runFirstFrameProbe') |" \
                "$(inclusive "$f" 'QCss::Parser::parse\\(|QCss::Scanner::scan\\(') |" \
                "$(inclusive "$f" 'QWidget::setParent\\(QWidget\\*, ') |" \
                "$(inclusive "$f" 'QCss::StyleSelector::styleRulesForNode') |"
        done
        echo
        echo "Profiles in $profiles (callgrind_annotate --inclusive=yes FILE)."
    } | tee -a "$build/skin-bench.txt"
fi
echo "The whole script took $SECONDS s" | tee -a "$build/skin-bench.txt"
