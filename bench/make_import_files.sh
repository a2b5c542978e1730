#!/usr/bin/env bash
# Makes the import benchmarks' pictures in DIR: a 6000 x 4000 photo as JPEG
# and PNG, and the hostile set: a PNG whose header claims 20000 x 20000
# pixels and one claiming 65535 x 65535 with its data cut short; a 10000 x
# 10000 progressive CMYK JPEG of 100 scans (a few kilobytes claiming 800 MB
# of coefficients); a 16-bit 5000 x 5000 PNG, plain and interlaced; a GIF of
# 10 frames of 1500 x 1500 (opened: only the first frame is decoded); and
# the third round's files (bench/hostile_files.py): a JPEG with two frame
# headers, a PNG of 400 text chunks, an icon of 16,000 directory entries, a
# PNG followed by 20 GB of chunks (sparse), a 16-bit RGBA interlaced PNG of
# 10000 x 10000.
# Usage: bench/make_import_files.sh DIR
set -euo pipefail
work=${1:?usage: make_import_files.sh DIR}
here=$(dirname "$0")
convert -size 6000x4000 -seed 3 plasma:fractal -depth 8 "$work/photo.ppm"
convert "$work/photo.ppm" -quality 90 "$work/photo.jpg"
convert "$work/photo.ppm" "$work/photo.png"
rm -f "$work/photo.ppm"
python3 "$here/../tests/support/png_claiming_size.py" "$work/claims-huge.png" 20000 20000
python3 "$here/../tests/support/png_claiming_size.py" "$work/bomb.png" 65535 65535 cut
python3 "$here/hostile_jpeg.py" "$work/cmyk-progressive.jpg" 10000 10000 4 100
convert -size 5000x5000 xc:'#FF8000' -depth 16 "PNG48:$work/deep.png"
convert -size 5000x5000 xc:'#FF8000' -depth 16 -interlace PNG "PNG48:$work/deep-interlaced.png"
convert -size 1500x1500 $(for i in $(seq 10); do echo "xc:#$(printf '%02X' $((i * 20)))4080"; done) "$work/frames.gif"
python3 "$here/hostile_files.py" "$work"
/usr/bin/python3 "$here/hostile_round4.py" "$work"  # Debian's Python, with its Pillow
