#!/usr/bin/env bash
# The installed game's sound through a real sound server: a private
# PulseAudio server with a null sink, the game in a private X server (Xvfb)
# clicked with xdotool, the sink's monitor recorded with parec and measured
# with sox. Checks that the start and a fill are heard, that Ctrl+M, the
# speaker button and --no-sound make clicks silent (and Ctrl+M brings the
# sound to a run started without it), that the game plays on
# silently when the server goes away, that a sound is heard to its end, and
# that without any server it starts, plays and ends with no message. Every
# wait is for a condition, with a generous limit.
# Usage: sound_output_test.sh BUILD_DIR WORK_DIR. Exit code 77: skipped.
set -euo pipefail
build=$1
work=$2
for tool in pulseaudio pactl parec sox Xvfb xdotool xdpyinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/install-deps.sh test): skipping"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work/runtime" "$work/config/vrell"
chmod 700 "$work/runtime"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
game_program=$work/prefix/bin/vrell
export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config \
  XDG_DATA_HOME=$work/data PULSE_RUNTIME_PATH=$work/runtime/pulse \
  PULSE_STATE_PATH=$work/runtime/pulse-state QT_QPA_PLATFORM=xcb
unset PULSE_SERVER
"$build/bin/vrell-settings" --file "$work/config/vrell/vrell.conf" --integer SplashScreen 0

children=()
cleanup() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$PULSE_RUNTIME_PATH/pid" ] && kill "$(cat "$PULSE_RUNTIME_PATH/pid")" 2>/dev/null || true
}
trap cleanup EXIT

# Runs the command until it succeeds, for at most SECONDS seconds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}
fail() {
  echo "FAILED: $*"
  exit 1
}

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
children+=($!)
wait_for 30 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
wait_for 30 xdpyinfo >/dev/null 2>&1 || fail "the X server does not answer"

server_up() { pactl info >/dev/null 2>&1; }
start_server() {
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --load="module-null-sink sink_name=s" \
    --load=module-native-protocol-unix 2>/dev/null
  wait_for 30 server_up || fail "the sound server did not start"
}

# The recording: 22050 Hz, 16-bit mono, so 44100 bytes a second.
rate=22050
record=$work/record.raw
start_recording() {
  : >"$record"
  parec -d s.monitor --format=s16le --rate=$rate --channels=1 --latency-msec=10 >"$record" &
  recorder=$!
  children+=($recorder)
  wait_for 30 test -s "$record" || fail "nothing is recorded"
}
mark() { stat -c %s "$record"; }
# The peak level of the recording from byte From on (0 to 1).
peak_since() {
  tail -c +$(($1 + 1)) "$record" | sox -t raw -r $rate -e signed -b 16 -c 1 - -n stat 2>&1 |
    awk '/Maximum amplitude/ { print $3 }'
}
heard_since() { awk -v p="$(peak_since "$1")" 'BEGIN { exit !(p > 0.01) }'; }
# How long the sound of the recording from byte From on lasts, from the first
# to the last sample above 1 % of full scale (seconds).
sounding_since() {
  tail -c +$(($1 + 1)) "$record" |
    sox -t raw -r $rate -e signed -b 16 -c 1 - -n silence 1 0 1% reverse silence 1 0 1% reverse \
      stat 2>&1 | awk '/Length/ { print $3 }'
}
sounding_in_file() {
  sox "$1" -n silence 1 0 1% reverse silence 1 0 1% reverse stat 2>&1 | awk '/Length/ { print $3 }'
}
# Waits until Seconds of sound past From have been recorded.
recorded_past() { [ "$(mark)" -ge $(($1 + $2 * rate * 2)) ]; }
silent_for() {
  wait_for 30 recorded_past "$1" "$2" || fail "the recording stopped"
  ! heard_since "$1"
}

game=""
window=""
start_game() {
  "$game_program" "$@" 2>"$work/game.err" &
  game=$!
  children+=($game)
  window=""
  find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1); [ -n "$window" ]; }
  wait_for 60 find_window || fail "no window"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key "$1"; }
# The window is maximized at zoom 2 on this screen: the title takes a click
# anywhere in the view, and (500, 300) is the sky of the first picture.
start_picture() { click 600 400; }
fill() { click 500 300; }
# The speaker button, below undo and redo right of the picture.
speaker() { click 1234 304; }
windows_of_game() { xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l; }
end_game() {
  [ "$(windows_of_game)" -eq 1 ] || fail "the game shows a message"
  kill -TERM "$game"
  local status=0
  wait "$game" || status=$?
  [ $status -eq 0 ] || fail "the game ended with $status"
  if grep -i "pulse\|audio" "$work/game.err"; then fail "the game reported on sound"; fi
}

echo "--- with a sound server"
start_server
start_recording
start_game
at=$(mark)
start_picture
wait_for 30 heard_since "$at" || fail "the start is not heard"
# The first fill on its own, heard to its end: the sound system must not cut
# it off.
wait_for 30 recorded_past "$(mark)" 1 || fail "the recording stopped"
at=$(mark)
fill
wait_for 30 heard_since "$at" || fail "the fill is not heard"
wait_for 30 recorded_past "$at" 1 || fail "the recording stopped"
heard=$(sounding_since "$at")
whole=$(sounding_in_file "$build/bin/sounds/fill.wav")
echo "the fill sounds for ${heard} s of its ${whole} s"
awk -v h="$heard" -v w="$whole" 'BEGIN { exit !(h >= 0.9 * w) }' ||
  fail "the fill sounds for ${heard} s of its ${whole} s"
at=$(mark)
click 355 690  # the second paint colour, and its name
wait_for 30 heard_since "$at" || fail "the colour is not heard"
key ctrl+m
at=$(mark)
fill
silent_for "$at" 1 || fail "a fill is heard with the sound off"
key ctrl+m
at=$(mark)
fill
wait_for 30 heard_since "$at" || fail "the sound does not come back"
speaker
at=$(mark)
fill
silent_for "$at" 1 || fail "a fill is heard with the speaker button off"
speaker
at=$(mark)
fill
wait_for 30 heard_since "$at" || fail "the speaker button does not bring the sound back"

echo "--- the server goes away"
kill "$(cat "$PULSE_RUNTIME_PATH/pid")"
wait_for 30 bash -c '! pactl info >/dev/null 2>&1' || fail "the server does not end"
fill
click 500 300
kill -0 "$game" || fail "the game ended with the server"
end_game

echo "--- --no-sound"
start_server
start_recording
start_game --no-sound
at=$(mark)
start_picture
fill
silent_for "$at" 1 || fail "--no-sound is heard"
# The speakers come when the sound is switched on.
key ctrl+m
at=$(mark)
fill
wait_for 30 heard_since "$at" || fail "the sound does not come on in a run started with --no-sound"
end_game

echo "--- no server at all"
kill "$(cat "$PULSE_RUNTIME_PATH/pid")"
PULSE_SERVER=unix:/nonexistent start_game
start_picture
fill
click 600 200
end_game
echo "sound output: all checks passed"
