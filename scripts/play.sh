#!/usr/bin/env bash
# Sets everything up, builds the game, installs it for the current user and
# starts it. Safe to run again: it installs only missing packages, rebuilds
# only what changed, and keeps the settings it finds.
#
# Installs into ~/.local: the program and its data in ~/.local/lib/vrell,
# a link ~/.local/bin/vrell, a menu entry and an icon. Saved games go to
# $XDG_DATA_HOME/vrell/saves (~/.local/share/vrell/saves).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="${VRELL_PREFIX:-$HOME/.local}"
build=build/play
config_home="${XDG_CONFIG_HOME:-$HOME/.config}"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"

scripts/install-deps.sh build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVRELL_BUILD_TESTS=OFF -DVRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vrell vrell_data
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "Installed the game in $prefix/lib/vrell (start it with $prefix/bin/vrell)"

# The settings file names the folder for saved games. Write it only when it
# has no such entry yet, so a folder chosen by hand is kept.
settings="$config_home/vrell/vrell.conf"
section='[Software\Zef! Software\Vrell]'
saves="$data_home/vrell/saves"
if ! awk -v section="$section" '
    $0 == section { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && /^"Directory"=/ { found = 1 }
    END { exit !found }' "$settings" 2>/dev/null; then
  mkdir -p "$saves" "$(dirname "$settings")"
  escaped=$(printf '%s' "$saves" | sed 's/\\/\\\\/g; s/"/\\"/g')
  entry="\"Directory\"=\"$escaped\""
  if grep -qxF "$section" "$settings" 2>/dev/null; then
    awk -v section="$section" -v entry="$entry" '
        { print } $0 == section { print entry }' "$settings" >"$settings.new"
    mv "$settings.new" "$settings"
  else
    printf '\n%s\n%s\n' "$section" "$entry" >>"$settings"
  fi
  echo "Saved games go to $saves"
fi
# The default folder comes back if it was removed since.
mkdir -p "$saves"

exec "$prefix/bin/vrell"
