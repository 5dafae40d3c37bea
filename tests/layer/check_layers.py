#!/usr/bin/env python3
"""Fails when an #include crosses the program's layers:
  - a file of core/ includes a header of another folder (core/ is the
    base every subsystem calls; it includes only core/ headers and system
    or third-party ones, in angle brackets);
  - a file outside app/ and tests/ includes an app/ header (app/, the
    wiring layer, sits on top: nothing below it may call into it).
Prints one line per crossing and their count; exit status 1 when any.

usage: check_layers.py SOURCE_ROOT
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = (".c", ".cpp", ".h", ".hpp", ".inc", ".rc")
# Folders that hold no program code, or only build output.
SKIP = {"build", ".cache", ".git", "docs", "languages", "samples"}
# core/ files allowed to include another subsystem's header, with the reason.
# Keep it empty: pass the value in from app/ instead.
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


def crossings(root):
    found, excused = [], set()
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="latin-1") as f:
            included = INCLUDE.findall(f.read())
        in_app = path.startswith("app/")
        in_base = path.startswith("core/")
        for header in included:
            if "/" not in header:
                continue  # beside the file itself
            if in_base and not header.startswith("core/") and path in EXCEPTIONS:
                excused.add(path)
            elif in_base and not header.startswith("core/"):
                found.append('%s includes "%s": core/ includes only core/ headers' % (path, header))
            elif (header.startswith("app/") and not in_app
                  and not path.startswith("tests/")):
                found.append('%s includes "%s": only app/ and tests/ include the wiring layer'
                             % (path, header))
    return found, excused


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    found, excused = crossings(root)
    for path in sorted(set(EXCEPTIONS) - excused):
        found.append("%s: listed as an exception but includes only core/ headers" % path)
    for line in found:
        print(line)
    print("%d layer crossings" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
