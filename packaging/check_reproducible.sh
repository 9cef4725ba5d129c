#!/usr/bin/env bash
# Builds pelk a second time from a copy of the sources in another folder and checks that pelk.exe,
# the zip and the installer come out byte for byte the same as in the first build.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR SECOND_DIR SOURCE_DATE_EPOCH
set -euo pipefail
source_dir=$(realpath "$1") first=$(realpath "$2") second=$(realpath -m "$3")
export SOURCE_DATE_EPOCH=$4

rm -rf "$second"
mkdir -p "$second/src"
# The sources as they stand, without builds or history: the paths differ, the contents do not.
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$second/src" -xf -
cmake -S "$second/src" -B "$second/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$second/src/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$second/build" --target pelk_packages >/dev/null
cmake --build "$first" --target pelk_packages >/dev/null

status=0
for file in program/app/pelk.exe program/app/pelk.CHM packaging/pelk-1.0.0.1.zip packaging/pelk-1.0.0.1-setup.exe; do
    if cmp -s "$first/$file" "$second/build/$file"; then
        echo "same: $file ($(sha256sum <"$first/$file" | cut -c1-16))"
    else
        echo "DIFFERENT: $file" >&2
        cmp "$first/$file" "$second/build/$file" | head -3 >&2 || true
        status=1
    fi
done
[ "$status" -eq 0 ] && rm -rf "$second"
exit "$status"
