#!/usr/bin/env bash
# Sets everything up, builds the game, installs it for the current user and
# starts it. Safe to run again: it installs only missing packages, rebuilds
# only what changed, and keeps the settings it finds.
#
# Installs into ~/.local: the program and its data in ~/.local/lib/vrell,
# a link ~/.local/bin/vrell, a menu entry and an icon. The game's first start
# sets up the rest, as for every user: saved games go to
# $XDG_DATA_HOME/vrell/saves (~/.local/share/vrell/saves).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="${VRELL_PREFIX:-$HOME/.local}"
build=build/play

scripts/install-deps.sh build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVRELL_BUILD_TESTS=OFF -DVRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vrell vrell_data
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "Installed the game in $prefix/lib/vrell (start it with $prefix/bin/vrell)"

exec "$prefix/bin/vrell"
