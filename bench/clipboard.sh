#!/usr/bin/env bash
# The editor's memory when another program offers a picture on the
# clipboard that is far too large to paste (a PNG claiming 20000 x 20000
# pixels): starts the real program on a private Xvfb display, has xclip
# offer the picture, presses V and reports the editor's resident memory
# before and after the refusal.
# Usage: bench/clipboard.sh [build-dir]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
for n in $(seq 200 240); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  sleep 0.5
  xdpyinfo >/dev/null 2>&1 && break
done
HOME=$work "$build/dotora/dotora" >/dev/null 2>&1 &
editor=$!
pids+=($editor)
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$editor" --class dotora | head -n 1)
before=$(ps -o rss= -p "$editor")
python3 "$(dirname "$0")/../tests/support/png_claiming_size.py" "$work/huge.png" 20000 20000
xclip -selection clipboard -t image/png -i "$work/huge.png" 2>/dev/null &
pids+=($!)
sleep 0.5
xdotool windowactivate --sync "$wid" 2>/dev/null || true
start=$(date +%s%N)
xdotool key v
for _ in $(seq 100); do
  xdotool search --onlyvisible --pid "$editor" 2>/dev/null | grep -qv "^$wid\$" && break
  sleep 0.05
done
end=$(date +%s%N)
after=$(ps -o rss= -p "$editor")
echo "refused clipboard picture (20000 x 20000 claimed): message after $(((end - start) / 1000000)) ms;" \
  "resident memory $((before / 1024)) MiB before, $((after / 1024)) MiB after"
