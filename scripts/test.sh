#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: in the normal
# (debug) build and in the sanitizer (ASan + UBSan) build. The release build
# is compiled too, benchmarks included, so a benchmark that no longer builds
# fails here; the benchmarks themselves are run by hand (bench/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build bench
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
echo "=== Debian package (from the release build) and its checks ==="
scripts/install-deps.sh package
scripts/package.sh build/release
tests/packaging/check_package.sh build/release/vrell_*.deb
