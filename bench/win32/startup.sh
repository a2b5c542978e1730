#!/usr/bin/env bash
# Start-up to first paint of dotora.exe under Wine beside a bare Win32
# window of the same size built the same way, with and without one line of
# the same Japanese text, in one run, the three started in turn; reports
# the medians, the ratios and the exe's size.
# Usage: bench/win32/startup.sh [build-windows/x86_64] [runs]
set -euo pipefail
build=$(realpath "${1:-build-windows/x86_64}")
runs=${2:-10}
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"; fi
wineboot -i >/dev/null 2>&1 || true
ms() {  # the milliseconds from the start to the line "painted" (not to the program's end)
  local s e
  s=$(date +%s%N)
  e=$(DOTORA_EXIT_AFTER_FIRST_PAINT=1 "$@" 2>/dev/null | { grep -m1 -q painted; date +%s%N; cat >/dev/null; })
  echo $(((e - s) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare=() text=() editor=()
for _ in $(seq "$runs"); do
  bare+=("$(ms wine "$build/bench/bare_window_win32.exe")")
  text+=("$(ms wine "$build/bench/bare_window_win32.exe" text)")
  editor+=("$(ms wine "$build/dotora/dotora.exe")")
done
b=$(printf '%s\n' "${bare[@]}" | median)
t=$(printf '%s\n' "${text[@]}" | median)
e=$(printf '%s\n' "${editor[@]}" | median)
echo "under Wine: bare Win32 window ${b} ms, with a line of text ${t} ms, dotora.exe ${e} ms;" \
  "ratios $(awk "BEGIN {printf \"%.2f\", $e / $t}") to the window with text," \
  "$(awk "BEGIN {printf \"%.2f\", $e / $b}") to the bare one (medians of $runs);" \
  "dotora.exe is $(du -k "$build/dotora/dotora.exe" | cut -f1) KiB"
