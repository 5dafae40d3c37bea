#!/usr/bin/env python3
"""Writes the program's sound-event files into a folder.

One short wave file per distinct event file name: PCM, 8 kHz, 8-bit mono,
a short tone of its own pitch (silence for the waiting loop, which plays
over and over). A file is rewritten only when its bytes differ, so a build
leaves unchanged files alone.
Usage: make_sounds.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys

RATE = 8000
# File name and tone in Hz (0: silence).
SOUNDS = [
    ("WELCOME", 660), ("WAITING", 0), ("MOUSEOVER", 1400), ("BUTTON", 1000),
    ("CHAT", 880), ("KILLCHAT", 500), ("PERMISSION", 740), ("ENTERROOM", 590),
    ("EXITROOM", 440), ("SITDOWN", 520), ("GAMESTART", 780), ("SHUFFLE", 300),
    ("MYTURN", 960), ("ALERT", 1200), ("EXPLAINCALL", 700), ("CARDPLAY", 350),
    ("UNDO", 400), ("FRIEND", 820), ("MESSAGE", 620),
]


def wave(tone, samples=400):
    data = bytearray()
    for i in range(samples):
        if tone:
            # A falling envelope keeps the click soft at both ends.
            level = 40 * (1 - i / samples) * math.sin(2 * math.pi * tone * i / RATE)
        else:
            level = 0
        data.append(128 + int(round(level)))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + bytes(data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, tone in SOUNDS:
        path = os.path.join(folder, name + ".wav")
        data = wave(tone)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
