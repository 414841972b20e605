#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the benchmarks (Release) and runs
# them all once: five repetitions, in random order, medians in the summary.
# The output is also written to <build-dir>/skin-bench.txt.
#   scripts/run-benchmarks.sh [build-dir] [Google Benchmark options]
# e.g. scripts/run-benchmarks.sh build --benchmark_filter=LoadToReady
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build=$1
    shift
fi

"$top/scripts/setup-debian.sh"

# The benchmarks also need Google Benchmark and optipng.
missing=()
for p in libbenchmark-dev optipng; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKIN_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target skin-bench

start=$SECONDS
QT_QPA_PLATFORM=offscreen "$build/bench/skin-bench" \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@" \
    | tee "$build/skin-bench.txt"
echo "skin-bench took $((SECONDS - start)) s; the whole script $SECONDS s" | tee -a "$build/skin-bench.txt"
