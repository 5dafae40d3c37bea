#!/usr/bin/env python3
"""Installs the country list and draws its flag pictures into a folder.

Copies SOURCE/countries.txt (lines "name|picture") into OUTPUT and draws
each named picture: simple striped or crossed designs of our own, 32 x 20
pixels, 16 colours, uncompressed (the form the flag loader takes).
Usage: make_flags.py SOURCE_FOLDER OUTPUT_FOLDER
"""
import os
import shutil
import struct
import sys

WIDTH, HEIGHT = 32, 20
# The 16 colours of the pictures' colour table (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, GREY, RED, LIME, YELLOW, BLUE, WHITE = 0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 15
SKY = 14


def bands(colours, vertical=False):
    def draw(x, y):
        n = len(colours)
        i = (x * n // WIDTH) if vertical else (y * n // HEIGHT)
        return colours[i]
    return draw


def cross(field, bar, centre_x=11):
    def draw(x, y):
        return bar if abs(x - centre_x) <= 2 or abs(y - HEIGHT // 2) <= 2 else field
    return draw


def disc(field, spot, radius=6):
    def draw(x, y):
        dx, dy = x - WIDTH // 2 + 0.5, y - HEIGHT // 2 + 0.5
        return spot if dx * dx + dy * dy <= radius * radius else field
    return draw


def corner(field, box, stripe=None):
    def draw(x, y):
        if x < 14 and y < 10:
            return box
        if stripe is not None and (y // 2) % 2 == 0:
            return stripe
        return field
    return draw


def diamond(field, inner):
    def draw(x, y):
        dx, dy = abs(x - WIDTH / 2 + 0.5), abs(y - HEIGHT / 2 + 0.5)
        return inner if dx / 14 + dy / 8 <= 1 else field
    return draw


def ring(field, mark):
    def draw(x, y):
        dx, dy = x - WIDTH // 2 + 0.5, y - HEIGHT // 2 + 0.5
        d = dx * dx + dy * dy
        return mark if 16 <= d <= 36 else field
    return draw


DESIGNS = {
    "argentina.bmp": bands([SKY, WHITE, SKY]),
    "australia.bmp": corner(NAVY, RED),
    "brazil.bmp": diamond(GREEN, YELLOW),
    "canada.bmp": bands([RED, WHITE, WHITE, RED], vertical=True),
    "china.bmp": corner(RED, YELLOW),
    "denmark.bmp": cross(RED, WHITE),
    "france.bmp": bands([BLUE, WHITE, RED], vertical=True),
    "germany.bmp": bands([BLACK, RED, YELLOW]),
    "italy.bmp": bands([GREEN, WHITE, RED], vertical=True),
    "japan.bmp": disc(WHITE, RED),
    "netherlands.bmp": bands([RED, WHITE, BLUE]),
    "norway.bmp": cross(RED, NAVY),
    "poland.bmp": bands([WHITE, RED]),
    "sweden.bmp": cross(BLUE, YELLOW),
    "uk.bmp": cross(NAVY, RED, centre_x=WIDTH // 2),
    "usa.bmp": corner(RED, NAVY, stripe=WHITE),
    "other.bmp": ring(GREY, WHITE),
}


def write_bmp4(path, draw):
    stride = ((WIDTH * 4 + 31) // 32) * 4
    pixels = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(0, WIDTH, 2):
            row.append(draw(x, y) << 4 | draw(x + 1, y))
        row += b"\0" * (stride - len(row))
        pixels += row
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + pixels)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shutil.copyfile(os.path.join(source, "countries.txt"), os.path.join(out, "countries.txt"))
    with open(os.path.join(source, "countries.txt"), encoding="latin-1") as f:
        names = [line.rstrip("\r\n").split("|", 1)[1] for line in f if "|" in line]
    for name in names:
        if name not in DESIGNS:
            sys.exit("make_flags.py: no design for %s" % name)
        write_bmp4(os.path.join(out, name), DESIGNS[name])


if __name__ == "__main__":
    main()
