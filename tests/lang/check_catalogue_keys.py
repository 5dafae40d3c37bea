#!/usr/bin/env python3
"""Fails when the program's code names a catalogue key that the English
catalogue lacks. Keys are five characters: an upper-case letter, a letter or
digit, three digits ("AE011", "A0205", "C0303"). Every string literal of
that shape in the program's sources counts as a key, whether it is passed to
lang_text / lang_lookup / lang_format* directly or sits in a table of keys.

usage: check_catalogue_keys.py SOURCE_ROOT CATALOGUE
"""
import os
import re
import sys

KEY = re.compile(r'"([A-Z][A-Z0-9][0-9]{3})"')
# Program folders with code (tests and tools hold sample keys of their own).
SKIP = {"tests", "tools", "build", ".cache", ".git", "languages", "scripts", "cmake"}
# Literals of the key shape that are not catalogue keys.
NOT_KEYS = set()


def catalogue_keys(path):
    """The catalogue's keys, and those it holds more than once (the loader
    keeps the first, so a second text for a key is silently dead)."""
    keys, twice = set(), set()
    with open(path, "rb") as f:
        for raw in re.split(rb"\r|\n", f.read()):
            if raw[:1] in (b"#", b"%") or len(raw) <= 6 or raw[5:6] != b"\t":
                continue
            key = raw[:5].decode("latin-1")
            (twice if key in keys else keys).add(key)
    return keys, twice


def used_keys(root):
    found = {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIP:
            dirs[:] = []
            continue
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in files:
            if not name.endswith((".cpp", ".h", ".c", ".rc")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="latin-1") as f:
                for number, line in enumerate(f, 1):
                    for key in KEY.findall(line):
                        if key not in NOT_KEYS:
                            found.setdefault(key, f"{os.path.relpath(path, root)}:{number}")
    return found


def main():
    root, catalogue = sys.argv[1], sys.argv[2]
    have, twice = catalogue_keys(catalogue)
    used = used_keys(root)
    missing = sorted(k for k in used if k not in have)
    for key in missing:
        print(f"{used[key]}: key {key} is not in {catalogue}")
    for key in sorted(twice):
        print(f"{catalogue}: key {key} appears more than once")
    print(f"{len(used)} keys used, {len(have)} in the catalogue, {len(missing)} missing, "
          f"{len(twice)} repeated")
    return 1 if missing or twice else 0


if __name__ == "__main__":
    sys.exit(main())
