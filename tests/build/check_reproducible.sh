#!/usr/bin/env bash
# Builds pelk a second time from a copy of the sources in another folder and checks that each given
# file of the first build (pelk.exe, its help, the packages) comes out byte for byte the same.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR SECOND_DIR SOURCE_DATE_EPOCH FILE...
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
source_dir=$(realpath "$1") first=$(realpath "$2") second=$(realpath -m "$3")
export SOURCE_DATE_EPOCH=$4
shift 4

rm -rf "$second"
mkdir -p "$second/src"
# The sources as they stand, without builds or history: the paths differ, the contents do not.
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$second/src" -xf -
(cd "$second/src" && cmake --preset windows-release -B "$second/build" -DPELK_BUILD_TESTS=OFF >/dev/null)
cmake --build "$second/build" --target pelk_packages >/dev/null
cmake --build "$first" --target pelk_packages >/dev/null

status=0
for file in "$@"; do
    relative=${file#"$first/"}
    if cmp -s "$file" "$second/build/$relative"; then
        echo "same: $relative ($(sha256sum <"$file" | cut -c1-16))"
    else
        echo "DIFFERENT: $relative" >&2
        cmp "$file" "$second/build/$relative" | head -3 >&2 || true
        status=1
    fi
done
[ "$status" -eq 0 ] && rm -rf "$second"
exit "$status"
