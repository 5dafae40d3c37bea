#!/usr/bin/env python3
"""Checks the toolbar's button pictures as they ship: the tile strips inside
Corvane.exe (bitmaps 120, 150, 221, 310, 367 and the "NETTOOLBAR" and
"TOOLBAR" strips that texts cut button pictures from). Reads the program's
resource directory itself, so it also covers the 32-bit build."""
import argparse
import struct
import sys

RT_BITMAP = 2
TILE_W, TILE_H = 40, 15
FACE_RGB = (192, 192, 192)  # the toolbar maps this colour to the button face

# What each tile of the toolbar's strips shows, from the left.
STRIPS = {
    367: ["BACK", "dollar", "TABLE", "CLAIM", "CHAT", "tools", "card pictures",
          "big deal", "MOVIE", "HELP"],
    221: ["BACK", "floppy", "TABLE", "REDEAL", "CONV.", "UNDO", "CLAIM", "film",
          "< page", "page >", "CHAT", "arrow left", "arrow right", "arrow both",
          "tools", "card pictures", "big deal", "plug-in", "MOVIE", "HELP",
          "two cards", "robot"],
    310: ["BACK", "< hand", "hand >", "TABLE", "REDEAL", "CONV.", "UNDO", "CLAIM",
          "film", "< page", "page >", "CHAT", "arrow left", "arrow right",
          "arrow both", "tools", "card pictures", "big deal", "plug-in", "MOVIE",
          "HELP", "two cards", "robot"],
    150: ["floppy", "BACK", "score sheet", "door", "< hand", "hand >", "|< card",
          "< card", "card >", "card >|", "pencil", "CLAIM", "tools",
          "card pictures", "played cards", "big deal", "robot", "printer", "CHAT",
          "MOVIE", "HELP!", "HELP"],
    120: ["floppy", "BACK", "closed book", "< book", "book >", "numbered page",
          "|< open book", "open book >|", "< page", "stop", "page >", "film",
          "score sheet", "door", "pencil", "CLAIM", "tools", "card pictures",
          "big deal", "played cards", "loudspeaker", "robot", "printer", "CHAT",
          "MOVIE", "HELP!", "HELP"],
}
NAVIGATION = {"< page", "page >", "arrow left", "arrow right", "arrow both",
              "< hand", "hand >", "|< card", "< card", "card >", "card >|",
              "< book", "book >", "numbered page", "|< open book", "open book >|", "stop"}
# Label colours: plate colour as (red, green, blue) high/low.
LABELS = {"BACK": "red", "HELP": "red", "HELP!": "yellow", "TABLE": "green",
          "CLAIM": "green", "REDEAL": "green", "CONV.": "green", "UNDO": "green",
          "MOVIE": "green"}
# Texts online take a table-set button's picture at (tile - 1) x 40.
NET_TEXT = STRIPS[221][1:]
# Texts offline take the n-th button of the viewer set at n x 40: its strip-120
# tiles in button order offline (back .. print, help); online the set also has
# chat and movie before help, which put movie at 20 and help at 21.
VIEWER_OFFLINE_TILES = [0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 22, 26]
TEXT = {n: STRIPS[120][tile] for n, tile in enumerate(VIEWER_OFFLINE_TILES)}
TEXT.update({20: "MOVIE", 21: "HELP"})


