#!/usr/bin/env bash
# Builds the Debian package vrell_<version>_<arch>.deb in the top folder of
# the repository: the program and its data in /usr/lib/games/vrell, a link
# /usr/games/vrell, menu entry, icons, metainfo, manual page.
# Usage: scripts/package.sh [build folder]   (default: build/package)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/package}"
scripts/install-deps.sh build package
# Compiled and linked with the hardening every Debian package gets
# (stack protector, fortified string functions, read-only relocations bound
# at start); CMake does not read CPPFLAGS, so it goes with the compile flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DVRELL_INSTALL_APPDIR=lib/games/vrell -DVRELL_PACKAGE=ON \
  -DVRELL_BUILD_TESTS=OFF -DVRELL_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  "-DCMAKE_C_FLAGS=$(dpkg-buildflags --get CFLAGS) $cppflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)" --target vrell vrell_data vrell_icons vrell_packaging_docs
(cd "$build" && umask 022 && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vrell_*.deb)
cp "$deb" .
echo "Built $(basename "$deb")"
