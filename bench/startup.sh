#!/usr/bin/env bash
# Whole-process start-up of the game against two Qt 6 Widgets yardsticks
# (bench/minimal_qt/), measured the same way in the same run, in one Xvfb
# server per screen size: the game at zoom 1 on 1024 x 768, and at the zoom
# that fits (2 and 4) on 1920 x 1080 and 3840 x 2160.
#   fair Qt:    the work of the game's first frame and nothing more: a
#               maximized window, one label in the game's font, the title's and
#               the four thumbnails' palette images at the game's zoom;
#   minimal Qt: one 512 x 320 palette image in a window of that size.
# Timed by launch_timer:
#   first frame: from just before the process starts to its first frame shown
#                (the title room for the game);
#   peak RSS:    the process's peak resident memory 5 seconds after its start;
#   stages:      the game's own marks on the same clock (before main, Qt's
#                application object, settings, data files, the window, the
#                engine's start, showing, the first paint).
# Each round starts every game case and the fair and the minimal yardstick,
# in an order of its own (shuffled from a fixed seed), RUNS rounds (default
# 9) after one warm-up round. Printed and
# written to build/bench-startup/: the processor, the load, the medians of
# each program, the median of the ratios of the runs of one round (they share
# the machine's load, so the ratio holds on a busy or a different machine),
# and the median of each stage.
#
# Game cases, from the arguments or else CASES (default: plain, German and the three
# sound cases), each a label optionally followed by ':' and settings
# separated by ',': VAR=VALUE sets the environment, anything starting with
# '-' is a command-line argument. Shorthands:
#   plain              the game as the family starts it
#   lang=XX            --lang XX
#   sound-off-server   PULSE_SERVER=unix:/nonexistent (no sound server)
#   sound-null-sink    a sound server of the script's own, with one null sink
#                      (PulseAudio, private runtime folder, stopped at the end)
#   no-sound           --no-sound
# e.g. bench/startup.sh plain lang=de 'german:LANG=de_DE.UTF-8' sound-off-server
# Every case after the first is also given as a ratio to the first.
# Results worth keeping go, dated, into docs/measurements/startup.md.
# Usage: [RUNS=N] [SCREENS="1024x768:1 ..."] bench/startup.sh [CASE...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-9}"
build=build/bench-startup
if [ $# -gt 0 ]; then
  cases=("$@")
else
  read -r -a cases <<<"${CASES:-plain lang=de sound-off-server sound-null-sink no-sound}"
fi
read -r -a screens <<<"${SCREENS:-1024x768:1 1920x1080:2 3840x2160:4}"
sound_server=false
for spec in "${cases[@]}"; do [ "${spec%%:*}" = sound-null-sink ] && sound_server=true; done

# The test set holds the sound server.
if $sound_server; then scripts/install-deps.sh build test; else scripts/install-deps.sh build; fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVRELL_BUILD_TESTS=OFF -DVRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target vrell vrell-settings vrell_data >/dev/null
cmake -S bench/minimal_qt -B "$build/minimal_qt" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/minimal_qt" >/dev/null

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
work=$(mktemp -d)
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  server_pid=""
}
trap 'stop_server; rm -rf "$work"' EXIT
mkdir -p "$work/config/vrell" "$work/saves" "$work/runtime" "$work/pulse"
chmod 700 "$work/runtime" "$work/pulse"
null_sink_server="unix:$work/pulse/native"

# One line per case, separated by '|': label, environment, arguments (words
# separated by spaces).
case_table="$build/startup-cases.txt"
: >"$case_table"
for spec in "${cases[@]}"; do
  label=${spec%%:*} env=() args=()
  settings=""
  [[ "$spec" == *:* ]] && settings=${spec#*:}
  case "$label" in
    plain) ;;
    lang=*) args+=(--lang "${label#lang=}") ;;
    sound-off-server) env+=(PULSE_SERVER=unix:/nonexistent) ;;
    sound-null-sink) env+=("PULSE_SERVER=$null_sink_server") ;;
    no-sound) args+=(--no-sound) ;;
  esac
  IFS=',' read -r -a extra <<<"$settings"
  for setting in "${extra[@]}"; do
    if [[ "$setting" == -* ]]; then args+=("$setting"); else env+=("$setting"); fi
  done
  printf '%s|%s|%s\n' "$label" "${env[*]}" "${args[*]}" >>"$case_table"
done

