#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the benchmarks (Release) and runs
# them all once: five repetitions, in random order, medians in the summary.
# The output is also written to <build-dir>/skin-bench.txt.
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
echo "skin-bench took $((SECONDS - start)) s; the whole script $SECONDS s" | tee -a "$build/skin-bench.txt"
