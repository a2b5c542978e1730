#!/usr/bin/env python3
"""Writes into DIR small PNGs that carry an ancillary chunk of a kind one
libpng version knows and another does not, or of the wrong length: cICP,
cLLI and mDCV (known since libpng 1.6.45), gAMA, sRGB, pHYs and cHRM of a
wrong length, an Exif chunk of junk and a chunk of an unknown kind. A 8 x 8
picture of four colours each, so an icon shows whether it opened.
Usage: png_odd_chunks.py DIR"""
import os
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


rows = b""
for y in range(8):
    rows += b"\0" + b"".join(bytes([255 * (x >= 4), 255 * (y >= 4), 128]) for x in range(8))
header = chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
odd = {
    "odd-cicp": chunk(b"cICP", b"\x01\x0d"),  # 4 bytes in the standard
    "odd-clli": chunk(b"cLLI", b"\0\0\0"),  # 8
    "odd-mdcv": chunk(b"mDCV", b"\0" * 5),  # 24
    "odd-gama": chunk(b"gAMA", b""),  # 4
    "odd-srgb": chunk(b"sRGB", b"\0\0"),  # 1
    "odd-phys": chunk(b"pHYs", b"\0"),  # 9
    "odd-chrm": chunk(b"cHRM", b"\0" * 7),  # 32
    "odd-exif": chunk(b"eXIf", b"junk"),
    "odd-unknown": chunk(b"quUX", b"anything"),
}
for name, extra in odd.items():
    with open(os.path.join(sys.argv[1], name + ".png"), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + header + extra + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
