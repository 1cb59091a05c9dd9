#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ ! -x build/release/bin/vrell ]; then
  echo "The game's window is not built yet: the application is still to come."
  echo "What exists now is the engine library and its tests (scripts/test.sh)."
  exit 0
fi
exec build/release/bin/vrell
