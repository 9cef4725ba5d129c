#!/usr/bin/env python3
"""Writes the seeds of fuzz_translated_resources from built language libraries: each dialog template
and string block, after the kind byte (0 dialog, 1 string block) and a cut that keeps the whole
resource (0xFFFF).
Usage: extract_translated_corpus.py CORPUS_FOLDER LIBRARY..."""
import os
import struct
import sys

import pefile

KINDS = {5: (0, "dialog"), 6: (1, "strings")}


def main():
    folder, libraries = sys.argv[1], sys.argv[2:]
    os.makedirs(folder, exist_ok=True)
    for library in libraries:
        stem = os.path.splitext(os.path.basename(library))[0]
        pe = pefile.PE(library)
        for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
            if kind.id not in KINDS:
                continue
            kind_byte, kind_name = KINDS[kind.id]
            for name in kind.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    resource = pe.get_data(data.OffsetToData, data.Size)
                    path = os.path.join(folder, f"{stem}-{kind_name}-{name.id}")
                    with open(path, "wb") as file:
                        file.write(struct.pack("<BH", kind_byte, 0xFFFF) + resource)


main()
