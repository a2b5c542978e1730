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
convert -size 6000x4000 -seed 3 plasma:fractal -depth 8 "$work/photo.ppm"
convert "$work/photo.ppm" -quality 90 "$work/photo.jpg"
convert "$work/photo.ppm" "$work/photo.png"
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

# Refusals: a PNG whose header claims 20000 x 20000 pixels and one claiming
# 65535 x 65535 with its data cut short; a 10000 x 10000 progressive CMYK
# JPEG of 100 scans (a few kilobytes claiming 800 MB of coefficients); a
# 16-bit 5000 x 5000 PNG and a GIF of 10 frames of 1500 x 1500 (opened: only
# the first frame is decoded). The figures to watch are time and peak memory,
# which must not grow with what a header claims.
python3 "$(dirname "$0")/../tests/support/png_claiming_size.py" "$work/claims-huge.png" 20000 20000
python3 "$(dirname "$0")/../tests/support/png_claiming_size.py" "$work/bomb.png" 65535 65535 cut
python3 "$(dirname "$0")/hostile_jpeg.py" "$work/cmyk-progressive.jpg" 10000 10000 4 100
convert -size 5000x5000 xc:'#FF8000' -depth 16 "PNG48:$work/deep.png"
convert -size 1500x1500 $(for i in $(seq 10); do echo "xc:#$(printf '%02X' $((i * 20)))4080"; done) "$work/frames.gif"
for f in claims-huge.png bomb.png cmyk-progressive.jpg deep.png frames.gif; do
  refused=$(time_ms "$build/bench/dotora_import_bench" import "$work/$f")
  mem=$(peak_kib "$build/bench/dotora_import_bench" import "$work/$f")
  echo "$f: answered in ${refused} ms; peak $((mem / 1024)) MiB"
done
