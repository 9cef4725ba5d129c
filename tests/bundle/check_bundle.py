#!/usr/bin/env python3
"""Checks the test bundle on the build machine: one folder holding the runner, its list and every
program and file that a run of the list names; pelk.exe and pelk.CHM the same bytes as in the
release zip; every program with exactly one manifest, which runs it as the invoking user (without
one, Windows takes a program named like an installer for one and refuses to start it for a user
without administrator rights); no run naming a path of the build machine or a setting that only
Wine reads; and no bundled file with the build machine's folders compiled in.

Usage: check_bundle.py BUNDLE_ZIP RELEASE_ZIP MACHINE_FOLDER...
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

import pefile

WINE_ONLY = re.compile(r"LC_ALL|WINEDLLOVERRIDES|WINEPREFIX|wineprefix")
FILE_ARGUMENT = re.compile(r"\.(exe|dll|ocx|chm)$", re.IGNORECASE)
EXECUTION_LEVEL = "{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel"
SUPPORTED_OS = "{urn:schemas-microsoft-com:compatibility.v1}supportedOS"
# The versions from Windows 7 on, each of which treats a program that does not name it as one written
# for an earlier Windows: Windows 7 keeps such a program, started by Explorer, from making jobs of its
# own, and later versions report an earlier version to it. (Vista is what a program without the list
# is taken for.)
WINDOWS_VERSIONS = {
    "7": "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "8": "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "8.1": "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "10 and 11": "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}


def contents(archive):
    """Each file of a zip by its path below the zip's one top folder, and the top folders."""
    files, tops = {}, set()
    for name in archive.namelist():
        top, _, rest = name.partition("/")
        tops.add(top)
        files[rest] = archive.read(name)
    return files, tops


def manifests(program):
    """The manifests (resource type 24) of a program's bytes, each in every language it has."""
    image = pefile.PE(data=program, fast_load=True)
    image.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    found = []
    if not hasattr(image, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in image.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            continue
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                found.append(image.get_data(entry.OffsetToData, entry.Size))
    return found


def manifest_problem(program, names_windows_versions):
    """What keeps a program from starting as the invoking user on its own manifest, or from running
    as a program of the Windows versions it supports where it must name them; or None."""
    found = manifests(program)
    if len(found) != 1:
        return f"has {len(found)} manifests, not one"
    try:
        document = ElementTree.fromstring(found[0])
    except ElementTree.ParseError as error:
        return f"has a manifest that is no XML document ({error})"
    levels = [element.get("level") for element in document.iter(EXECUTION_LEVEL)]
    if levels != ["asInvoker"]:
        return f"asks for the execution levels {levels} in its manifest, not asInvoker alone"
    supported = {(element.get("Id") or "").lower() for element in document.iter(SUPPORTED_OS)}
    missing = [version for version, identity in WINDOWS_VERSIONS.items() if identity not in supported]
    if names_windows_versions and missing:
        return f"has a manifest that does not name Windows {', '.join(missing)} as supported"
    return None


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

    for place, data in sorted(bundle.items()):
        if place.lower().endswith(".exe"):
            problem = manifest_problem(data, names_windows_versions=place != "pelk.exe")
            if problem:
                problems.append(f"{place} {problem}")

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
