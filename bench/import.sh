#!/usr/bin/env bash
# Times importing a generated 6000 x 4000 JPEG and PNG end to end (decode,
# stretch to 32 x 32, reduce to the palette) beside ImageMagick's
# `convert -resize 32x32! -colors 16` on the same files, and beside the
# reader's own reduced-scale decode. Reports times, ratios and peak memory.
# Usage: bench/import.sh [build-dir]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/make_import_files.sh" "$work"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_ms() {  # runs "$@" five times, prints the median wall time in ms
  for _ in 1 2 3 4 5; do
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true  # a refused picture exits 1
    e=$(date +%s%N)
    echo $(((e - s) / 1000000))
  done | median
}
peak_kib() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1; }
bare_ms=$(time_ms "$build/bench/dotora_import_bench" bare none)
bare_kib=$(peak_kib "$build/bench/dotora_import_bench" bare none)
echo "bare start: ${bare_ms} ms, peak $((bare_kib / 1024)) MiB"
for f in photo.jpg photo.png; do
  ours=$(time_ms "$build/bench/dotora_import_bench" import "$work/$f")
  decode=$(time_ms "$build/bench/dotora_import_bench" decode "$work/$f")
  magick=$(time_ms convert "$work/$f" -resize '32x32!' -colors 16 "$work/out.bmp")
  mem=$(peak_kib "$build/bench/dotora_import_bench" import "$work/$f")
  added=$((ours - bare_ms))
  echo "$f: import adds ${added} ms to the start (the reader's own scaled read $((decode - bare_ms)) ms," \
    "ratio $(awk "BEGIN{printf \"%.2f\", $added/($decode - $bare_ms)}")); convert ${magick} ms;" \
    "peak $((mem / 1024)) MiB, $(awk "BEGIN{printf \"%.2f\", $mem/$bare_kib}") x the bare start"
done

# The hostile set: time and peak memory must not grow with what a header
# claims; the promise is about a second and 100 MB above the bare start.
for f in $(grep -v '^#' "$(dirname "$0")/hostile_pictures.txt"); do
  refused=$(time_ms "$build/bench/dotora_import_bench" import "$work/$f")
  mem=$(peak_kib "$build/bench/dotora_import_bench" import "$work/$f")
  echo "$f: answered in ${refused} ms; peak $((mem / 1024)) MiB"
done
