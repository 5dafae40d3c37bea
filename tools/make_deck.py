#!/usr/bin/env python3
"""Draws the client's two card decks, WDECK and DECK2, as 8-bit bitmaps.

Our own art on the decks' fixed grid: 71 x 96 cells, rows clubs, diamonds,
spades, hearts (and in WDECK a fifth row with an upright and a lying back),
columns for the ranks 2 to ace at the painter's uneven column lefts. Colour
index 118 is the only card white (the painter turns it yellow or grey for
marked and played cards); everything outside the cards is RGB(49, 156, 0).
The corner index fits the 14-pixel strip that a row of overlapping cards
shows; the middle of WDECK's faces is what big cards show.
Usage: make_deck.py OUTPUT_FOLDER [--png]   (--png also writes previews)
"""
import os
import struct
import sys
import zlib

CELL_W, CELL_H = 71, 96

# Palette indices.
BLACK, KEY, RED, BORDER, DARK_RED, GOLD, BLUE, NAVY, SKY, GREY = range(10)
YELLOW, WHITE, LIGHT_GREY = 116, 118, 121


def palette():
    pal = [((i * 3) // 4,) * 3 for i in range(256)]  # filler greys, none white
    fixed = {BLACK: (0, 0, 0), KEY: (49, 156, 0), RED: (208, 0, 0), BORDER: (70, 70, 70),
             DARK_RED: (128, 0, 0), GOLD: (224, 172, 32), BLUE: (36, 72, 176),
             NAVY: (16, 32, 104), SKY: (120, 150, 220), GREY: (150, 150, 150),
             YELLOW: (255, 255, 49), WHITE: (255, 255, 255), LIGHT_GREY: (192, 192, 192)}
    for i, c in fixed.items():
        pal[i] = c
    return pal


def card_x(rank):
    k = rank
    return 73 * k - 145 + (k > 3) + (k > 4) + (k > 6) + 2 * (k > 7)


def card_y(suit):
    return 98 * {1: 2, 2: 3, 3: 1, 4: 0, 0: 4}[suit] + 1


# Rank glyphs, 7 x 11, two-pixel strokes; "10" is drawn narrow.
GLYPHS = {
    "A": ["..###..", ".##.##.", "##...##", "##...##", "##...##", "#######",
          "#######", "##...##", "##...##", "##...##", "##...##"],
    "K": ["##...##", "##..##.", "##.##..", "####...", "###....", "###....",
          "####...", "##.##..", "##..##.", "##...##", "##...##"],
    "Q": [".#####.", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##", "##.####", "##..###", ".######", ".....##"],
    "J": ["..#####", "....##.", "....##.", "....##.", "....##.", "....##.",
          "....##.", "##..##.", "##..##.", "##..##.", ".####.."],
    "2": [".#####.", "##...##", ".....##", ".....##", "....##.", "...##..",
          "..##...", ".##....", "##.....", "##.....", "#######"],
    "3": [".#####.", "##...##", ".....##", ".....##", "..####.", ".....##",
          ".....##", ".....##", ".....##", "##...##", ".#####."],
    "4": ["....##.", "...###.", "..####.", ".##.##.", "##..##.", "##..##.",
          "#######", "#######", "....##.", "....##.", "....##."],
    "5": ["#######", "##.....", "##.....", "##.....", "######.", ".....##",
          ".....##", ".....##", ".....##", "##...##", ".#####."],
    "6": ["..####.", ".##....", "##.....", "##.....", "######.", "##...##",
          "##...##", "##...##", "##...##", "##...##", ".#####."],
    "7": ["#######", ".....##", ".....##", "....##.", "....##.", "...##..",
          "...##..", "..##...", "..##...", "..##...", "..##..."],
    "8": [".#####.", "##...##", "##...##", "##...##", ".#####.", "##...##",
          "##...##", "##...##", "##...##", "##...##", ".#####."],
    "9": [".#####.", "##...##", "##...##", "##...##", "##...##", ".######",
          ".....##", ".....##", ".....##", "....##.", ".####.."],
    "10": [".##..####.", "###.##..##", ".##.##..##", ".##.##..##", ".##.##..##",
           ".##.##..##", ".##.##..##", ".##.##..##", ".##.##..##", ".##.##..##",
           ".##..####."],
}
RANK_TEXT = {2: "2", 3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10",
             11: "J", 12: "Q", 13: "K", 14: "A"}


def in_circle(u, v, cu, cv, r):
    return (u - cu) ** 2 + (v - cv) ** 2 <= r * r


def heart(u, v):
    if in_circle(u, v, -0.48, -0.42, 0.52) or in_circle(u, v, 0.48, -0.42, 0.52):
        return True
    return -0.5 <= v <= 1.0 and abs(u) <= 0.98 * (1.0 - v) / 1.42


def diamond(u, v):
    return abs(u) + abs(v) <= 1.0


def stem(u, v):
    return 0.25 <= v <= 1.0 and abs(u) <= 0.07 + 0.38 * (v - 0.25) / 0.75


def spade(u, v):
    if stem(u, v):
        return True
    vb = (v + 1.0) / 1.6 * 2.0 - 1.0  # the body takes the top 80 per cent
    return vb <= 1.0 and heart(u, -vb)


def club(u, v):
    if stem(u, v):
        return True
    return (in_circle(u, v, 0.0, -0.55, 0.45) or in_circle(u, v, -0.53, 0.1, 0.45) or
            in_circle(u, v, 0.53, 0.1, 0.45) or in_circle(u, v, 0.0, -0.05, 0.22))


SHAPES = {1: spade, 2: heart, 3: diamond, 4: club}
SUIT_COLOUR = {1: BLACK, 2: RED, 3: RED, 4: BLACK}


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[KEY] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def shape(self, suit, cx, cy, w, h, turned=False, colour=None):
        """A suit sign w x h centred at (cx, cy), sampled 4 x 4 per pixel."""
        colour = SUIT_COLOUR[suit] if colour is None else colour
        fn = SHAPES[suit]
        x0, y0 = int(round(cx - w / 2)), int(round(cy - h / 2))
        for py in range(h):
            for px in range(w):
                hits = 0
                for sy in range(4):
                    for sx in range(4):
                        u = ((px + (sx + 0.5) / 4) / w) * 2 - 1
                        v = ((py + (sy + 0.5) / 4) / h) * 2 - 1
                        if turned:
                            u, v = -u, -v
                        hits += fn(u, v)
                if hits >= 7:
                    self.set(x0 + px, y0 + py, colour)

    def glyph(self, text, x, y, colour, scale=1, turned=False):
        rows = GLYPHS[text]
        gw, gh = len(rows[0]), len(rows)
        for gy, row in enumerate(rows):
            for gx, ch in enumerate(row):
                if ch != "#":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        if turned:
                            self.set(x + (gw - 1 - gx) * scale + sx, y + (gh - 1 - gy) * scale + sy, colour)
                        else:
                            self.set(x + gx * scale + sx, y + gy * scale + sy, colour)
        return gw * scale, gh * scale

    def card_blank(self, ox, oy, w, h, fill=WHITE):
        """A rounded card with a one-pixel border; corners stay transparent."""
        r = 5
        for y in range(h):
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                dy = max(r - y, y - (h - 1 - r), 0)
                d2 = dx * dx + dy * dy
                if d2 > r * r + 1:
                    continue
                edge = x == 0 or y == 0 or x == w - 1 or y == h - 1 or d2 > (r - 1) ** 2 + 1
                self.set(ox + x, oy + y, BORDER if edge else fill)


# Pip places (x from the card's left, y from its top) of the number cards.
L, M, R = 22, 35, 48


def pip_places(rank):
    corners = [(L, 19), (R, 19), (L, 77), (R, 77)]
    sides = [(L, 48), (R, 48)]
    four_rows = [(L, 19), (L, 38), (L, 58), (L, 77), (R, 19), (R, 38), (R, 58), (R, 77)]
    return {
        2: [(M, 19), (M, 77)],
        3: [(M, 19), (M, 48), (M, 77)],
        4: corners,
        5: corners + [(M, 48)],
        6: corners + sides,
        7: corners + sides + [(M, 33)],
        8: corners + sides + [(M, 33), (M, 63)],
        9: four_rows + [(M, 48)],
        10: four_rows + [(M, 28), (M, 68)],
    }[rank]


def draw_index(c, ox, oy, suit, rank, big_sign):
    """Rank and suit sign in the upper-left corner and, turned, lower-right."""
    text = RANK_TEXT[rank]
    colour = SUIT_COLOUR[suit]
    gx = ox + (2 if text == "10" else 3)
    c.glyph(text, gx, oy + 4, colour)
    sw, sh = (11, 13) if big_sign else (11, 12)
    c.shape(suit, ox + 7.5, oy + 16 + sh / 2 + 1, sw, sh, colour=colour)
    gw = len(GLYPHS[text][0])
    c.glyph(text, ox + CELL_W - (gx - ox) - gw, oy + CELL_H - 4 - 11, colour, turned=True)
    c.shape(suit, ox + CELL_W - 7.5, oy + CELL_H - 16 - sh / 2 - 1, sw, sh, turned=True, colour=colour)


def draw_pips(c, ox, oy, suit, rank):
    for x, y in pip_places(rank):
        c.shape(suit, ox + x, oy + y, 13, 14, turned=y > 48)


def draw_ace(c, ox, oy, suit, style):
    if suit == 1:
        c.shape(1, ox + 35.5, oy + 48, 34, 38)
        if style == "w":  # a small white heart of ornament in the ace of spades
            c.shape(2, ox + 35.5, oy + 43, 8, 8, colour=WHITE)
    else:
        c.shape(suit, ox + 35.5, oy + 48, 28, 30)


def draw_court(c, ox, oy, suit, rank, style):
    """A framed panel: the big letter and the suit sign, mirrored below."""
    x0, y0, x1, y1 = ox + 13, oy + 9, ox + 58, oy + 87
    frame = GOLD
    inner = RED if SUIT_COLOUR[suit] == RED else (NAVY if style == "w" else BLUE)
    for x in range(x0, x1):
        c.set(x, y0, frame)
        c.set(x, y1 - 1, frame)
        c.set(x, y0 + 1, inner)
        c.set(x, y1 - 2, inner)
    for y in range(y0, y1):
        c.set(x0, y, frame)
        c.set(x1 - 1, y, frame)
        c.set(x0 + 1, y, inner)
        c.set(x1 - 2, y, inner)
    mid = (y0 + y1) // 2
    for x in range(x0 + 2, x1 - 2):  # a gold and coloured sash across the middle
        c.set(x, mid - 1, frame)
        c.set(x, mid, inner if (x // 3) % 2 else frame)
        c.set(x, mid + 1, frame)
    letter = RANK_TEXT[rank]
    colour = SUIT_COLOUR[suit]
    # Upper half: letter doubled at the left, suit sign beside it; lower half turned.
    c.glyph(letter, x0 + 5, y0 + 6, colour, scale=2)
    c.shape(suit, x1 - 12, y0 + 17, 14, 15, colour=colour)
    c.glyph(letter, x1 - 5 - 14, y1 - 6 - 22, colour, scale=2, turned=True)
    c.shape(suit, x0 + 12, y1 - 17, 14, 15, turned=True, colour=colour)
    # Crown points for the king, a coronet dot row for the queen, a feather for the jack.
    cx = (x0 + x1) // 2
    if rank == 13:
        for i in range(5):
            c.set(cx - 6 + 3 * i, mid - 4, frame)
            c.set(cx - 6 + 3 * i, mid - 3, frame)
            c.set(cx - 6 + 3 * i, mid + 3, frame)
            c.set(cx - 6 + 3 * i, mid + 4, frame)
    elif rank == 12:
        for i in range(4):
            c.set(cx - 5 + 3 * i, mid - 3, inner)
            c.set(cx - 5 + 3 * i, mid + 3, inner)


def draw_back(c, ox, oy, w, h, style):
    c.card_blank(ox, oy, w, h)
    dark, light = (NAVY, BLUE) if style == "w" else (DARK_RED, RED)
    for y in range(4, h - 4):
        for x in range(4, w - 4):
            if x in (4, w - 5) or y in (4, h - 5):
                c.set(ox + x, oy + y, dark)
                continue
            if x in (6, w - 7) or y in (6, h - 7):
                c.set(ox + x, oy + y, GOLD)
                continue
            if 6 < x < w - 7 and 6 < y < h - 7:
                lattice = (x + y) % 6 == 0 or (x - y) % 6 == 0
                c.set(ox + x, oy + y, WHITE if lattice else (dark if (x // 6 + y // 6) % 2 else light))


def draw_deck(style, height):
    c = Canvas(956, height)
    for suit in (1, 2, 3, 4):
        for rank in range(2, 15):
            ox, oy = card_x(rank), card_y(suit)
            c.card_blank(ox, oy, CELL_W, CELL_H)
            if rank <= 10:
                draw_pips(c, ox, oy, suit, rank)
            elif rank == 14:
                draw_ace(c, ox, oy, suit, style)
            else:
                draw_court(c, ox, oy, suit, rank, style)
            draw_index(c, ox, oy, suit, rank, big_sign=style == "2")
    if height > 393:
        draw_back(c, card_x(2), card_y(0), CELL_W, CELL_H, style)
        draw_back(c, card_x(3), card_y(0), CELL_H, CELL_W, style)
    return c


def write_bmp8(path, canvas, pal):
    w, h = canvas.w, canvas.h
    stride = (w + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytes(canvas.px[y])
        data += row + b"\0" * (stride - w)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in pal)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + data)


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\0" + bytes(row) for row in rgb_rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def preview(path, canvas, pal, scale=1):
    rows = []
    for y in range(canvas.h):
        row = bytearray()
        for x in range(canvas.w):
            row += bytes(pal[canvas.px[y][x]]) * scale
        rows.extend([row] * scale)
    write_png(path, canvas.w * scale, canvas.h * scale, rows)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pal = palette()
    for name, style, height in (("wdeck", "w", 489), ("deck2", "2", 393)):
        canvas = draw_deck(style, height)
        write_bmp8(os.path.join(out, name + ".bmp"), canvas, pal)
        if "--png" in sys.argv[2:]:
            preview(os.path.join(out, name + ".png"), canvas, pal)
            preview(os.path.join(out, name + "_x3.png"), canvas, pal, 3)


if __name__ == "__main__":
    main()
