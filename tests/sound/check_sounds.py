#!/usr/bin/env python3
"""Checks the sound-event files beside the program: every file the events
name is there and is a wave file the sound service can play (RIFF/WAVE,
PCM "fmt " chunk, a "data" chunk within the file).
Catches: a file missing from the build output, a name not matching the
event's (the program looks the files up by name), and a broken header.
Usage: check_sounds.py NETSOUNDS_FOLDER
"""
import os
import struct
import sys

NAMES = ["WELCOME", "WAITING", "MOUSEOVER", "BUTTON", "CHAT", "KILLCHAT",
         "PERMISSION", "ENTERROOM", "EXITROOM", "SITDOWN", "GAMESTART",
         "SHUFFLE", "MYTURN", "ALERT", "EXPLAINCALL", "CARDPLAY", "UNDO",
         "FRIEND", "MESSAGE"]


def problem(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return "missing (%s)" % e.strerror
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return "not a RIFF/WAVE file"
    if struct.unpack("<I", data[4:8])[0] != len(data) - 8:
        return "RIFF size does not match the file"
    at, chunks = 12, {}
    while at + 8 <= len(data):
        kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        if at + 8 + size > len(data):
            return "chunk %r runs past the end" % kind
        chunks[kind] = data[at + 8:at + 8 + size]
        at += 8 + size + (size & 1)
    fmt = chunks.get(b"fmt ")
    if not fmt or len(fmt) < 16 or struct.unpack("<H", fmt[:2])[0] != 1:
        return "no PCM format chunk"
    if not chunks.get(b"data"):
        return "no sound data"
    return None


def main():
    folder = sys.argv[1]
    failed = 0
    for name in NAMES:
        path = os.path.join(folder, name + ".wav")
        why = problem(path)
        if why:
            print("%s: %s" % (path, why))
            failed += 1
    print("%d of %d sound files fine" % (len(NAMES) - failed, len(NAMES)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
