#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: in the normal
# (debug) build and in the sanitizer (ASan + UBSan) build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
jobs=$(nproc)
for preset in debug sanitize; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
