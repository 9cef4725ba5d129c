#!/usr/bin/env python3
"""Writes a zip whose bytes depend only on the files' contents: fixed order, time and permissions.

Usage: make_zip.py OUTPUT FOLDER_IN_ZIP SOURCE_DATE_EPOCH NAME=FILE...
(each FILE goes into the folder under NAME)
"""
import sys
import time
import zipfile


def write_zip(output, epoch, entries):
    """Writes (name in the zip, contents) pairs in the order given."""
    # Zip times start in 1980 and have two-second steps.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name, contents in entries:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o100644 << 16
            info.create_system = 3
            archive.writestr(info, contents, compresslevel=9)


def read(path):
    with open(path, "rb") as source:
        return source.read()


def main(output, folder, epoch, entries):
    pairs = [entry.split("=", 1) for entry in entries]
    if any(len(pair) != 2 for pair in pairs):
        sys.exit(__doc__)
    write_zip(output, epoch, ((f"{folder}/{name}", read(path)) for name, path in pairs))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
