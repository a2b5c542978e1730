#!/usr/bin/env bash
# dotora-ico's CPU time beside the least the decoders must do
# (dotora_decoder_floor: every PNG row through libpng, every JPEG through
# libjpeg at 1/8), on photo-like pictures: 12 noisy 3000 x 2000 pictures,
# half PNG and half JPEG. And an interlaced 7000 x 7000 PNG beside the same
# picture plain. Medians of five runs; goals: the batch within 1.25 x the
# floor, the interlaced picture within 1.15 x the plain one.
# Usage: bench/decoder_floor.sh [build-dir]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos" "$work/out"
convert -size 3000x2000 -seed 3 xc: +noise Random -depth 8 "$work/noise.ppm"
for i in 1 2 3 4 5 6; do
  convert "$work/noise.ppm" -roll "+$((i * 97))+$((i * 61))" "$work/photos/noise$i.png"
  convert "$work/noise.ppm" -roll "+$((i * 89))+$((i * 53))" -quality 90 "$work/photos/shot$i.jpg"
done
convert -size 7000x7000 -seed 5 plasma:fractal -depth 8 "$work/big.ppm"
convert "$work/big.ppm" "$work/plain.png"
convert "$work/big.ppm" -interlace PNG "$work/interlaced.png"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
cpu_seconds() {  # median user + system seconds of five runs of "$@"
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" >/dev/null 2>&1 || true
    awk '{print $1 + $2}' "$work/time"
  done | median
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ours=$(cpu_seconds "$build/dotora/dotora-ico" --force -o "$work/out" "$work"/photos/*)
floor=$(cpu_seconds "$build/bench/dotora_decoder_floor" "$work"/photos/*)
echo "12 photos: dotora-ico ${ours} s of CPU, the decoders alone ${floor} s: $(ratio "$ours" "$floor") x (goal 1.25)"
plain=$(cpu_seconds "$build/dotora/dotora-ico" --force -o "$work/out" "$work/plain.png")
interlaced=$(cpu_seconds "$build/dotora/dotora-ico" --force -o "$work/out" "$work/interlaced.png")
plain_floor=$(cpu_seconds "$build/bench/dotora_decoder_floor" "$work/plain.png")
interlaced_floor=$(cpu_seconds "$build/bench/dotora_decoder_floor" "$work/interlaced.png")
echo "7000 x 7000 PNG: plain ${plain} s, interlaced ${interlaced} s: $(ratio "$interlaced" "$plain") x (goal 1.15);" \
  "libpng alone ${plain_floor} s and ${interlaced_floor} s"
