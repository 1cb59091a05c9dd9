#!/bin/sh
# Runs atspi_client.py as an assistive client would run: a session bus of its
# own (dbus-run-session), the accessibility bus (at-spi2-core) and an X server
# (Xvfb). Exit code 77 (skipped) when one of them is not installed.
# Arguments: PYTHON PROGRAM WORK_DIR [TREE_FILE]
python=$1
program=$2
work=$3
tree=$4
for tool in dbus-run-session xvfb-run xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipping"; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed: skipping"; exit 77; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is not installed: skipping"; exit 77; }
rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
exec dbus-run-session -- sh -c '
  "$1" --launch-immediately &
  launcher=$!
  xvfb-run -a -s "-screen 0 1024x768x24" "$2" "$3" "$4" "$5" "$6"
  status=$?
  kill $launcher 2>/dev/null
  exit $status
' sh "$launcher" "$python" "$(dirname "$0")/atspi_client.py" "$program" "$work" "$tree"
