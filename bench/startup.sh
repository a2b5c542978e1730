#!/usr/bin/env bash
# Times start-up to the first painted window under Xvfb: dotora beside a
# bare Qt window of the same size, with and without one line of the same
# Japanese text, the three started in turn, RUNS times each; reports the
# medians and the editor's ratios to both. Measured twice: alone on the
# display (each start is its only client, so the server resets when it
# ends, as under xvfb-run), and with another client holding the display,
# as every desktop has.
# Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
once() {  # prints the milliseconds from the start to the line "painted" (not to the program's end), to a tenth
  local start end
  start=$(date +%s%N)
  end=$(DOTORA_EXIT_AFTER_FIRST_PAINT=1 "$@" 2>/dev/null | { grep -m1 -q painted; date +%s%N; cat >/dev/null; })
  echo "$(((end - start) / 1000000)).$(((end - start) / 100000 % 10))"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {  # what
  local bare=() text=() editor=()
  for _ in $(seq "$runs"); do
    bare+=("$(once "$build/bench/bare_window")")
    text+=("$(once "$build/bench/bare_window" text)")
    editor+=("$(once "$build/dotora/dotora")")
  done
  local b t e
  b=$(printf '%s\n' "${bare[@]}" | median)
  t=$(printf '%s\n' "${text[@]}" | median)
  e=$(printf '%s\n' "${editor[@]}" | median)
  echo "$1: bare Qt window ${b} ms, with a line of text ${t} ms, dotora ${e} ms;" \
    "ratios $(awk "BEGIN {printf \"%.2f\", $e / $t}") to the window with text," \
    "$(awk "BEGIN {printf \"%.2f\", $e / $b}") to the bare one (medians of $runs)"
}
measure "alone on the display"
xprop -root -spy >/dev/null 2>&1 &
holder=$!
trap 'kill $holder 2>/dev/null || true' EXIT
sleep 0.3
measure "with another client on the display"
