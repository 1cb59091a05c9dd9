#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those missing.
# Usage: scripts/install-deps.sh [build|test|bench|fuzz|package]...   (default: build)
# test: what the whole test suite runs besides the build (a sound server with
# its recorder, sox to measure what it recorded, the accessibility bus and
# its client, xwd for their screenshots).
set -euo pipefail

build=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
       libpng-dev librsvg2-dev qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
       qt6-translations-l10n libgl-dev xvfb xauth x11-utils
       xdotool fonts-liberation2 clang-format poppler-utils espeak-ng)
test=(pulseaudio pulseaudio-utils sox python3-pyatspi at-spi2-core dbus x11-apps)
bench=(libopencv-dev hyperfine)
fuzz=(clang libclang-rt-14-dev)
package=(dpkg-dev librsvg2-bin lintian appstream desktop-file-utils)

wanted=()
for set in "${@:-build}"; do
  case "$set" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${build[@]}" "${test[@]}") ;;
    bench) wanted+=("${build[@]}" "${bench[@]}") ;;
    fuzz) wanted+=("${build[@]}" "${fuzz[@]}") ;;
    package) wanted+=("${build[@]}" "${package[@]}") ;;
    *) echo "unknown package set: $set" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
