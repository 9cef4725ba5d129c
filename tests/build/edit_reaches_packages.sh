#!/usr/bin/env bash
# Builds pelk's packages from a copy of the sources, adds a text to the copy's resource script, runs
# the same build command again and checks that the text reached pelk.exe beside the help file, the
# pelk.exe in the zip and the installer: no part of the build keeps an earlier pelk.exe.
# Usage: edit_reaches_packages.sh SOURCE_DIR SCRATCH_DIR VERSION PYTHON
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
source_dir=$(realpath "$1") scratch=$(realpath -m "$2") version=$3 python=$4
copy=$scratch/src build=$scratch/build

rm -rf "$scratch"
mkdir -p "$copy"
# The files that git knows of, as they stand in the working tree (one deleted but not committed is skipped).
cd "$source_dir"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null --files-from=- -cf - | tar -C "$copy" -xf -
(cd "$copy" && cmake --preset windows-release -B "$build" -DPELK_BUILD_TESTS=OFF -DPELK_BUILD_BENCHMARK=OFF >/dev/null)

build_packages() {
    cmake --build "$build" --target pelk_packages >/dev/null
}

marker="an edit of the resource script"
program=$build/app/pelk.exe
zip=$build/packaging/pelk-$version.zip
installer=$build/packaging/pelk-$version-setup.exe

# holds_marker NAME FILE: whether the program FILE (or "-", standard input) holds the marker's UTF-16 text.
holds_marker() {
    "$python" -c 'import sys
data = (sys.stdin.buffer if sys.argv[2] == "-" else open(sys.argv[2], "rb")).read()
sys.exit(0 if sys.argv[1].encode("utf-16-le") in data else 1)' "$marker" "$1"
}
zipped_program() {
    "$python" -c 'import sys, zipfile
sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "$zip" "pelk-$version/pelk.exe"
}

build_packages
status=0
if holds_marker "$program" || zipped_program | holds_marker -; then
    echo "the marker is in pelk.exe before the edit: this test cannot tell an edit that reached it" >&2
    exit 1
fi
installer_before=$(sha256sum <"$installer")

cat >>"$copy/resources/pelk.rc" <<RC

STRINGTABLE
BEGIN
    0x7FF0 "$marker"
END
RC
build_packages

holds_marker "$program" || { echo "the edit did not reach $program" >&2; status=1; }
zipped_program | holds_marker - || { echo "the edit did not reach pelk.exe in $zip" >&2; status=1; }
[ "$(sha256sum <"$installer")" != "$installer_before" ] || { echo "the installer was not built again" >&2; status=1; }
[ "$status" -eq 0 ] && echo "the edit reached pelk.exe, the zip and the installer" && rm -rf "$scratch"
exit "$status"
