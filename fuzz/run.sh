#!/usr/bin/env bash
# fuzz/run.sh HARNESS|all SECONDS [LIBFUZZER-OPTION...]
#
# Runs one libFuzzer harness (or each in turn) for SECONDS seconds and prints
# a summary line per harness: executions, executions per second, coverage
# and whether a fault was found.
#
# Needs the fuzz build first:  cmake --preset fuzz && cmake --build --preset fuzz
# FUZZ_BUILD names another build folder (default build/fuzz).
#
# Each harness keeps its growing corpus, its log and any crashing input
# (crash-*, leak-*, timeout-*, oom-*) in $FUZZ_BUILD/fuzz-work/HARNESS/. It
# starts from the committed seeds in fuzz/corpus/HARNESS/ and from the game
# data files of the build. A crashing input belongs, once fixed, in
# tests/data/bad/HARNESS/ (see fuzz/README.md).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD:-$here/../build/fuzz}
all="image_library saved_game room_script compiled_script picture_map"

usage() {
  echo "usage: fuzz/run.sh HARNESS|all SECONDS [LIBFUZZER-OPTION...]" >&2
  echo "harnesses: $all" >&2
  exit 2
}

[ $# -ge 2 ] || usage
case "$2" in '' | *[!0-9]*) usage ;; esac
seconds=$2
target=$1
shift 2
extra=("$@")
if [ "$target" = all ]; then
  harnesses=$all
else
  case " $all " in *" $target "*) harnesses=$target ;; *) usage ;; esac
fi

# The game's own files of the build are seeds too; they are too large or too
# changeable to commit. Not the image library: at 200 KB its mutants decode
# forty-odd pictures each, which cut the rate thirtyfold and reached fewer
# edges in the same time than the small generated libraries, which hold
# every band coding.
real_seeds() {
  case "$1" in
    room_script) echo "$build/bin/dat/qvb_init.txt" ;;
    compiled_script) echo "$build/bin/dat/qvb_init.dat" ;;
    picture_map) echo "$build/bin/dat/vrellmap.dat" ;;
  esac
}

status=0
for name in $harnesses; do
  exe=$build/bin/fuzz_$name
  if [ ! -x "$exe" ]; then
    echo "fuzz/run.sh: $exe is missing; build the fuzz preset first" >&2
    exit 2
  fi
  work=$build/fuzz-work/$name
  mkdir -p "$work/corpus" "$work/real" "$work/artifacts"
  for file in $(real_seeds "$name"); do
    [ -f "$file" ] && cp "$file" "$work/real/"
  done
  # A game harness touches up to 24,000 features an input. libFuzzer counts
  # each against its list of rare features, which holds every feature seen
  # fewer than the threshold's times; at the default of 255 that list stays
  # long and the counting took a quarter of a room script run. At 16 it
  # stays short; the coverage a minute reaches is the same.
  # The quicker an input runs, the more often libFuzzer mutates it: a room
  # script of two lines runs in a fraction of the time of a whole game's,
  # and reaches its faults as well (see the settings in fuzz/README.md).
  options=(-max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -print_final_stats=1
           -entropic_feature_frequency_threshold=16 -entropic_scale_per_exec_time=1
           -artifact_prefix="$work/artifacts/")
  [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
  options+=("${extra[@]}")
  log=$work/log.txt
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$exe" "${options[@]}" \
    "$work/corpus" "$here/corpus/$name" "$work/real" > "$log" 2>&1
  code=$?
  set -e
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(echo "$last" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$last" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
  corp=$(echo "$last" | sed -n 's/.*corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p')
  if [ $code -eq 0 ]; then
    result="no fault"
  else
    result="FAULT (exit $code), see $log and $work/artifacts/"
    status=1
    tail -n 60 "$log" >&2
  fi
  echo "$name: ${seconds}s, ${execs:-?} executions, ${speed:-?}/s, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}: $result"
done
exit $status
