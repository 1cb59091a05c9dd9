#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: in the normal
# (debug) build and in the sanitizer (ASan + UBSan) build. The release build
# is compiled too, benchmarks included, so a benchmark that no longer builds
# fails here; the benchmarks themselves are run by hand (bench/). The Debian
# package is built and checked as a distribution would (tests/packaging). Last, the
# fuzz harnesses are built and each runs for a short while from the
# committed seeds (FUZZ_SECONDS each, 30 unless set; 0 leaves this out),
# where any crash, leak or timeout fails.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds=${FUZZ_SECONDS:-30}
sets=(build test bench)
[ "$fuzz_seconds" -gt 0 ] && sets+=(fuzz)
scripts/install-deps.sh "${sets[@]}"
jobs=$(nproc)
for preset in debug sanitize; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "=== release build (benchmarks compiled, not run) ==="
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
echo "=== Debian package and its checks ==="
scripts/package.sh build/package
tests/packaging/check_package.sh build/package/vrell_*.deb
if [ "$fuzz_seconds" -gt 0 ]; then
  echo "=== fuzz build, ${fuzz_seconds}s per harness ==="
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  fuzz/run.sh all "$fuzz_seconds"
fi
