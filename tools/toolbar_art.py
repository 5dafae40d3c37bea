"""The toolbar's button pictures: five tile strips handed to the toolbar
(resources 120, 150, 221, 310, 367) and the two strips that texts cut button
pictures from ("NETTOOLBAR", "TOOLBAR").

Every strip is a row of 40 x 15 tiles, 4 bits per pixel in the standard
16-colour palette. Light grey is the background: the toolbar maps it to the
button face (and black, dark grey and white to the system's button colours).
Labels are coloured plates with white lettering, so a greyed button still
shows its word (the toolbar greys everything but the face and white).
Used by make_art.py; write_strips(folder) draws them all.
"""
import os
import struct

TILE_W, TILE_H = 40, 15

# The standard 16-colour palette, in its usual order.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
           (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
           (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
           (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DRED, DGREEN, OLIVE, NAVY, PURPLE, TEAL, FACE = range(8)
DGREY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)

# Lettering 7 pixels high for the labels.
FONT7 = {
    "A": [".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    "B": ["###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."],
    "C": [".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."],
    "D": ["###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."],
    "E": ["####", "#...", "#...", "###.", "#...", "#...", "####"],
    "G": [".##.", "#..#", "#...", "#.##", "#..#", "#..#", ".###"],
    "H": ["#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "K": ["#..#", "#..#", "#.#.", "##..", "#.#.", "#..#", "#..#"],
    "L": ["#...", "#...", "#...", "#...", "#...", "#...", "####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"],
    "O": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "P": ["###.", "#..#", "#..#", "###.", "#...", "#...", "#..."],
    "R": ["###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "V": ["#...#", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#.."],
    "o": ["....", "....", "....", ".##.", "#..#", "#..#", ".##."],
    "v": [".....", ".....", ".....", "#...#", "#...#", ".#.#.", "..#.."],
    "!": ["#", "#", "#", "#", "#", ".", "#"],
    ".": [".", ".", ".", ".", ".", ".", "#"],
}
# Small lettering 5 pixels high (played cards, card corners).
FONT5 = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "J": ["..#", "..#", "..#", "#.#", ".#."],
}


class Tile:
    def __init__(self):
        self.px = [[FACE] * TILE_W for _ in range(TILE_H)]

    def set(self, x, y, c):
        if 0 <= x < TILE_W and 0 <= y < TILE_H:
            self.px[y][x] = c

    def fill(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def frame(self, x, y, w, h, c):
        for xx in range(x, x + w):
            self.set(xx, y, c)
            self.set(xx, y + h - 1, c)
        for yy in range(y, y + h):
            self.set(x, yy, c)
            self.set(x + w - 1, yy, c)

    def pattern(self, x, y, rows, colours):
        """Draws ASCII art: each character maps to a colour, '.' is left alone."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.set(x + dx, y + dy, colours[ch])


def text_width(font, s):
    return sum(len(font[ch][0]) for ch in s) + len(s) - 1


def draw_text(t, font, s, x, y, c):
    for ch in s:
        t.pattern(x, y, font[ch], {"#": c})
        x += len(font[ch][0]) + 1


# Pictures: each draws into a fresh tile.

def label(word, plate, ink=WHITE):
    """A coloured plate with its word centred in it."""
    def draw(t):
        t.fill(2, 1, 36, 13, plate)
        for x, y in ((2, 1), (37, 1), (2, 13), (37, 13)):  # rounded corners
            t.set(x, y, FACE)
        draw_text(t, FONT7, word, 2 + (36 - text_width(FONT7, word)) // 2, 4, ink)
    return draw


def chat(t):
    """A speech bubble saying CHAT."""
    t.fill(4, 0, 32, 11, WHITE)
    t.frame(4, 0, 32, 11, BLACK)
    t.set(4, 0, FACE), t.set(35, 0, FACE), t.set(4, 10, FACE), t.set(35, 10, FACE)
    t.pattern(9, 10, ["#ww#", "#w#.", "##..", "#..."], {"#": BLACK, "w": WHITE})
    draw_text(t, FONT7, "CHAT", 20 - text_width(FONT7, "CHAT") // 2, 2, BLACK)


def page(t, x, y):
    """A sheet of text with a folded corner, 10 x 13."""
    t.pattern(x, y, [
        "#######...",
        "#.....##..",
        "#.....#.#.",
        "#.....####",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "##########"], {"#": BLACK})
    t.fill(x + 1, y + 1, 5, 3, WHITE)
    t.fill(x + 1, y + 4, 8, 8, WHITE)
    t.set(x + 7, y + 2, WHITE)
    for ly in (5, 7, 9):
        t.fill(x + 2, y + ly, 6, 1, DGREY)


def card(t, x, y, pip=RED):
    """A playing card, 9 x 13, with a heart."""
    t.fill(x, y, 9, 13, WHITE)
    t.frame(x, y, 9, 13, BLACK)
    t.pattern(x + 2, y + 4, [".#.#.", "#####", "#####", ".###.", "..#.."], {"#": pip})


def spade_ace(t, x, y):
    """The ace of spades, 11 x 13: the card style's sign."""
    t.fill(x, y, 11, 13, WHITE)
    t.frame(x, y, 11, 13, BLACK)
    draw_text(t, FONT5, "A", x + 2, y + 2, BLACK)
    t.pattern(x + 5, y + 5, ["..#..", ".###.", "#####", "#####", "..#..", ".###."],
              {"#": BLACK})


def hand(t, x, y):
    """A fanned hand of three cards, 15 x 13, each showing its corner pip."""
    for i, pip in enumerate((BLACK, RED, BLACK)):
        cx, cy = x + i * 4, y + 2 - i
        t.fill(cx, cy, 7, 11, WHITE)
        t.frame(cx, cy, 7, 11, BLACK)
        t.pattern(cx + 1, cy + 2, [".#.", "###", ".#."], {"#": pip})


def closed_book(t, x, y):
    """A closed book, 11 x 13: blue cover, white page edges, dark spine."""
    t.fill(x, y, 11, 13, BLUE)
    t.frame(x, y, 11, 13, BLACK)
    t.fill(x + 1, y + 1, 2, 11, NAVY)
    t.fill(x + 9, y + 2, 1, 10, WHITE)
    t.fill(x + 4, y + 3, 4, 2, YELLOW)


def open_book(t, x, y):
    """An open book, 17 x 11: two white pages with lines, spine in the middle."""
    t.pattern(x, y, [
        ".######...######.",
        "#......#.#......#",
        "#......#.#......#",
        "#......#.#......#",
        "#......#.#......#",
        "#......#.#......#",
        "#......#.#......#",
        "#......#.#......#",
        "#.....##.##.....#",
        "#####.#...#.#####",
        ".....#######....."], {"#": BLACK})
    for yy in range(1, 9):
        for xx in list(range(1, 7)) + list(range(10, 16)):
            if not (yy == 8 and xx in (6, 10)):
                t.set(x + xx, y + yy, WHITE)
    for ly in (2, 4, 6):
        t.fill(x + 2, y + ly, 4, 1, DGREY)
        t.fill(x + 11, y + ly, 4, 1, DGREY)


def numbered_page(t):
    """A page with a big 1: back to the very beginning of the movie."""
    t.fill(14, 1, 12, 13, WHITE)
    t.frame(14, 1, 12, 13, BLACK)
    t.pattern(17, 3, [
        "..##.",
        ".###.",
        "####.",
        "..##.",
        "..##.",
        "..##.",
        "..##.",
        "..##.",
        "#####"], {"#": BLACK})
    t.fill(23, 4, 1, 7, DGREY)


# The navigation marks: triangles 5 wide and 9 high, bars 2 wide.
def left_triangle(t, x, y):
    for i in range(5):
        t.fill(x + i, y + 4 - i, 1, 2 * i + 1, BLACK)


def right_triangle(t, x, y):
    for i in range(5):
        t.fill(x + 4 - i, y + 4 - i, 1, 2 * i + 1, BLACK)


OBJECTS = {  # name: (draw at x, y; width; height)
    "page": (page, 10, 13),
    "hand": (hand, 15, 13),
    "card": (card, 9, 13),
    "book": (closed_book, 11, 13),
    "open book": (open_book, 17, 11),
}


def step(direction, thing, bar=False):
    """A navigation picture: a triangle pointing the way and what it steps
    through; with the bar, to the first or the last one."""
    draw_thing, w, h = OBJECTS[thing]
    mark = 5 + (3 if bar else 0)
    total = mark + 3 + w
    x0 = (TILE_W - total) // 2
    ty = 3

    def draw(t):
        if direction == "left":
            if bar:
                t.fill(x0, ty, 2, 9, BLACK)
            left_triangle(t, x0 + mark - 5, ty)
            draw_thing(t, x0 + mark + 3, (TILE_H - h) // 2)
        else:
            draw_thing(t, x0, (TILE_H - h) // 2)
            right_triangle(t, x0 + w + 3, ty)
            if bar:
                t.fill(x0 + w + 3 + 6, ty, 2, 9, BLACK)
    return draw


def stop(t):
    """The black bar: stop the replay."""
    t.fill(16, 3, 9, 9, BLACK)


def arrow(left, right):
    """A horizontal arrow with a shaft, heads on the given ends."""
    def draw(t):
        x0, x1 = 10, 30
        t.fill(x0 + (4 if left else 0), 6, x1 - x0 - (4 if left else 0) - (4 if right else 0), 3, BLACK)
        for i in range(5):
            if left:
                t.fill(x0 + i, 7 - i, 1, 2 * i + 1, BLACK)
            if right:
                t.fill(x1 - 1 - i, 7 - i, 1, 2 * i + 1, BLACK)
    return draw


def floppy(t):
    t.pattern(13, 1, [
        "############.",
        "#..#wwwww#..#",
        "#..#wwwww#..#",
        "#..#ww..w#..#",
        "#..#wwwww#..#",
        "#...#####...#",
        "#...........#",
        "#.wwwwwwwww.#",
        "#.wwwwwwwww.#",
        "#.w.......w.#",
        "#.wwwwwwwww.#",
        "#.w.......w.#",
        "#############"], {"#": BLACK, "w": WHITE})
    for y in range(2, 13):
        for x in range(14, 25):
            if t.px[y][x] == FACE:
                t.set(x, y, NAVY)
    t.fill(19, 4, 2, 1, NAVY)  # the shutter's window
    for x in (16, 18, 20, 22):
        t.set(x, 10, DGREY)
        t.set(x, 12, DGREY)


def dollar(t):
    t.pattern(15, 0, [
        "....##....",
        "..######..",
        ".########.",
        "###.##.###",
        "###.##....",
        ".#######..",
        "..#######.",
        "....##.###",
        "###.##.###",
        ".########.",
        "..######..",
        "....##....",
        "....##...."], {"#": DGREEN})


def tools(t):
    """A wrench crossed with a screwdriver."""
    def near(px, py, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        k = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return ((px - ax - k * dx) ** 2 + (py - ay - k * dy) ** 2) ** 0.5

    def wrench(px, py):
        hx, hy = px - 24.0, py - 4.0
        head = hx * hx + hy * hy <= 3.7 ** 2
        jaw = hx >= -0.5 and hy <= 0.5 and abs(hx + hy) <= 1.5
        return (head and not jaw) or near(px, py, 14, 13, 22, 6) <= 1.2

    shape = {(px, py) for py in range(TILE_H) for px in range(TILE_W) if wrench(px, py)}
    for px, py in shape:
        inner = all((px + dx, py + dy) in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        t.set(px, py, DGREY if inner else BLACK)
    # The screwdriver: a thin steel blade from the top left, a red handle below right.
    for i in range(7):
        t.set(14 + i, 1 + i, BLACK)
    for i in range(4):
        t.fill(21 + i, 8 + i, 3, 2, RED)
    t.set(25, 13, RED)


def big_deal(t):
    """A green square beside a square split into four: the large deal."""
    t.fill(8, 2, 11, 11, DGREEN)
    t.frame(8, 2, 11, 11, BLACK)
    t.fill(22, 2, 11, 11, WHITE)
    t.frame(22, 2, 11, 11, BLACK)
    t.fill(27, 2, 1, 11, BLACK)
    t.fill(22, 7, 11, 1, BLACK)
    t.fill(23, 3, 4, 4, GREEN)
    t.fill(28, 8, 4, 4, GREEN)


def card_pictures(t):
    spade_ace(t, 14, 1)


def two_cards(t):
    spade_ace(t, 9, 1)
    card(t, 22, 1)


def played_cards(t):
    """A small sheet saying AKJ over AJ: the cards played so far."""
    t.fill(9, 1, 22, 13, WHITE)
    t.frame(9, 1, 22, 13, BLACK)
    t.pattern(11, 2, ["..#..", ".###.", "#####", "..#..", ".###."], {"#": BLACK})
    draw_text(t, FONT5, "AKJ", 18, 2, BLACK)
    t.pattern(11, 8, [".#.#.", "#####", ".###.", "..#.."], {"#": RED})
    draw_text(t, FONT5, "AJ", 18, 8, RED)


def film(t):
    t.fill(7, 1, 26, 13, BLACK)
    for x in range(8, 32, 3):
        t.fill(x, 2, 2, 1, WHITE)
        t.fill(x, 12, 2, 1, WHITE)
    for x in (9, 17, 25):
        t.fill(x, 4, 6, 7, CYAN)
        t.fill(x + 1, 8, 4, 3, DGREEN)


def score_sheet(t):
    t.fill(10, 1, 21, 13, WHITE)
    t.frame(10, 1, 21, 13, BLACK)
    t.fill(11, 2, 19, 2, BLUE)
    for x in (15, 20, 25):
        t.fill(x, 1, 1, 13, BLACK)
    for y in (4, 7, 10):
        t.fill(10, y, 21, 1, BLACK)


def door(t):
    """An open door into the other room."""
    t.frame(14, 0, 13, 15, BLACK)
    t.fill(15, 1, 11, 14, WHITE)
    t.pattern(15, 1, [
        "#.......",
        "##......",
        "#o#.....",
        "#oo#....",
        "#oo#....",
        "#oo#....",
        "#oo#....",
        "#oy#....",
        "#oo#....",
        "#oo#....",
        "#oo#....",
        "#o#.....",
        "##......",
        "#......."], {"#": BLACK, "o": OLIVE, "y": YELLOW})
    t.fill(20, 13, 6, 1, DGREY)  # the floor beyond


def pencil(t):
    t.pattern(10, 1, [
        "..................##.",
        ".................#rr#",
        "................#yyy#",
        "..............##yyy#.",
        "............##yyyy#..",
        "..........##yyyy##...",
        "........##yyyy##.....",
        "......##yyyy##.......",
        "....##yyyy##.........",
        "..#wwyyy##...........",
        ".#wwww##.............",
        "#bbw##...............",
        "##..................."], {"#": BLACK, "y": YELLOW, "r": RED, "w": WHITE, "b": BLACK})


def printer(t):
    t.pattern(11, 0, [
        "....##########....",
        "....#wwwwwwww#....",
        "....#w######w#....",
        "....#wwwwwwww#....",
        "....#w####www#....",
        ".################.",
        "#gggggggggggggggg#",
        "#gggggggggggggGGg#",
        "#gggggggggggggggg#",
        "#################.",
        "#d####wwwwww####d#",
        "#dddd#w####w#dddd#",
        "#dddd#wwwwww#dddd#",
        "##################"], {"#": BLACK, "w": WHITE, "g": DGREY, "G": GREEN,
                                "d": DGREY})


def speaker(t):
    t.pattern(11, 1, [
        "......##...........",
        ".....#b#.......#...",
        "....#bb#....#...#..",
        "#####bb#.#...#...#.",
        "#bbbbbb#..#..#...#.",
        "#bbbbbb#..#...#...#",
        "#bbbbbb#..#...#...#",
        "#bbbbbb#..#...#...#",
        "#bbbbbb#..#..#...#.",
        "#####bb#.#...#...#.",
        "....#bb#....#...#..",
        ".....#b#.......#...",
        "......##..........."], {"#": BLACK, "b": DGREY})


def robot_name(t):
    label("Tovo", NAVY)(t)


PICTURES = {
    "BACK": label("BACK", RED),
    "HELP": label("HELP", RED),
    "HELP!": label("HELP!", YELLOW, BLACK),
    "TABLE": label("TABLE", DGREEN),
    "CLAIM": label("CLAIM", DGREEN),
    "REDEAL": label("REDEAL", DGREEN),
    "CONV.": label("CONV.", DGREEN),
    "UNDO": label("UNDO", DGREEN),
    "MOVIE": label("MOVIE", DGREEN),
    "plug-in": label("PLUG", TEAL),
    "Tovo": robot_name,
    "CHAT": chat,
    "dollar": dollar,
    "floppy": floppy,
    "tools": tools,
    "card pictures": card_pictures,
    "two cards": two_cards,
    "big deal": big_deal,
    "played cards": played_cards,
    "film": film,
    "score sheet": score_sheet,
    "door": door,
    "pencil": pencil,
    "printer": printer,
    "loudspeaker": speaker,
    "closed book": lambda t: closed_book(t, 14, 1),
    "numbered page": numbered_page,
    "stop": stop,
    "arrow left": arrow(True, False),
    "arrow right": arrow(False, True),
    "arrow both": arrow(True, True),
    "< page": step("left", "page"),
    "page >": step("right", "page"),
    "< hand": step("left", "hand"),
    "hand >": step("right", "hand"),
    "|< card": step("left", "card", bar=True),
    "< card": step("left", "card"),
    "card >": step("right", "card"),
    "card >|": step("right", "card", bar=True),
    "< book": step("left", "book"),
    "book >": step("right", "book"),
    "|< open book": step("left", "open book", bar=True),
    "open book >|": step("right", "open book", bar=True),
}

# The toolbar's strips, tile by tile from the left.
STRIPS = {
    367: ["BACK", "dollar", "TABLE", "CLAIM", "CHAT", "tools", "card pictures",
          "big deal", "MOVIE", "HELP"],
    221: ["BACK", "floppy", "TABLE", "REDEAL", "CONV.", "UNDO", "CLAIM", "film",
          "< page", "page >", "CHAT", "arrow left", "arrow right", "arrow both",
          "tools", "card pictures", "big deal", "plug-in", "MOVIE", "HELP",
          "two cards", "Tovo"],
    310: ["BACK", "< hand", "hand >", "TABLE", "REDEAL", "CONV.", "UNDO", "CLAIM",
          "film", "< page", "page >", "CHAT", "arrow left", "arrow right",
          "arrow both", "tools", "card pictures", "big deal", "plug-in", "MOVIE",
          "HELP", "two cards", "Tovo"],
    150: ["floppy", "BACK", "score sheet", "door", "< hand", "hand >", "|< card",
          "< card", "card >", "card >|", "pencil", "CLAIM", "tools",
          "card pictures", "played cards", "big deal", "Tovo", "printer", "CHAT",
          "MOVIE", "HELP!", "HELP"],
    120: ["floppy", "BACK", "closed book", "< book", "book >", "numbered page",
          "|< open book", "open book >|", "< page", "stop", "page >", "film",
          "score sheet", "door", "pencil", "CLAIM", "tools", "card pictures",
          "big deal", "played cards", "loudspeaker", "Tovo", "printer", "CHAT",
          "MOVIE", "HELP!", "HELP"],
}

# Pictures inside texts. Online, a button's picture sits at (tile - 1) x 40 of
# the table set's strip, so "NETTOOLBAR" is that strip without its first tile.
# Offline, the n-th button of the viewer set sits at n x 40: its buttons in
# order (back, contents, chapters, movie start, start, end, step back, stop,
# step forward, problem text, score sheet, other room, options, card pictures,
# big deal, played cards, sound, print, help). Online that set also has chat
# and movie before help, so the last tiles carry movie and help once more.
NET_TEXT_STRIP = STRIPS[221][1:]
VIEWER_TILES = [0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 22, 26]
TEXT_STRIP = [STRIPS[120][i] for i in VIEWER_TILES] + ["MOVIE", "HELP", "HELP"]


def draw_strip(names, width=None):
    width = width or len(names) * TILE_W
    rows = [[FACE] * width for _ in range(TILE_H)]
    for i, name in enumerate(names):
        t = Tile()
        PICTURES[name](t)
        for y in range(TILE_H):
            rows[y][i * TILE_W:(i + 1) * TILE_W] = t.px[y]
    return rows


def write_bmp4(path, rows):
    height, width = len(rows), len(rows[0])
    row_size = ((width + 1) // 2 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):  # bottom-up rows
        packed = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            packed.append(hi << 4 | lo)
        packed += b"\0" * (row_size - len(packed))
        data += packed
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + data)


def write_strips(out):
    for rid, names in STRIPS.items():
        write_bmp4(os.path.join(out, f"strip{rid}.bmp"), draw_strip(names))
    write_bmp4(os.path.join(out, "nettoolbar.bmp"), draw_strip(NET_TEXT_STRIP, 840))
    write_bmp4(os.path.join(out, "toolbar.bmp"), draw_strip(TEXT_STRIP, 928))
