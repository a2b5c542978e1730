"""Prints every pixel of a 32 x 32 icon as decoded by Pillow: one line a row,
RRGGBBAA words separated by spaces."""
import sys

from PIL import Image

with Image.open(sys.argv[1]) as icon:
    icon = icon.convert("RGBA")
    if icon.size != (32, 32):
        sys.exit(f"size {icon.size}")
    for y in range(32):
        print(" ".join("%02X%02X%02X%02X" % icon.getpixel((x, y)) for x in range(32)))
