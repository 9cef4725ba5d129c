#!/usr/bin/env python3
"""Checks that the release pelk.exe stays within 128 KB and that none of the run-time pieces cut from it
has come back into its link: winpthreads, libstdc++'s throw helpers with the string implementations
and std::random_device they drag in, printf's formatting engine, the name demangler.

Usage: check_size.py PROGRAM.exe LINK.map
"""
import os
import sys

import link_sizes

LIMIT = 128 * 1024
# (library, member); None for every member of the library.
ABSENT = [
    ("libpthread.a", None),
    ("libstdc++.a", "functexcept.o"),
    ("libstdc++.a", "cow-stdexcept.o"),
    ("libstdc++.a", "cow-string-inst.o"),
    ("libstdc++.a", "string-inst.o"),
    ("libstdc++.a", "random.o"),
    ("libstdc++.a", "cp-demangle.o"),
    ("libmingwex.a", "lib32_libmingwex_a-mingw_pformat.o"),
    ("libmingwex.a", "lib32_libmingwex_a-gdtoa.o"),
]


def main():
    program, map_path = sys.argv[1], sys.argv[2]
    failures = 0
    size = os.path.getsize(program)
    if size <= LIMIT:
        print(f"ok: {os.path.basename(program)} is {size} bytes, at most {LIMIT}")
    else:
        print(f"FAIL: {os.path.basename(program)} is {size} bytes, more than {LIMIT}")
        failures += 1

    linked = {link_sizes.owner(input_file) for _, input_file, _ in link_sizes.pieces(map_path)}
    for library, member in ABSENT:
        found = sorted(f"{lib}({mem})" for lib, mem in linked if lib == library and member in (None, mem))
        if found:
            print(f"FAIL: linked again: {', '.join(found)}")
            failures += 1
        else:
            print(f"ok: nothing of {library}{f'({member})' if member else ''}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
