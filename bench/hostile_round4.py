#!/usr/bin/env python3
"""Writes the fourth round of hostile pictures into DIR:
wide.jpg           a 65500 x 510 baseline JPEG (libjpeg cannot reduce a side
                   under 512 pixels below 256, so it decodes at full size)
wide-progressive.jpg  the same, progressive and 4:2:0 (about 100 MB of
                   coefficients)
wide-padded.jpg    the same behind 60 MB of comment segments
icon-walk.ico      256 entries, each a PNG header whose first chunk jumps
                   into one shared 60 MB tail of empty chunks
clear-codes.gif    a 1 x 1 GIF whose data is 60 MB of LZW clear codes
gif-behind-comment.gif  a 2828 x 2828 GIF behind a 56 MB comment
idat-flood.png     a 1 x 1 PNG, its stream a byte a chunk, then 40 MB of
                   empty image data chunks
big.bmp            a 2828 x 2828 32-bit bitmap whose pixels start 32 MB in
                   (64 MB of file)
rle-runs.bmp       a 2828 x 2828 run-length coded bitmap of 60 MB of runs,
                   nearly all past their row's end
rle-jumps.bmp      the same size, 50 MB of jumps a pixel to the right
Usage: hostile_round4.py DIR"""
import os
import struct
import sys
import zlib

from PIL import Image

folder = sys.argv[1]
MB = 1 << 20


def path(name):
    return os.path.join(folder, name)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


# Wide JPEGs: Pillow writes the picture (ImageMagick's default policy
# refuses a side past 16,000); the padding is comment segments of 65,533
# bytes each after the start of image.
wide = Image.linear_gradient("L").resize((65500, 510)).convert("RGB")
wide.save(path("wide.jpg"), quality=85)
wide.save(path("wide-progressive.jpg"), quality=85, progressive=True, subsampling=2)
with open(path("wide.jpg"), "rb") as f:
    jpeg = f.read()
comment = b"\xff\xfe" + struct.pack(">H", 65535) + b"c" * 65533
with open(path("wide-padded.jpg"), "wb") as f:
    f.write(jpeg[:2] + comment * (60 * MB // len(comment)) + jpeg[2:])

# The icon walk.
count = 256
ihdr = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
own = len(ihdr) + 8
tail_at = 6 + 16 * count + own * count
with open(path("icon-walk.ico"), "wb") as f:
    f.write(struct.pack("<HHH", 0, 1, count))
    for i in range(count):
        f.write(struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 32, own, 6 + 16 * count + own * i))
    for i in range(count):
        at = 6 + 16 * count + own * i
        f.write(ihdr + struct.pack(">I", tail_at - (at + own)) + b"tEXt")
    f.write(b"\0\0\0\0abCd\0\0\0\0" * (60 * MB // 12))

# 60 MB of clear codes (3-bit codes 0b100: the bytes 24 49 92 hold eight).
with open(path("clear-codes.gif"), "wb") as f:
    f.write(b"GIF89a" + struct.pack("<HH", 1, 1) + b"\0\0\0")
    f.write(b"\x2c" + struct.pack("<HHHH", 0, 0, 1, 1) + b"\0\x02")
    block = b"\xff" + b"\x24\x49\x92" * 85
    f.write(block * (60 * MB // len(block)))
    f.write(b"\x01\x00\x00\x3b")

# A large GIF behind a comment: colour 0 everywhere, a clear code before
# every two pixels keeps the codes 3 bits wide (as the tests' GIFs).
side = 2828
pixels = side * side
pattern = bytearray()
held = count_bits = 0
for code in [4, 0, 0] * 8:  # 24 codes of 3 bits: 9 bytes for 16 pixels
    held |= code << count_bits
    count_bits += 3
    while count_bits >= 8:
        pattern.append(held & 0xFF)
        held >>= 8
        count_bits -= 8
data = bytes(pattern) * (pixels // 16) + b"\x05"  # then the end code
with open(path("gif-behind-comment.gif"), "wb") as f:
    f.write(b"GIF89a" + struct.pack("<HH", side, side) + b"\0\0\0")
    f.write(b"\x21\xfe" + (b"\xff" + b"c" * 255) * (56 * MB // 256) + b"\0")
    f.write(b"\x2c" + struct.pack("<HHHH", 0, 0, side, side) + b"\0\x02")
    for at in range(0, len(data), 255):
        piece = data[at:at + 255]
        f.write(bytes([len(piece)]) + piece)
    f.write(b"\0\x3b")

# The IDAT flood.
stream = zlib.compress(b"\0\0\0\0")
with open(path("idat-flood.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)))
    for byte in stream[:-1]:
        f.write(chunk(b"IDAT", bytes([byte])))
    f.write(chunk(b"IDAT", b"") * (40 * MB // 12))
    f.write(chunk(b"IDAT", stream[-1:]) + chunk(b"IEND", b""))

# A 64 MB bitmap: 32 MB of gap, then 2828 x 2828 pixels of 32 bits.
gap = 32 * MB
rows = side * 4 * side
with open(path("big.bmp"), "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", 14 + gap + rows, 0, 0, 14 + gap))
    f.write(struct.pack("<IiiHHIIiiII", 40, side, side, 1, 32, 0, rows, 0, 0, 0, 0))
    f.seek(14 + gap)
    f.write(b"\x80\x40\x20\x00" * (side * side))

# Run-length coded bitmaps of 2828 x 2828: each row 60 MB / 2828 of runs
# of 255 pixels, nearly all past the row's end; and jumps that move across
# and down the picture a pixel at a time.
table = b"".join(bytes([i, i, i, 0]) for i in range(256))
header = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 8, 1, 0, 0, 0, 256, 0)


def rle_bitmap(name, codes):
    with open(path(name), "wb") as f:
        offset = 14 + len(header) + len(table)
        f.write(b"BM" + struct.pack("<IHHI", offset + len(codes), 0, 0, offset) + header + table + codes)


runs = bytes([255, 7]) * (60 * MB // 2 // side)
rle_bitmap("rle-runs.bmp", (runs + b"\0\0") * side + b"\0\1")
rle_bitmap("rle-jumps.bmp", b"\0\2\1\0" * (50 * MB // 4) + b"\0\2\0\xff" * (side // 255 + 1) + b"\0\1")
