#!/usr/bin/env python3
"""Writes the test bundle: a reproducible zip of the files a manifest names, each at its place in the
bundle, and the runner's list of test runs, whose programs and file arguments are named by their
place in the bundle.

Usage: make_test_bundle.py OUTPUT FOLDER_IN_ZIP SOURCE_DATE_EPOCH MANIFEST

The manifest's lines hold tab-separated fields:
  file   PATH  PLACE            a file of the bundle
  alias  PATH  PLACE            another path of a file already in the bundle
  run    NAME  SECONDS  PROGRAM [ARGUMENT...]
"""
import os
import sys

from make_zip import read, write_zip

LIST_NAME = "pelk-tests.list"
LIST_HEADER = (
    "# The test runs of pelk-tests.exe, one a line, in tab-separated fields: name, time limit in seconds,\n"
    "# program, its arguments. Paths are relative to this folder.\n"
)


class BundleError(Exception):
    pass


def read_manifest(path):
    places, runs = {}, []
    taken = {}
    with open(path, encoding="utf-8") as manifest:
        for line in manifest.read().splitlines():
            if not line:
                continue
            kind, *fields = line.split("\t")
            if kind in ("file", "alias") and len(fields) == 2:
                source, place = os.path.normpath(fields[0]), fields[1]
                if kind == "file":
                    if taken.get(place, source) != source:
                        raise BundleError(f"{taken[place]} and {source} would both be {place}")
                    taken[place] = source
                places[source] = place
            elif kind == "run" and len(fields) >= 3:
                runs.append(fields)
            else:
                raise BundleError(f"not a manifest line: {line!r}")
    return taken, places, runs


def place_of(argument, places, run):
    """An argument that names a file of the build becomes its place in the bundle."""
    if os.path.isabs(argument):
        source = os.path.normpath(argument)
        if source not in places:
            raise BundleError(f"the run {run} names {argument}, which is not in the bundle")
        return places[source].replace("/", "\\")
    if "=/" in argument:
        raise BundleError(f"the run {run} names a path of the build machine: {argument}")
    return argument


def test_list(runs, places):
    lines = [LIST_HEADER]
    for name, seconds, program, *arguments in runs:
        fields = [name, seconds, place_of(program, places, name)]
        fields += [place_of(argument, places, name) for argument in arguments]
        lines.append("\t".join(fields) + "\n")
    return "".join(lines).encode("utf-8")


def main(output, folder, epoch, manifest):
    files, places, runs = read_manifest(manifest)
    entries = [(f"{folder}/{LIST_NAME}", test_list(runs, places))]
    entries += [(f"{folder}/{place}", read(files[place])) for place in sorted(files)]
    write_zip(output, epoch, entries)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except BundleError as error:
        sys.exit(f"make_test_bundle.py: {error}")