class PE:
    """Just enough of a PE file to reach its resources."""

    def __init__(self, data):
        self.d = data
        pe = self.u32(0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        nsect, opt_size = self.u16(pe + 6), self.u16(pe + 20)
        opt = pe + 24
        dirs = opt + (96 if self.u16(opt) == 0x10B else 112)
        self.rsrc_rva = self.u32(dirs + 2 * 8)
        self.sections = []
        for i in range(nsect):
            s = opt + opt_size + 40 * i
            vsize, va, rawsize, raw = struct.unpack_from("<IIII", data, s + 8)
            self.sections.append((va, max(vsize, rawsize), raw))
        self.rsrc = self.offset(self.rsrc_rva)

    def u16(self, off):
        return struct.unpack_from("<H", self.d, off)[0]

    def u32(self, off):
        return struct.unpack_from("<I", self.d, off)[0]

    def offset(self, rva):
        for va, size, raw in self.sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError(f"rva {rva:#x} outside every section")

    def entries(self, dir_off):
        named, ids = self.u16(self.rsrc + dir_off + 12), self.u16(self.rsrc + dir_off + 14)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", self.d, self.rsrc + dir_off + 16 + 8 * i)
            if name & 0x80000000:
                at = self.rsrc + (name & 0x7FFFFFFF)
                name = self.d[at + 2:at + 2 + 2 * self.u16(at)].decode("utf-16-le")
            yield name, target

    def bitmaps(self):
        """{id or name: the DIB (info header, palette, pixels)} of RT_BITMAP."""
        out = {}
        for rtype, t in self.entries(0):
            if rtype != RT_BITMAP:
                continue
            for name, n in self.entries(t & 0x7FFFFFFF):
                _, lang = next(self.entries(n & 0x7FFFFFFF))
                rva, size = struct.unpack_from("<II", self.d, self.rsrc + lang)
                start = self.offset(rva)
                out[name] = self.d[start:start + size]
        return out


def dib_header(dib):
    """(width, height, bits per pixel) of a DIB."""
    _, w, h, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    return w, abs(h), bits


def dib4_rows(dib):
    """The rows of RGB of a 4-bit DIB, or None when its pixels run short."""
    size, w, h = struct.unpack_from("<Iii", dib, 0)
    palette = [tuple(dib[size + 4 * i:size + 4 * i + 3][::-1]) for i in range(16)]
    stride = ((w + 1) // 2 + 3) & ~3
    pixels = size + 64
    if len(dib) < pixels + stride * abs(h):
        return None
    rows = []
    for y in range(abs(h)):
        src = y if h < 0 else abs(h) - 1 - y
        line = dib[pixels + src * stride:pixels + (src + 1) * stride]
        rows.append([palette[(line[x // 2] >> 4) if x % 2 == 0 else (line[x // 2] & 15)]
                     for x in range(w)])
    return rows


def crop(t):
    """The picture without the face around it: a picture only moved inside
    its tile is the same picture to the eye."""
    ys = [y for y, r in enumerate(t) if any(c != FACE_RGB for c in r)]
    xs = [x for x in range(len(t[0])) if any(r[x] != FACE_RGB for r in t)]
    if not ys:
        return ()
    return tuple(r[xs[0]:xs[-1] + 1] for r in t[ys[0]:ys[-1] + 1])


def tile(rows, i):
    return tuple(tuple(r[i * TILE_W:(i + 1) * TILE_W]) for r in rows)


def plate_colour(t):
    """The commonest colour that is not the face, white or black."""
    counts = {}
    for r in t:
        for c in r:
            if c not in (FACE_RGB, (255, 255, 255), (0, 0, 0)):
                counts[c] = counts.get(c, 0) + 1
    return max(counts, key=counts.get) if counts else None


def hue(c):
    r, g, b = c
    if r >= 128 and g >= 128 and b < 64:
        return "yellow"
    if r >= 128 and g < 64 and b < 64:
        return "red"
    if g >= 128 and r < 64 and b < 64:
        return "green"
    return "other"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    a = ap.parse_args()
    failures = []

    def expect(cond, what):
        if not cond:
            print("FAIL " + what)
            failures.append(what)
        return cond

    with open(a.exe, "rb") as f:
        bitmaps = PE(f.read()).bitmaps()

    # strip -> (tile count, meaning of tile i or None where any picture will do)
    wanted = {rid: (len(names), names) for rid, names in STRIPS.items()}
    wanted["NETTOOLBAR"] = (21, NET_TEXT)
    wanted["TOOLBAR"] = (23, [TEXT.get(n) for n in range(23)])
    widths = {"NETTOOLBAR": 840, "TOOLBAR": 928}
    seen = {}  # meaning -> (where, tile pixels)
    for rid, (count, names) in wanted.items():
        # Fault: a strip left out of the resource script, so its set's
        # buttons have no pictures.
        if not expect(rid in bitmaps, f"bitmap {rid} is in the program"):
            continue
        w, h, bits = dib_header(bitmaps[rid])
        # Fault: wrong tile count, height or colour depth (the toolbar cuts
        # tiles by the declared count and 40 x 15 steps).
        if not expect((w, h, bits) == (widths.get(rid, count * TILE_W), TILE_H, 4),
                      f"bitmap {rid} is {widths.get(rid, count * TILE_W)} x 15 at 4 bits"
                      f" (is {w} x {h} at {bits})"):
            continue
        rows = dib4_rows(bitmaps[rid])
        if not expect(rows is not None, f"bitmap {rid} holds all its pixels"):
            continue
        for i in range(count):
            t = tile(rows, i)
            where = f"{rid} tile {i}"
            # Fault: a picture missing (blank tile) or drawn on a background
            # the toolbar does not map to the button face.
            expect(any(c != FACE_RGB for r in t for c in r), f"{where} has a picture")
            expect(all(r[0] == FACE_RGB and r[-1] == FACE_RGB for r in t),
                   f"{where}: its edge columns are the light-grey face colour")
            name = names[i]
            if name is None:
                continue
            # Fault: a label in the wrong colour.
            if name in LABELS:
                c = plate_colour(t)
                expect(c is not None and hue(c) == LABELS[name],
                       f"{where}: the {name} label is {LABELS[name]} (is {c})")
            # Fault: tiles shifted or swapped in a strip, or a text strip out
            # of step with the buttons: one command's picture is the same
            # in every strip, different commands' pictures differ.
            if name in seen:
                expect(seen[name][1] == t, f"{where} shows the same {name} as {seen[name][0]}")
                continue
            for other, (owhere, ot) in seen.items():
                a, b = crop(t), crop(ot)
                differing = (TILE_W * TILE_H if len(a) != len(b) or (a and len(a[0]) != len(b[0])) else
                             sum(p != q for r, s in zip(a, b) for p, q in zip(r, s)))
                # Navigation pictures must differ at a glance, not by a pixel.
                need = 8 if name in NAVIGATION and other in NAVIGATION else 1
                expect(differing >= need,
                       f"{where} ({name}) differs from {owhere} ({other}) in"
                       f" {differing} pixels, wants {need}")
            seen[name] = (where, t)

    missing = set(n for names in STRIPS.values() for n in names) - set(seen)
    expect(not missing, f"every picture was seen (missing {sorted(missing)})")
    print(f"toolbar pictures: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
