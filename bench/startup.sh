#!/usr/bin/env bash
# Times start-up to the first painted window, dotora beside a bare Qt window
# of the same size, under Xvfb, and reports the ratio.
# Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
measure() {  # prints the median milliseconds to "painted"
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    DOTORA_EXIT_AFTER_FIRST_PAINT=1 "$@" | grep -q painted
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
run() {
  bare=$(measure "$build/bench/bare_window")
  editor=$(measure "$build/dotora/dotora")
  echo "bare Qt window: ${bare} ms, dotora: ${editor} ms, ratio: $(awk "BEGIN {printf \"%.2f\", $editor / $bare}")"
}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
run
