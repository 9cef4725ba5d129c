#!/usr/bin/env python3
"""Checks a compiled help file: every help context of the map header must lead to a topic stored in the file.

chmcmd drops a map entry it cannot read and still succeeds, and it may store a topic under a path
of the build machine; either leaves a context that opens nothing.
Usage: check_chm.py EXTRACT_CHMLIB CHM MAP_HEADER
(MAP_HEADER: the help project's map, lines "#define NAME NUMBER")
"""
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path


def context_map(extracted):
    """The help file's context map: context number -> topic name, from #IVB and #STRINGS."""
    ivb = (extracted / "#IVB").read_bytes()
    strings = (extracted / "#STRINGS").read_bytes()
    (length,) = struct.unpack_from("<I", ivb, 0)
    topics = {}
    for offset in range(4, 4 + length, 8):
        context, name_at = struct.unpack_from("<II", ivb, offset)
        end = strings.index(b"\0", name_at)
        topics[context] = strings[name_at:end].decode("utf-8")
    return topics


def map_contexts(header):
    """The help project's map: context name -> number."""
    definition = re.compile(r"#define\s+(\w+)\s+(\w+)\s*$")
    return {match[1]: int(match[2], 0) for match in map(definition.match, header.read_text().splitlines()) if match}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    extractor = sys.argv[1]
    chm = Path(sys.argv[2])
    wanted = map_contexts(Path(sys.argv[3]))
    if not wanted:
        sys.exit(f"{sys.argv[3]}: no help contexts")
    with tempfile.TemporaryDirectory() as folder:
        extracted = Path(folder)
        subprocess.run([extractor, str(chm), folder], check=True, stdout=subprocess.DEVNULL)
        if not (extracted / "#IVB").is_file() or not (extracted / "#STRINGS").is_file():
            sys.exit(f"{chm}: no context map (#IVB, #STRINGS)")
        topics = context_map(extracted)
        faults = []
        for name, context in wanted.items():
            topic = topics.get(context)
            if topic is None:
                faults.append(f"{name} (0x{context:X}) is not mapped")
            elif not topic.startswith("/") or not (extracted / topic[1:]).is_file():
                faults.append(f"{name} (0x{context:X}) leads to {topic!r}, which the file does not hold")
    for fault in faults:
        print(f"{chm}: {fault}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
