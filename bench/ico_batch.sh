#!/usr/bin/env bash
# dotora-ico over a folder of photos beside ImageMagick (one `convert` per
# picture, and one `mogrify` over the folder) and Pillow: wall time,
# pictures a second and peak memory of each. The photos are generated: N
# (50 by default) 6000 x 4000 pictures, half JPEG and half PNG.
# Usage: bench/ico_batch.sh [build] [N]
set -euo pipefail
build=${1:-build}
count=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/ours" "$work/magick" "$work/mogrify" "$work/pillow"
convert -size 6000x4000 -seed 7 plasma:fractal -depth 8 "$work/base.ppm"
for i in $(seq "$count"); do
  if [ $((i % 2)) = 0 ]; then
    convert "$work/base.ppm" -roll "+$((i * 97))+$((i * 61))" -quality 90 "$work/in/photo$i.jpg"
  else
    convert "$work/base.ppm" -roll "+$((i * 97))+$((i * 61))" "$work/in/photo$i.png"
  fi
done
measure() {  # name command... : prints seconds, pictures a second, peak MiB
  local name=$1 start end kib
  shift
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 || true  # a refused picture exits 1
  kib=$(tail -n 1 "$work/peak")
  end=$(date +%s%N)
  awk -v n="$name" -v ms=$(((end - start) / 1000000)) -v c="$count" -v k="$kib" \
    'BEGIN { printf "%-28s %7.1f s  %6.2f pictures/s  peak %5d MiB\n", n, ms / 1000, c / (ms / 1000), k / 1024 }'
}
one_convert_each() { for f in "$work"/in/*; do convert "$f" -resize '32x32!' -colors 16 "$work/magick/$(basename "${f%.*}").ico"; done; }
pillow() {
  /usr/bin/python3 - "$work/in" "$work/pillow" <<'PY'
import os, sys
from PIL import Image
src, dst = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(src)):
    with Image.open(os.path.join(src, name)) as im:
        im.draft("RGB", (256, 256))
        small = im.convert("RGB").resize((32, 32)).quantize(16)
        small.save(os.path.join(dst, os.path.splitext(name)[0] + ".ico"), sizes=[(32, 32)])
PY
}
measure "dotora-ico" "$build/dotora/dotora-ico" -o "$work/ours" "$work"/in/*
measure "convert, one per picture" bash -c "$(declare -f one_convert_each); work=$work one_convert_each"
measure "mogrify over the folder" mogrify -path "$work/mogrify" -format ico -resize '32x32!' -colors 16 "$work"/in/*
measure "Pillow" bash -c "$(declare -f pillow); work=$work pillow"
for made in ours magick mogrify pillow; do echo "$made: $(find "$work/$made" -name '*.ico' | wc -l) of $count icons"; done