# The About window stays closed at start, so the first frame is the title's.
# Zoom 0 fits the screen.
"$build/bin/vrell-settings" --file "$work/config/vrell/vrell.conf" \
  --string Directory "$work/saves" --integer SplashScreen 0 --integer Zoom 0

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
if $sound_server; then
  # Its own runtime and state folders, so it meets no other server; a sink
  # that plays into nothing, and no exit while idle between the starts.
  PULSE_RUNTIME_PATH="$work/pulse" PULSE_STATE_PATH="$work/pulse-state" \
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --load="module-null-sink sink_name=s" \
    --load=module-native-protocol-unix 2>/dev/null
  for ((i = 0; i < 100; i++)); do
    PULSE_SERVER=$null_sink_server pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  PULSE_SERVER=$null_sink_server pactl info >/dev/null 2>&1 ||
    { echo "the sound server did not start" >&2; exit 1; }
  server_pid=$(cat "$work/pulse/pid")
fi
export GAME="$PWD/$build/bin/vrell" FAIR="$PWD/$build/minimal_qt/fair_qt"
export MINIMAL="$PWD/$build/minimal_qt/minimal_qt" TIMER="$PWD/$build/minimal_qt/launch_timer"
export RUNS="$runs" CASE_TABLE="$PWD/$case_table" GAME_ERRORS="$PWD/$build/startup-game-errors.txt"
: >"$GAME_ERRORS"
for entry in "${screens[@]}"; do
  # Lines of OUT: round, program (game:LABEL, fair or minimal), key, value.
  export OUT="$work/results-${entry#*:}"
  xvfb-run -a -s "-screen 0 ${entry%:*}x24" bash -c '
    set -euo pipefail
    mapfile -t programs < <(cat "$CASE_TABLE"; echo fair; echo minimal)
    count=${#programs[@]}
    for ((i = 0; i <= RUNS; i++)); do
      round=$i; [ "$i" -eq 0 ] && round=warm-up
      # Each round in its own order, shuffled from a seed of its number: the
      # start that follows the minimal yardstick was seen to pay more (Qt set-up
      # up to five times as long on the largest screen), and no program should
      # pay it every round.
      order=("${programs[@]}")
      RANDOM=$((i + 1))
      for ((k = count - 1; k > 0; k--)); do
        j=$((RANDOM % (k + 1)))
        swap=${order[k]}; order[k]=${order[j]}; order[j]=$swap
      done
      for program in "${order[@]}"; do
        if [ "$program" = fair ] || [ "$program" = minimal ]; then
          binary=$FAIR; [ "$program" = minimal ] && binary=$MINIMAL
          "$TIMER" 5 "$binary" | awk -v r="$round" -v n="$program" -F= "{ print r, n, \$1, \$2 }" >>"$OUT"
          continue
        fi
        IFS="|" read -r label env args <<<"$program"
        read -r -a envs <<<"$env"; read -r -a argv <<<"$args"
        # The timer hands its environment on: the settings of a case reach the game alone.
        (for setting in "${envs[@]}"; do export "$setting"; done
          "$TIMER" 5 "$GAME" "${argv[@]}" 2>>"$GAME_ERRORS") |
          awk -v r="$round" -v n="game:$label" -F= "{ print r, n, \$1, \$2 }" >>"$OUT"
      done
    done'
done
stop_server

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The value of KEY for PROGRAM in each measured round, in round order.
# A run that ended before its first frame or before the memory was read (-1)
# counts in none of them.
values() { awk -v p="$1" -v k="$2" '$1 != "warm-up" && $2 == p && $3 == k && $4 >= 0 { print $1, $4 }' "$3" | sort -n | cut -d' ' -f2; }
value() { values "$@" | median; }
# The ratio of each run of A to the run of B in the same round, then their median.
ratio() {
  awk -v a="$1" -v b="$2" -v k="$3" '$1 != "warm-up" && $3 == k && $4 >= 0 {
      if ($2 == a) x[$1] = $4; if ($2 == b) y[$1] = $4 }
    END { for (r in x) if (r in y) print x[r] / y[r] }' "$4" | median
}
# The runs of PROGRAM that ended early: no first frame, or gone before its
# memory was read.
failed() { awk -v p="$1" '$1 != "warm-up" && $2 == p && ($3 == "first_frame_ms" || $3 == "peak_rss_kb") && $4 < 0 { n[$1] = 1 }
  END { print length(n) }' "$2"; }
# The game's stages: the time from the mark before to each mark, per run.
stages=(main application settings data_files window engine shown first_paint)
stage_names=("before main" "Qt's application object" "settings" "display check, lock, data files"
  "the main window, placed and zoomed" "the engine's start" "showing" "first paint")
stage() {  # stage PROGRAM INDEX FILE
  local from=""; [ "$2" -gt 0 ] && from=${stages[$(($2 - 1))]}
  awk -v p="$1" -v k="stage_${stages[$2]}_ms" -v f="stage_${from}_ms" '
    $1 != "warm-up" && $2 == p { v[$1, $3] = $4; rounds[$1] = 1 }
    END { for (r in rounds) if ((r, k) in v) print v[r, k] - ((r, f) in v ? v[r, f] : 0) }' "$3" | median
}

labels=()
while IFS="|" read -r label _; do labels+=("$label"); done <"$case_table"
report="$build/startup-results.txt"
row() { awk -v l="$1" -v a="$2" -v b="$3" -v c="$4" -v r="$5" -v s="$6" -v d="$7" \
  'BEGIN { printf "%-40s %9.1f %9.1f %9.1f %7.2f %7.2f\n", l, a / d, b / d, c / d, r, s }'; }
{
  echo "Whole-process start-up, median of $runs runs each, Xvfb at each screen size (24 bits), $(date -u +%F)"
  echo "Processor: $cpu ($(nproc) CPUs); load average before: $load_before, after: $load_after"
  echo "Game cases: ${cases[*]}"
  for label in "${labels[@]}"; do
    game="game:$label"
    echo
    printf '%-40s %9s %9s %9s %7s %7s\n' "game: $label" "game" "fair Qt" "minimal" "/fair" "/minimal"
    for entry in "${screens[@]}"; do
      zoom=${entry#*:} screen=${entry%:*} out="$work/results-${entry#*:}"
      row "first frame (ms), zoom $zoom on $screen" "$(value "$game" first_frame_ms "$out")" \
        "$(value fair first_frame_ms "$out")" "$(value minimal first_frame_ms "$out")" \
        "$(ratio "$game" fair first_frame_ms "$out")" "$(ratio "$game" minimal first_frame_ms "$out")" 1
      row "peak RSS at first frame (MB), zoom $zoom" "$(value "$game" frame_rss_kb "$out")" \
        "$(value fair frame_rss_kb "$out")" "$(value minimal frame_rss_kb "$out")" \
        "$(ratio "$game" fair frame_rss_kb "$out")" "$(ratio "$game" minimal frame_rss_kb "$out")" 1024
      row "peak RSS after 5 s (MB), zoom $zoom" "$(value "$game" peak_rss_kb "$out")" \
        "$(value fair peak_rss_kb "$out")" "$(value minimal peak_rss_kb "$out")" \
        "$(ratio "$game" fair peak_rss_kb "$out")" "$(ratio "$game" minimal peak_rss_kb "$out")" 1024
    done
    for entry in "${screens[@]}"; do
      early=$(failed "$game" "$work/results-${entry#*:}")
      [ "$early" -eq 0 ] || echo "zoom ${entry#*:}: $early of $runs runs ended early (left out; see startup-game-errors.txt)"
    done
    if [ "$label" != "${labels[0]}" ]; then
      for entry in "${screens[@]}"; do
        out="$work/results-${entry#*:}"
        awk -v l="$label" -v p="${labels[0]}" -v z="${entry#*:}" \
          -v f="$(ratio "$game" "game:${labels[0]}" first_frame_ms "$out")" \
          -v n="$(ratio "$game" "game:${labels[0]}" frame_rss_kb "$out")" \
          -v m="$(ratio "$game" "game:${labels[0]}" peak_rss_kb "$out")" \
          'BEGIN { printf "%s against %s, zoom %s: first frame %.3f, peak RSS at first frame %.3f, after 5 s %.3f\n", l, p, z, f, n, m }'
      done
    fi
    echo "stages of the start (ms from the mark before; median)"
    printf '%-40s' ""; for entry in "${screens[@]}"; do printf ' %9s' "zoom ${entry#*:}"; done; echo
    for ((s = 0; s < ${#stages[@]}; s++)); do
      printf '%-40s' "${stage_names[$s]}"
      for entry in "${screens[@]}"; do
        printf ' %9.1f' "$(stage "$game" "$s" "$work/results-${entry#*:}")"
      done
      echo
    done
  done
  echo
  echo "ratio: the median of the ratios of each game run to the yardstick's run in the same round"
} | tee "$report"
cat "$work"/results-* >"$build/startup-runs.txt"
