#!/usr/bin/env python3
"""Writes a PNG whose header claims WIDTH x HEIGHT pixels but whose data is
tiny: a picture too large to take, refused from its header.
Usage: png_claiming_size.py OUT WIDTH HEIGHT [cut]
With "cut", the pixel data stops after 8 bytes (a zlib stream cut short)."""
import struct
import sys
import zlib

out, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
cut = len(sys.argv) > 4 and sys.argv[4] == "cut"
ihdr = b"IHDR" + struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
idat = b"IDAT" + (b"x" * 8 if cut else zlib.compress(b"\0" * 1000))
png = b"\x89PNG\r\n\x1a\n"
for chunk in (ihdr, idat):
    png += struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
open(out, "wb").write(png)
