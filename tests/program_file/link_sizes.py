#!/usr/bin/env python3
"""Where a program's bytes go: its PE sections, and the input pieces of a GNU ld link map summed by
library and by archive member, printed as Markdown. The size test reads link maps with it too.

Usage: link_sizes.py PROGRAM.exe LINK.map [COUNT]   (how many libraries and members to list, default 10)
"""
import collections
import os
import re
import sys

import pefile

# An input section line: " .name  0xADDRESS  0xSIZE  file"; a long name stands on a line of its own
# and the rest follows on the next one.
PIECE = re.compile(r"^ (\S+)?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ALONE = re.compile(r"^ (\.\S+)$")
# Output sections that do not become bytes of the file.
NOT_IN_FILE = (".bss", "/", ".debug")


def pieces(map_path):
    """(output section, input file, size) for every input section placed in the image."""
    output = None
    placing = False
    pending_name = None
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("Linker script and memory map"):
                placing = True
                continue
            if not placing:
                continue
            if line and not line.startswith(" "):
                output = line.split()[0]
                continue
            alone = NAME_ALONE.match(line)
            if alone:
                pending_name = alone.group(1)
                continue
            piece = PIECE.match(line)
            if piece and (piece.group(1) or pending_name):
                size = int(piece.group(2), 16)
                if size and output and not output.startswith(NOT_IN_FILE):
                    yield output, piece.group(3).strip(), size
            pending_name = None


# The objects that link-time optimisation makes of the program's own code, in temporary files.
OPTIMISED = "own code (link-time optimised)"


def owner(input_file):
    """('libstdc++.a', 'functexcept.o') for an archive member; the object twice for a loose object."""
    member = re.match(r"^(.*)\((.*)\)$", input_file)
    if member:
        return os.path.basename(member.group(1)), member.group(2)
    if re.search(r"\.ltrans\d*\.ltrans\.o$", input_file):
        return OPTIMISED, OPTIMISED
    return os.path.basename(input_file), os.path.basename(input_file)


def section_name(section):
    return section.Name.rstrip(b"\0").decode()


def main():
    program, map_path = sys.argv[1], sys.argv[2]
    shown = int(sys.argv[3]) if len(sys.argv) > 3 else 10

    pe = pefile.PE(program, fast_load=True)
    print(f"`{os.path.basename(program)}`: {os.path.getsize(program):,} bytes; sections in the file:", ", ".join(
        f"`{section_name(s)}` {s.SizeOfRawData:,}" for s in pe.sections if s.SizeOfRawData))

    by_library = collections.Counter()
    by_member = collections.Counter()
    for _, input_file, size in pieces(map_path):
        library, member = owner(input_file)
        by_library[library] += size
        by_member[member if member == library else f"{library}({member})"] += size
    for heading, counts in (("library or object", by_library), ("archive member or object", by_member)):
        print(f"\n| {heading} | bytes linked |\n|---|---|")
        for name, size in counts.most_common(shown):
            print(f"| `{name}` | {size:,} |")


if __name__ == "__main__":
    main()
