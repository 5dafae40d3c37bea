#!/usr/bin/env python3
"""Corvane.exe as a file: a GUI program of the right word size that imports
system DLLs only (the runtime is linked in). Needs no Wine, so it also checks
the 32-bit product on machines that cannot run it."""
import argparse
import re
import subprocess
import sys

SYSTEM = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "gdi32.dll",
          "kernel32.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "shell32.dll",
          "user32.dll", "winmm.dll", "wininet.dll", "wintrust.dll", "wsock32.dll", "ws2_32.dll"}

p = argparse.ArgumentParser()
p.add_argument("--objdump", required=True)
p.add_argument("--arch", required=True)
p.add_argument("exe")
a = p.parse_args()
out = subprocess.run([a.objdump, "-p", a.exe], capture_output=True, text=True, check=True).stdout
errors = []
magic = "PE32+" if a.arch == "x86_64" else "PE32)"
if magic not in out:
    errors.append("not a %s image" % a.arch)
if not re.search(r"Subsystem\s+00000002", out):
    errors.append("not a Windows GUI program")
for dll in re.findall(r"DLL Name: (\S+)", out):
    if dll.lower() not in SYSTEM:
        errors.append("imports %s" % dll)
for e in errors:
    print("Corvane.exe:", e)
sys.exit(1 if errors else 0)
