#!/usr/bin/env python3
"""Checks the deliverable DLLs as files: the names they export and the DLLs
they import. Runs on the build machine with the cross objdump, so it also
covers the 32-bit build where 32-bit programs cannot run."""
import argparse
import re
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "gdi32.dll", "advapi32.dll"}


def pe_info(objdump, path):
    out = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    imports = {m.lower() for m in re.findall(r"^\s*DLL Name: (\S+)", out, re.M)}
    exports = set()
    in_names = False
    for line in out.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_names = True
            continue
        if in_names:
            m = re.match(r"\s*\[\s*\d+\]\s+(\S+)", line)
            if not m:
                break
            exports.add(m.group(1))
    return exports, imports


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--objdump", required=True)
    ap.add_argument("--arch", required=True)
    ap.add_argument("--dispamo", required=True)
    ap.add_argument("--quillet", required=True)
    ap.add_argument("--dds", required=True)
    a = ap.parse_args()
    i686 = a.arch == "i686"
    failures = []

    def expect(cond, what):
        print(("ok   " if cond else "FAIL ") + what)
        if not cond:
            failures.append(what)

    exports, imports = pe_info(a.objdump, a.dispamo)
    expect(exports == {"Dispamo"}, f"Dispamo.dll exports only 'Dispamo' (has {sorted(exports)})")
    expect(imports <= SYSTEM_DLLS, f"Dispamo.dll imports only system DLLs (has {sorted(imports)})")

    want = "_SolveBoardAll@20" if i686 else "SolveBoardAll"
    exports, imports = pe_info(a.objdump, a.quillet)
    expect(exports == {want}, f"Quillet.dll exports only '{want}' (has {sorted(exports)})")
    expect(imports <= SYSTEM_DLLS | {"dds.dll"} and "dds.dll" in imports,
           f"Quillet.dll imports dds.dll and system DLLs only (has {sorted(imports)})")

    exports, imports = pe_info(a.objdump, a.dds)
    expect("SolveBoard" in exports, "dds.dll exports SolveBoard")
    expect(imports <= SYSTEM_DLLS, f"dds.dll imports only system DLLs (has {sorted(imports)})")

    print(f"{3 * 2 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
