#!/usr/bin/env python3
"""Writes our sample training books: the book files BOOKS/<code>.BOK and,
per book, the folder HANDS/<code> with its chapter files (small movies of
our own and a problem file), its header picture and its glossary.

Usage: tools/make_books.py <samples folder>

The book file: the byte 222; the title (50), the book code (20) and the
header picture's name (50), each written with its NUL unless it fills its
width; the chapter count (one byte); per chapter its title (60) and file
name (20) the same way, a flag byte (value + 30) and the position and the
text step as "%i" text with every byte + 30, the NUL included.
"""
import os
import random
import struct
import sys

TITLE, CODE, PICTURE, CHAPTER_TITLE, CHAPTER_FILE = 50, 20, 50, 60, 20


def text_field(value, width):
    data = value.encode("latin-1")
    if len(data) > width or b"\0" in data:
        raise ValueError("%r does not fit a field of %d" % (value, width))
    return data if len(data) == width else data + b"\0"


def number_field(value):
    digits = b"%i" % value + b"\0"
    if len(digits) > 10:
        raise ValueError("%d does not fit a number field" % value)
    return bytes(b + 30 for b in digits)


def book_bytes(title, code, picture, chapters):
    """chapters: (title, file, flag, position, step) tuples."""
    if len(chapters) > 255:
        raise ValueError("a book holds at most 255 chapters")
    out = bytearray([222])
    out += text_field(title, TITLE) + text_field(code, CODE) + text_field(picture, PICTURE)
    out.append(len(chapters))
    for c_title, c_file, flag, position, step in chapters:
        out += text_field(c_title, CHAPTER_TITLE) + text_field(c_file, CHAPTER_FILE)
        out.append(flag + 30)
        out += number_field(position) + number_field(step)
    return bytes(out)


def bmp_bytes(width, height, pixel):
    """An uncompressed 8-bit colour-indexed picture; pixel(x, y) -> index."""
    palette = [(0x20, 0x50, 0x20), (0x30, 0x90, 0x30), (0xf0, 0xf0, 0xe0), (0xc0, 0x20, 0x20),
               (0x10, 0x10, 0x10), (0xe0, 0xc0, 0x40)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    row = (width + 3) // 4 * 4
    pixels = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        line = bytes(pixel(x, y) for x in range(width))
        pixels += line + b"\0" * (row - width)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return header + info + colours + bytes(pixels)


def header_picture(width, height, accent):
    def pixel(x, y):
        if y < 4 or y >= height - 4 or x < 4 or x >= width - 4:
            return 5
        if (x // 12 + y // 12) % 2 == 0:
            return 0
        return accent
    return bmp_bytes(width, height, pixel)


SUITS = "SHDC"
RANKS = "AKQJT98765432"


def deal_text(rng, dealer):
    cards = [s + r for s in SUITS for r in RANKS]
    rng.shuffle(cards)
    hands = []
    for h in range(4):
        held = cards[h * 13:(h + 1) * 13]
        text = ""
        for s in SUITS:
            text += s + "".join(r for r in RANKS if s + r in held)
        hands.append(text)
    return "%d%s" % (dealer, ",".join(hands))


def movie(rng, board, heading, notes, calls):
    """A short movie: a deal, its heading and one page per note, then the calls."""
    text = "pn|Ada,Bruno,Clara,Dev|st||md|%s|sv|o|ah|%s|pg||\n" % (deal_text(rng, (board - 1) % 4 + 1), heading)
    for note in notes:
        text += "nt|%s|pg||\n" % note
    for call in calls:
        text += "mb|%s|pg||\n" % call
    return text.encode("latin-1")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    samples = sys.argv[1]
    rng = random.Random(62)

    # Book 1: a short play course, three movie chapters.
    code = "PLAYBASE"
    folder = os.path.join(samples, "HANDS", code)
    chapters = [
        ("Counting your winners", "WINNERS.LIN",
         ["Before you play a card, count the tricks you can take at once.",
          "Add the tricks that a long suit will bring."], ["1N", "p", "3N", "p", "p", "p"]),
        ("The simple finesse", "FINESSE.LIN",
         ["Lead towards the card you hope will win.", "If the king sits in front of the queen, it is caught."],
         ["1S", "p", "2S", "p", "4S", "p", "p", "p"]),
        ("Drawing trumps", "TRUMPS.LIN",
         ["Draw the opponents' trumps before you cash your side winners."], ["1H", "p", "3H", "p", "4H", "p", "p", "p"]),
    ]
    rows = []
    for n, (title, name, notes, calls) in enumerate(chapters, 1):
        write(os.path.join(folder, name), movie(rng, n, title, notes, calls))
        rows.append((title, name, 1, 0, 0))
    write(os.path.join(folder, "HEADER.BMP"), header_picture(240, 80, 1))
    write(os.path.join(folder, "glossary.txt"),
          b"Glossary of the play course\r\n"
          b"\\FINESSE,FINESSES\\A play that hopes a missing honour sits in front of the card led towards.\\\r\n"
          b"\\TRUMP,TRUMPS\\The suit named in the contract; it beats every other suit.\\\r\n")
    write(os.path.join(samples, "BOOKS", code + ".BOK"), book_bytes("Play Basics", code, "HEADER.BMP", rows))

    # Book 2: bidding, with a section heading (a chapter without its own
    # entry) and a problem to play.
    code = "BIDSTART"
    folder = os.path.join(samples, "HANDS", code)
    write(os.path.join(folder, "OPENING.LIN"),
          movie(rng, 1, "Opening the bidding", ["Open with 12 points or more."], ["1C", "p", "1H", "p"]))
    write(os.path.join(folder, "SECTION.LIN"),
          movie(rng, 2, "Responses", ["The next chapters answer partner's opening."], ["1D", "p"]))
    write(os.path.join(folder, "RAISES.LIN"),
          movie(rng, 3, "Raising partner", ["With four-card support, raise."], ["1S", "p", "2S", "p"]))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "samples", "corvane_problem.P01"), "rb") as f:
        write(os.path.join(folder, "PLAYIT.P01"), f.read())
    write(os.path.join(folder, "HEADER.BMP"), header_picture(200, 64, 3))
    rows = [
        ("Opening the bidding", "OPENING.LIN", 1, 0, 0),
        ("", "SECTION.LIN", 1, 0, 0),
        ("Raising partner", "RAISES.LIN", 1, 0, 0),
        ("Play it yourself", "PLAYIT.P01", 1, 0, 0),
    ]
    write(os.path.join(samples, "BOOKS", code + ".BOK"), book_bytes("Bidding from the Start", code, "HEADER.BMP", rows))


if __name__ == "__main__":
    main()
