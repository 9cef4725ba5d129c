#!/usr/bin/python3
"""Checks the hardening of a built program file: ASLR with the relocations it needs, DEP, and
imports only of system libraries that the loader takes from the system directory."""
import sys

import pefile

DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
RELOCS_STRIPPED = 0x0001
# hhctrl.ocx above all must never be imported: a planted copy beside the program would run first.
EXPECTED_IMPORTS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "gdi32.dll", "comctl32.dll"}


def main(path):
    image = pefile.PE(path)
    problems = []
    flags = image.OPTIONAL_HEADER.DllCharacteristics
    if not flags & DYNAMIC_BASE:
        problems.append("DYNAMIC_BASE (ASLR) is not set")
    if not flags & NX_COMPAT:
        problems.append("NX_COMPAT (DEP) is not set")
    relocations = image.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    if image.FILE_HEADER.Characteristics & RELOCS_STRIPPED or relocations.Size == 0:
        problems.append("no relocations, so the image cannot move")
    imports = {entry.dll.decode().lower() for entry in getattr(image, "DIRECTORY_ENTRY_IMPORT", [])}
    if not imports <= EXPECTED_IMPORTS:
        problems.append("unexpected imports: " + ", ".join(sorted(imports - EXPECTED_IMPORTS)))
    for problem in problems:
        print(f"{path}: {problem}")
    print(f"{path}: DllCharacteristics 0x{flags:04x}, imports {sorted(imports)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
