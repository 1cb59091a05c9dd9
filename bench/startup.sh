#!/usr/bin/env bash
# Whole-process start-up of the game against a minimal Qt 6 Widgets program
# that shows one 512 x 320 palette image in a window of that size, measured
# the same way in the same run, in one Xvfb server per screen size: the game
# at zoom 1 on 1024 x 768, and at the zoom that fits (2 and 4) on 1920 x 1080
# and 3840 x 2160:
#   first frame: from just before the process starts to its first frame shown
#                (the title room for the game);
#   peak RSS:    the process's peak resident memory 5 seconds after its start.
# Each program runs RUNS times (default 9), alternating, after one warm-up
# run each. Printed and written to build/bench-startup/: the processor, the
# load, the medians of each program and the median of the ratios of the runs
# side by side (a game run and the minimal run right after it share the
# machine's load, so that ratio holds on a busy or a different machine).
# Results worth keeping go, dated, into docs/measurements/startup.md.
# Usage: bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-9}"
build=build/bench-startup

scripts/install-deps.sh build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVRELL_BUILD_TESTS=OFF -DVRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target vrell vrell-settings vrell_data >/dev/null
cmake -S bench/minimal_qt -B "$build/minimal_qt" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/minimal_qt" >/dev/null

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/vrell" "$work/saves" "$work/runtime"
chmod 700 "$work/runtime"
# The About window stays closed at start, so the first frame is the title's.
# Zoom 0 fits the screen.
"$build/bin/vrell-settings" --file "$work/config/vrell/vrell.conf" \
  --string Directory "$work/saves" --integer SplashScreen 0 --integer Zoom 0

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export GAME="$PWD/$build/bin/vrell" MINIMAL="$PWD/$build/minimal_qt/minimal_qt"
export TIMER="$PWD/$build/minimal_qt/launch_timer" RUNS="$runs"
screens=("1024x768:1" "1920x1080:2" "3840x2160:4")
for entry in "${screens[@]}"; do
  export OUT="$work/results-${entry#*:}"
  xvfb-run -a -s "-screen 0 ${entry%:*}x24" bash -c '
    set -euo pipefail
    for program in "$GAME" "$MINIMAL"; do "$TIMER" 5 "$program" >/dev/null; done
    for ((i = 0; i < RUNS; i++)); do
      for name in game minimal; do
        program=$GAME; [ "$name" = minimal ] && program=$MINIMAL
        "$TIMER" 5 "$program" | sed "s/^/$name /" >>"$OUT"
      done
    done'
done

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
values() { awk -v n="$1" -v k="$2" '$1 == n { split($2, p, "="); if (p[1] == k) print p[2] }' "$3"; }
value() { values "$@" | median; }
# The ratio of each game run to the minimal run after it, then their median.
ratio() { paste <(values game "$1" "$2") <(values minimal "$1" "$2") | awk '{ print $1 / $2 }' | median; }

report="$build/startup-results.txt"
{
  echo "Whole-process start-up, median of $runs runs each, Xvfb at each screen size (24 bits), $(date -u +%F)"
  echo "Processor: $cpu ($(nproc) CPUs); load average before: $load_before, after: $load_after"
  printf '%-40s %12s %12s %8s\n' "" "game" "minimal Qt" "ratio"
  for entry in "${screens[@]}"; do
    zoom=${entry#*:} screen=${entry%:*} out="$work/results-${entry#*:}"
    game_frame=$(value game first_frame_ms "$out"); minimal_frame=$(value minimal first_frame_ms "$out")
    game_rss=$(value game peak_rss_kb "$out"); minimal_rss=$(value minimal peak_rss_kb "$out")
    frame_ratio=$(ratio first_frame_ms "$out"); rss_ratio=$(ratio peak_rss_kb "$out")
    awk -v g="$game_frame" -v m="$minimal_frame" -v r="$frame_ratio" \
      -v l="first frame (ms), zoom $zoom on $screen" \
      'BEGIN { printf "%-40s %12.1f %12.1f %8.2f\n", l, g, m, r }'
    awk -v g="$game_rss" -v m="$minimal_rss" -v r="$rss_ratio" \
      -v l="peak RSS after 5 s (MB), zoom $zoom" \
      'BEGIN { printf "%-40s %12.1f %12.1f %8.2f\n", l, g / 1024, m / 1024, r }'
  done
  echo "ratio: the median of the ratios of each game run to the minimal run right after it"
} | tee "$report"
