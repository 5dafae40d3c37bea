"""The About box's and the splash's pictures: our own geometric art.

LOGO ("MOVOLA", 419 x 170): a night-blue plate with a fan of five cards;
its lower left stays dark and plain, where the About box writes its
version line in yellow. SERVICE ("VELMORA", 393 x 200): a card table
seen from above, four seats round it. SPLASH (794 x 519): the fan large on
felt, shown borderless when a book without its own picture opens.
"""

RED = (200, 30, 40)
BLACK = (20, 20, 30)
WHITE = (250, 250, 245)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill(self, left, top, right, bottom, inside, colour):
        """Colours every pixel of the box whose centre inside(x, y) accepts."""
        for y in range(max(0, int(top)), min(self.height, int(bottom) + 1)):
            row = self.rows[y]
            for x in range(max(0, int(left)), min(self.width, int(right) + 1)):
                if inside(x + 0.5, y + 0.5):
                    row[x] = colour

    def shade(self, top_colour, bottom_colour):
        """A vertical gradient over the whole picture."""
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            c = tuple(int(a + (b - a) * t) for a, b in zip(top_colour, bottom_colour))
            self.rows[y] = [c] * self.width

    def pixel(self, x, y):
        return self.rows[y][x]


def rounded(cx, cy, w, h, r, angle=0.0):
    """A rounded rectangle of size w x h centred on (cx, cy), turned by angle."""
    import math
    ca, sa = math.cos(angle), math.sin(angle)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca
        qx, qy = abs(u) - (w / 2 - r), abs(v) - (h / 2 - r)
        if qx <= 0 or qy <= 0:
            return abs(u) <= w / 2 and abs(v) <= h / 2
        return qx * qx + qy * qy <= r * r
    return inside


def suit_shape(suit, cx, cy, s):
    """A suit sign of size s centred on (cx, cy): 'S', 'H', 'D' or 'C'."""
    def heart(x, y):
        u, v = (x - cx) / s, (cy - y) / s + 0.1
        return (u * u + v * v - 0.25) ** 3 - u * u * v ** 3 * 1.2 <= 0

    def diamond(x, y):
        return abs(x - cx) / (0.42 * s) + abs(y - cy) / (0.55 * s) <= 1

    def stem(x, y):
        return abs(x - cx) <= 0.07 * s + (y - cy) * 0.25 and cy <= y <= cy + 0.5 * s

    def spade(x, y):
        u, v = (x - cx) / s, (y - cy) / s + 0.05
        return ((u * u + v * v - 0.25) ** 3 - u * u * v ** 3 * 1.2 <= 0) or stem(x, y)

    def club(x, y):
        r = 0.2 * s
        for ox, oy in ((0, -0.22), (-0.22, 0.08), (0.22, 0.08)):
            if (x - cx - ox * s) ** 2 + (y - cy - oy * s) ** 2 <= r * r:
                return True
        return stem(x, y)
    return {"S": spade, "H": heart, "D": diamond, "C": club}[suit]


def draw_suit(canvas, suit, cx, cy, s):
    colour = RED if suit in "HD" else BLACK
    canvas.fill(cx - s, cy - s, cx + s, cy + s, suit_shape(suit, cx, cy, s), colour)


def draw_fan(canvas, cx, cy, card_w, card_h, spread):
    """Five cards fanned from a pivot below (cx, cy), each with its suit sign."""
    import math
    suits = "CDSHH"
    for i, suit in enumerate(suits):
        angle = (i - 2) * spread
        # Each card turns round a point below the fan's centre.
        px, py = cx, cy + card_h * 0.9
        ccx = px + math.sin(angle) * card_h * 0.9
        ccy = py - math.cos(angle) * card_h * 0.9
        reach = (card_w + card_h) / 2 + 2
        canvas.fill(ccx - reach, ccy - reach, ccx + reach, ccy + reach,
                    rounded(ccx, ccy, card_w + 4, card_h + 4, card_w / 8 + 2, angle), (60, 60, 70))
        canvas.fill(ccx - reach, ccy - reach, ccx + reach, ccy + reach,
                    rounded(ccx, ccy, card_w, card_h, card_w / 8, angle), WHITE)
        # The sign sits in the card's upper left corner, the part a fan
        # leaves in sight; the top card shows a large one in its middle too.
        ox, oy = -card_w * 0.27, -card_h * 0.33
        sx = ccx + ox * math.cos(angle) - oy * math.sin(angle)
        sy = ccy + ox * math.sin(angle) + oy * math.cos(angle)
        draw_suit(canvas, suit, sx, sy, card_w * 0.2)
        if i == len(suits) - 1:
            draw_suit(canvas, "H", ccx, ccy, card_w * 0.42)


def logo():
    c = Canvas(419, 170, (0, 0, 0))
    c.shade((16, 32, 86), (8, 14, 44))
    # A thin gold rule framing the plate.
    gold = (200, 170, 60)
    for x in range(419):
        c.put(x, 2, gold)
        c.put(x, 167, gold)
    for y in range(2, 168):
        c.put(2, y, gold)
        c.put(416, y, gold)
    draw_fan(c, 300, 60, 46, 66, 0.26)
    # The four suits on light tiles in a row at the upper left; the
    # version line goes below them.
    for i, suit in enumerate("SHDC"):
        x = 40 + i * 44
        c.fill(x - 18, 40, x + 18, 76, rounded(x, 58, 36, 36, 7), WHITE)
        draw_suit(c, suit, x, 58, 13)
    return c


def service():
    c = Canvas(393, 200, (0, 0, 0))
    c.shade((110, 24, 36), (70, 12, 24))
    felt = (20, 110, 50)
    edge = (120, 80, 40)
    c.fill(96, 20, 296, 180, rounded(196, 100, 200, 160, 30), edge)
    c.fill(102, 26, 290, 174, rounded(196, 100, 188, 148, 26), felt)
    seat = (230, 200, 120)
    for sx, sy in ((196, 8), (196, 192), (84, 100), (308, 100)):
        c.fill(sx - 14, sy - 14, sx + 14, sy + 14,
               lambda x, y, sx=sx, sy=sy: (x - sx) ** 2 + (y - sy) ** 2 <= 12 * 12, seat)
    # The four suits in the middle of the table.
    for i, suit in enumerate("SHDC"):
        c.fill(150 + i * 31 - 13, 86, 150 + i * 31 + 13, 114,
               rounded(150 + i * 31, 100, 26, 28, 5), WHITE)
        draw_suit(c, suit, 150 + i * 31, 100, 10)
    return c


def splash():
    c = Canvas(794, 519, (0, 0, 0))
    c.shade((10, 90, 45), (4, 50, 24))
    # Fine felt grain.
    for y in range(0, 519, 3):
        for x in range((y * 7) % 5, 794, 5):
            r, g, b = c.rows[y][x]
            c.rows[y][x] = (r, min(255, g + 8), b)
    draw_fan(c, 397, 190, 120, 172, 0.24)
    for i, suit in enumerate("SHDC"):
        x = 397 - 105 + i * 70
        c.fill(x - 26, 429, x + 26, 481, rounded(x, 455, 52, 52, 9), WHITE)
        draw_suit(c, suit, x, 455, 18)
    return c


def write(bmp, name, canvas):
    bmp(name, canvas.width, canvas.height, canvas.pixel)


def write_pictures(bmp):
    write(bmp, "MOVOLA", logo())
    write(bmp, "VELMORA", service())
    write(bmp, "SPLASH", splash())
