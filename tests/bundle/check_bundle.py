#!/usr/bin/env python3
"""Checks the test bundle on the build machine: one folder holding the runner, its list and every
program and file that a run of the list names; pelk.exe and pelk.CHM the same bytes as in the
release zip; no run naming a path of the build machine or a setting that only Wine reads; and no
bundled file with the build machine's folders compiled in.

Usage: check_bundle.py BUNDLE_ZIP RELEASE_ZIP MACHINE_FOLDER...
"""
import os
import re
import sys
import zipfile

WINE_ONLY = re.compile(r"LC_ALL|WINEDLLOVERRIDES|WINEPREFIX|wineprefix")
FILE_ARGUMENT = re.compile(r"\.(exe|dll|ocx|chm)$", re.IGNORECASE)


def contents(archive):
    """Each file of a zip by its path below the zip's one top folder, and the top folders."""
    files, tops = {}, set()
    for name in archive.namelist():
        top, _, rest = name.partition("/")
        tops.add(top)
        files[rest] = archive.read(name)
    return files, tops


def check(bundle_zip, release_zip, machine_folders):
    problems = []
    with zipfile.ZipFile(bundle_zip) as archive:
        bundle, tops = contents(archive)
    with zipfile.ZipFile(release_zip) as archive:
        release, _ = contents(archive)
    if len(tops) != 1:
        problems.append(f"the bundle has {len(tops)} top folders: {sorted(tops)}")

    for name in ("pelk-tests.exe", "pelk-tests.list"):
        if name not in bundle:
            problems.append(f"the bundle has no {name}")
    for name in ("pelk.exe", "pelk.CHM"):
        if bundle.get(name) != release.get(name) or name not in release:
            problems.append(f"{name} is not the one of the release zip")

    runs = [line for line in bundle.get("pelk-tests.list", b"").decode("utf-8").splitlines()
            if line and not line.startswith("#")]
    if not runs:
        problems.append("the list has no run")
    for line in runs:
        name, _, program, *arguments = line.split("\t") + ["", ""]
        for field in [program] + arguments:
            place = field.replace("\\", "/")
            if field.startswith("/") or "=/" in field or WINE_ONLY.search(field):
                problems.append(f"the run {name} names {field}")
            elif (field is program or FILE_ARGUMENT.search(field)) and place not in bundle:
                problems.append(f"the run {name} names {field}, which is not in the bundle")

    needles = [folder.encode(encoding) for folder in machine_folders for encoding in ("utf-8", "utf-16-le")]
    for place, data in sorted(bundle.items()):
        if any(needle in data for needle in needles):
            problems.append(f"{place} has a folder of the build machine compiled in")
    return problems


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    problems = check(sys.argv[1], sys.argv[2], sys.argv[3:])
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        sys.exit(1)
    print(f"{os.path.basename(sys.argv[1])}: the runner, its list and every file its runs name")


if __name__ == "__main__":
    main()
