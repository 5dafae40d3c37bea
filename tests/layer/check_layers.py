#!/usr/bin/env python3
"""Fails when an #include runs against the program's order of folders.

The folders stand in one order, bottom first (ORDER, the README's
architecture section says what each owns); a file may include headers of
its own folder and of folders below it, never of one above:
  - core/ is the base: it includes only core/ headers (and system or
    third-party ones, in angle brackets);
  - app/, the wiring layer, sits on top: only app/ and tests/ include it;
  - every other folder includes no folder above it, so no two folders
    include each other.
Prints one line per crossing and their count, then every pair of folders
that include each other (a circle between two folders); exit status 1 when
any crossing or any such pair.

usage: check_layers.py SOURCE_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = (".c", ".cpp", ".h", ".hpp", ".inc", ".rc")
# Folders that hold no program code, or only build output.
SKIP = {"build", ".cache", ".git", "docs", "languages", "samples"}
# Bottom first.
ORDER = ["core", "resources", "displaymode", "ddtable", "bidding", "settings", "paint/kit",
         "tourney/records", "movie", "table/rules", "trainer", "lobby/records", "tourney",
         "community", "lobby", "tourney/win", "movie/win", "table", "paint", "app"]
# Files allowed to include against the order, with the reason. Keep it
# empty: move the state down, or pass a callback in from app/.
EXCEPTIONS = {}


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIP:
            dirs[:] = []
            continue
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def layer_of(path, rank):
    """The layer of a file or header: its folder, or its folder and
    subfolder where that pair stands in the order of its own (a folder's
    window-free rules below the folder itself, for example)."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] + "/" + parts[1] in rank:
        return parts[0] + "/" + parts[1]
    return parts[0]


def crossings(root):
    rank = {folder: i for i, folder in enumerate(ORDER)}
    found, excused = [], set()
    between = {}  # (folder, target) -> includes from folder into target
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="latin-1") as f:
            included = INCLUDE.findall(f.read())
        folder = layer_of(path, rank)
        for header in included:
            if "/" not in header:
                continue  # beside the file itself
            target = layer_of(header, rank)
            if target == folder or target not in rank:
                continue
            if folder == "tests":
                continue  # the tests reach every layer
            if folder not in rank:
                continue  # tools and stand-ins build apart
            between[(folder, target)] = between.get((folder, target), 0) + 1
            if rank[target] < rank[folder]:
                continue  # down the order
            if path in EXCEPTIONS:
                excused.add(path)
            elif folder == "core":
                found.append('%s includes "%s": core/ includes only core/ headers' % (path, header))
            elif target == "app":
                found.append('%s includes "%s": only app/ and tests/ include the wiring layer'
                             % (path, header))
            else:
                found.append('%s includes "%s": %s/ is below %s/' % (path, header, folder, target))
    mutual = sorted((a, b, n, between[(b, a)]) for (a, b), n in between.items()
                    if (b, a) in between and rank[a] < rank[b])
    return found, excused, mutual


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    found, excused, mutual = crossings(root)
    for path in sorted(set(EXCEPTIONS) - excused):
        found.append("%s: listed as an exception but includes nothing against the order" % path)
    for line in found:
        print(line)
    print("%d layer crossings" % len(found))
    for low, high, up, down in mutual:
        print("%s/ and %s/ include each other: %d includes up, %d down" % (low, high, up, down))
    print("%d %s of folders include each other"
          % (len(mutual), "pair" if len(mutual) == 1 else "pairs"))
    return 1 if found or mutual else 0


if __name__ == "__main__":
    sys.exit(main())
