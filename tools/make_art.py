#!/usr/bin/env python3
"""Draws the client's own start-up pictures (bitmaps and icons) into a folder.

Simple geometric art of our own, at the sizes the windows lay them out at:
24-bit bitmaps, 32-bit icons; the toolbar's 16-colour button strips come
from toolbar_art.py. Pure magenta (255, 0, 255) is the key colour of
the marker pictures that are drawn transparently.
Usage: make_art.py OUTPUT_FOLDER
"""
import os
import struct
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
import about_art  # noqa: E402
import toolbar_art  # noqa: E402

KEY = (255, 0, 255)


def write_bmp(path, width, height, pixel):
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_ico(path, size, pixel):
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b, a = pixel(x, y)
            xor += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    and_mask = b"\0" * (mask_row * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = info + xor + and_mask
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(head + entry + image)


def felt(x, y):
    n = (x * 7 + y * 13 + (x * y) % 5) % 9
    return (0, 100 + n * 3, 20 + n)


def banner(colour, stripe):
    def draw(x, y):
        if (x // 12 + y // 12) % 2 == 0 and stripe:
            return stripe
        return colour
    return draw


def disc(colour, size_w, size_h):
    cx, cy, rad = size_w / 2, size_h / 2, min(size_w, size_h) / 2 - 1

    def draw(x, y):
        if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= rad * rad:
            return colour
        return KEY
    return draw


def diamond(colour, w, h):
    def draw(x, y):
        if abs(x - w / 2) / (w / 2) + abs(y - h / 2) / (h / 2) <= 1.0:
            return colour
        return KEY
    return draw


def keyed(shape, key):
    """The shape with its key colour replaced by another (the table's markers)."""
    def draw(x, y):
        c = shape(x, y)
        return key if c == KEY else c
    return draw


def vulnerability(colour, label_dots):
    """A vulnerability plate: a bar with a row of dots standing for its word."""
    def draw(x, y):
        if 8 <= y < 22 and 10 <= x < 10 + label_dots * 12 and (x - 10) % 12 < 8:
            return (255, 255, 255)
        return colour
    return draw


def table_pictures(bmp):
    """The main window's bitmaps, at the sizes and key colours it lays out."""
    green, red = (0, 255, 0), (255, 0, 0)
    for suffix, dots in (("", 6), ("DU", 5), ("JP", 4), ("SW", 5), ("IT", 6)):
        bmp("DANGER" + suffix, 100, 30, vulnerability((200, 30, 30), dots))
        bmp("SAFE" + suffix, 100, 30, vulnerability((30, 140, 60), dots))
    bmp("DANGERGE", 110, 30, vulnerability((200, 30, 30), 7))
    bmp("SAFEGE", 110, 30, vulnerability((30, 140, 60), 7))
    bmp("NESSALY", 246, 103, banner((30, 60, 120), (40, 80, 150)))
    markers = [("TRANSFRIEND", 25, 22, green, (60, 180, 60)),
               ("TRANSENEMY", 25, 22, green, (200, 40, 40)),
               ("TRANSOPEN", 25, 25, green, (240, 240, 240)),
               ("TRANSLIN1", 25, 25, green, (60, 60, 200)),
               ("TRANSNO", 23, 22, green, (120, 120, 120)),
               ("TRANSZT", 25, 25, green, (200, 200, 60)),
               ("TRANSLOCK", 22, 24, red, (90, 90, 90)),
               ("TRANSZT2K", 25, 25, red, (220, 180, 40)),
               # The star is 25 x 22 like the level pictures beside it in a
               # name block; the lobby draws its top-left 23 x 20, where the
               # mark lies.
               ("TRANSSTAR", 25, 22, red, (250, 220, 0)),
               ("TRANSCFOLD", 25, 25, red, (150, 110, 40)),
               ("TRANSOFOLD", 25, 25, red, (200, 160, 80)),
               ("TRANSDOLLARR", 25, 25, red, (230, 190, 20)),
               ("TRANSDOLLARB", 25, 24, red, (40, 160, 40)),
               # A content page's colour scheme and price tag.
               ("TRANSTHEME", 25, 25, red, (180, 60, 200)),
               ("TRANSPRICE", 25, 25, red, (240, 120, 0))]
    for name, w, h, key, colour in markers:
        if name == "TRANSSTAR":
            inner = diamond(colour, 23, 20)
            shape = lambda x, y, inner=inner: inner(x, y) if x < 23 and y < 20 else KEY
        else:
            shape = diamond(colour, w, h) if "STAR" in name else disc(colour, w, h)
        bmp(name, w, h, keyed(shape, key))
    # The trainer's contents page: a gold diamond on deep green, its left
    # 304 x 304 shown beside the level buttons.
    gem = diamond((212, 175, 55), 220, 260)

    def trainer_page(x, y):
        if 42 <= x < 262 and 22 <= y < 282:
            c = gem(x - 42, y - 22)
            if c != KEY:
                return c
        shade = 40 + (y * 50) // 304
        return (10, shade, 30)
    bmp("ZTKING", 500, 304, trainer_page)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    bmp = lambda name, w, h, f: write_bmp(os.path.join(out, name.lower() + ".bmp"), w, h, f)
    bmp("FELT", 64, 64, felt)
    about_art.write_pictures(bmp)
    bmp("LOGINLOGO", 428, 164, banner((10, 90, 60), (20, 120, 80)))
    bmp("TOVO", 180, 120, keyed(disc((200, 200, 60), 180, 120), (255, 255, 255)))
    bmp("DIZORADIZEZ", 180, 120, keyed(diamond((90, 60, 160), 180, 120), (255, 255, 255)))
    bmp("ITALLOGO", 100, 40, banner((0, 140, 70), (200, 40, 40)))
    bmp("HOST", 25, 22, diamond((220, 60, 60), 25, 22))
    bmp("FRIEND", 25, 22, disc((60, 180, 60), 25, 22))
    bmp("ENEMY", 25, 22, disc((200, 40, 40), 25, 22))
    bmp("CONN_GOOD", 16, 16, disc((0, 200, 0), 16, 16))
    bmp("CONN_BAD", 16, 16, disc((220, 0, 0), 16, 16))
    bmp("CONN_MID", 16, 16, disc((230, 200, 0), 16, 16))
    bmp("SMALLTOVO", 20, 20, disc((200, 200, 60), 20, 20))
    bmp("SMALLTOVO1", 20, 20, disc((120, 120, 40), 20, 20))
    for i, letter in enumerate("123456789TJQKA"):
        shade = 60 + i * 13
        bmp("STAR" + letter, 25, 22, diamond((shade, shade // 2, 255 - shade), 25, 22))
    bmp("RESTRICT", 25, 22, disc((120, 120, 120), 25, 22))
    bmp("DOLLAR", 25, 26, disc((40, 160, 40), 25, 26))
    bmp("SMALLNEWS", 20, 20, banner((240, 240, 240), (40, 40, 200)))
    bmp("REALDOLLAR", 25, 26, disc((230, 190, 20), 25, 26))
    table_pictures(bmp)
    toolbar_art.write_strips(out)

    def icon(colour):
        def draw(x, y):
            inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 15 * 15
            return colour + (255,) if inside else (0, 0, 0, 0)
        return draw
    write_ico(os.path.join(out, "icon_main.ico"), 32, icon((20, 110, 40)))
    write_ico(os.path.join(out, "icon_score.ico"), 32, icon((30, 70, 160)))


if __name__ == "__main__":
    main()
