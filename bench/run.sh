#!/usr/bin/env bash
# Builds the benchmarks (release preset) and runs the suites named, or all of
# them, each with random interleaving and 9 repetitions (bench/bench_main.cpp),
# so every figure comes with its yardstick measured in the same run. Options
# after -- go to every suite (for example --benchmark_repetitions=15).
# Reports land in build/bench-results/<suite>.txt; results worth keeping go,
# dated, into docs/measurements/ (bench/README.md).
# Usage: bench/run.sh [decode|flood_fill|blit|coloring|display]... [-- options]
set -euo pipefail
cd "$(dirname "$0")/.."

suites=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do suites+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ ${#suites[@]} -eq 0 ] && suites=(decode flood_fill blit coloring display)

scripts/install-deps.sh bench
cmake --preset release >/dev/null
targets=(vrell_data)
for suite in "${suites[@]}"; do targets+=("${suite}_bench"); done
cmake --build --preset release --target "${targets[@]}" >/dev/null
out=build/bench-results
mkdir -p "$out"
for suite in "${suites[@]}"; do
  build/release/bin/"${suite}"_bench "$@" | tee "$out/$suite.txt"
done
