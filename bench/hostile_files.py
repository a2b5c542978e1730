#!/usr/bin/env python3
"""Writes the third round of hostile pictures into DIR:
two-frames.jpg     a progressive frame header claiming 8000 x 8000 in three
                   channels with its first scan, then the same header marked
                   baseline (a decoder sizes its memory by the first frame)
text-chunks.png    a 1 x 1 PNG with 400 zTXt chunks, each inflating to 7.9 MB
many-entries.ico   an icon directory of 16,000 entries all naming one 4 MB
                   run-length coded image
beside-data.png    a 1 x 1 PNG followed by 20 GB of valid ancillary chunks
                   (a sparse file: a few kilobytes on the disk)
deep-rgba-interlaced.png  a 16-bit RGBA interlaced PNG of 10000 x 10000
                   (800 MB of decoded rows, under 1 MB of file)
Usage: hostile_files.py DIR"""
import os
import struct
import sys
import zlib

folder = sys.argv[1]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, depth, colour, interlace, rows, extra_before=b""):
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))
    return out + extra_before + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


def write(name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# Two frame headers.
frame = struct.pack(">BHHB", 8, 8000, 8000, 3) + b"".join(bytes([c + 1, 0x11, 0]) for c in range(3))
scan = bytes([1, 1, 0, 0, 63, 0])
write("two-frames.jpg", b"\xff\xd8" + b"\xff\xc2" + struct.pack(">H", len(frame) + 2) + frame + b"\xff\xda" +
      struct.pack(">H", len(scan) + 2) + scan + b"\x12\x34\xff\x00\x56" * 1000 + b"\xff\xc0" +
      struct.pack(">H", len(frame) + 2) + frame + b"\xff\xd9")

# Text chunks.
pixel = zlib.compress(b"\0\0\0\0")
text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"\0" * 7_900_000, 9))
write("text-chunks.png", png(1, 1, 8, 2, 0, pixel, text * 400))

# Many directory entries naming one run-length image: 2000 x 1000 pixels of
# 8-bit RLE, a run of one pixel at a time (4 MB), then the end mark.
width, height = 2000, 1000
rle = (b"\x01\x05" * width + b"\x00\x00") * height + b"\x00\x01"
dib = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 8, 1, len(rle), 0, 0, 256, 0) + b"\x40" * 1024 + rle
count = 16000
offset = 6 + 16 * count
entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 8, len(dib), offset)
write("many-entries.ico", struct.pack("<HHH", 0, 1, count) + entry * count + dib)

# 20 GB of ancillary chunks beside a 1 x 1 picture, as holes in the file.
size = 1 << 30
crc = zlib.crc32(b"abCd")
zeros = b"\0" * (1 << 20)
for _ in range(size >> 20):
    crc = zlib.crc32(zeros, crc)
with open(os.path.join(folder, "beside-data.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)))
    for _ in range(20):
        f.write(struct.pack(">I", size) + b"abCd")
        f.seek(size, os.SEEK_CUR)
        f.write(struct.pack(">I", crc))
    f.write(chunk(b"IDAT", pixel) + chunk(b"IEND", b""))

# A deep interlaced picture: every pass's rows of zeros, compressed.
side = 10000
compressor = zlib.compressobj(9)
data = []
for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
    columns, rows = (side - x0 + dx - 1) // dx, (side - y0 + dy - 1) // dy
    row = b"\0" * (1 + columns * 8)
    for _ in range(rows):
        data.append(compressor.compress(row))
data.append(compressor.flush())
write("deep-rgba-interlaced.png", png(side, side, 16, 6, 1, b"".join(data)))
