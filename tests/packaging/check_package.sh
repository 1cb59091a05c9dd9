#!/usr/bin/env bash
# Checks a built package as a distribution would, then starts the program
# from it as a new user: lists and unpacks it (the family manual in every
# language included), compares the versions the package, the program, the
# metainfo, the changelog and the manual page give,
# runs lintian (no errors), appstreamcli and desktop-file-validate, and starts
# the unpacked program in a fresh X server with a fresh HOME until it shows
# its first frame, ends it and expects slot 1 saved in the new user's saves
# folder.
# Usage: tests/packaging/check_package.sh vrell_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -c "$deb" >"$work/list"
# The desktop entry and the metainfo are named after the program's
# reverse-DNS id, which the metainfo file's name gives.
app_id=$(sed -n 's|.* \./usr/share/metainfo/\(.*\)\.metainfo\.xml$|\1|p' "$work/list")
case "$app_id" in
  *.*.*) ;;
  *) echo "no metainfo named after a reverse-DNS id in the package: '$app_id'"; exit 1 ;;
esac
for file in usr/games/vrell usr/lib/games/vrell/vrell usr/lib/games/vrell/vrell-speakers.so \
    usr/lib/games/vrell/vrell.kp8 \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/man/man6/vrell.6.gz usr/share/doc/vrell/copyright usr/share/doc/vrell/changelog.gz \
    usr/share/icons/hicolor/scalable/apps/vrell.svg usr/share/icons/hicolor/16x16/apps/vrell.png \
    usr/share/icons/hicolor/256x256/apps/vrell.png usr/lib/games/vrell/vrell-de.kp8 \
    usr/lib/games/vrell/vrell-he.kp8 usr/lib/games/vrell/manual.html \
    usr/lib/games/vrell/translations/vrell_de.qm usr/lib/games/vrell/translations/vrell_he.qm \
    usr/lib/games/vrell/translations/vrell_qt_el.qm; do
  grep -q " ./$file\( \|$\)" "$work/list" || { echo "missing from the package: /$file"; exit 1; }
done
# The family manual in every language shipped (the list the build uses).
languages=$(sed -n 's/^set(VRELL_LANGUAGES \(.*\))$/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$languages" ] || { echo "no VRELL_LANGUAGES in CMakeLists.txt"; exit 1; }
for language in $languages; do
  file=usr/lib/games/vrell/manual.$language.html
  grep -q " ./$file\( \|$\)" "$work/list" || { echo "missing from the package: /$file"; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
# The speakers' module is loaded, not linked: its libraries are among the
# package's dependencies all the same.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6multimedia6' ||
  { echo "the package does not depend on Qt Multimedia, which the speakers need"; exit 1; }

# The package, the program and every file that names the release agree.
version=$(dpkg-deb -f "$deb" Version)
named=(
  "vrell --version:$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/lib/games/vrell/vrell" --version |
                     sed -n 's/^vrell //p')"
  "metainfo:$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' \
              "$work/root/usr/share/metainfo/$app_id.metainfo.xml" | head -n 1)"
  "changelog:$(zcat "$work/root/usr/share/doc/vrell/changelog.gz" |
               sed -n '1s/^vrell (\([^)]*\)).*/\1/p')"
  "manual page:$(zcat "$work/root/usr/share/man/man6/vrell.6.gz" |
                 sed -n '1s/^\.TH VRELL 6 "[^"]*" "vrell \([^"]*\)".*/\1/p')"
)
for pair in "${named[@]}"; do
  [ "${pair#*:}" = "$version" ] ||
    { echo "${pair%%:*} names version '${pair#*:}', the package '$version'"; exit 1; }
done

# lintian refuses nothing but errors here; its warnings are listed.
lintian --fail-on error "$deb"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"

mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
: >"$work/frame"
# The new user's session: waits for the first frame, then ends the game as a
# logout would.
cat >"$work/session.sh" <<'SESSION'
work=$1
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
  QT_QPA_PLATFORM=xcb VRELL_FIRST_FRAME_FD=3 "$work/root/usr/games/vrell" 3>"$work/frame" &
pid=$!
for _ in $(seq 600); do
  [ -s "$work/frame" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -s "$work/frame" ]; then
  echo "the unpacked program never showed its first frame"
  kill "$pid" 2>/dev/null
  exit 1
fi
kill -TERM "$pid"
wait "$pid"
SESSION
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh" "$work"
test -f "$work/home/.local/share/vrell/saves/QVB_sg1.dat" || { echo "slot 1 not saved"; exit 1; }
echo "package checks passed"
