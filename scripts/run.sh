#!/usr/bin/env bash
# Installs what is missing, builds pelk and opens it under Wine on this desktop, as it ships: from the
# zip's folder, unpacked afresh, with its help and language libraries beside it.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
cmake --preset windows-release
cmake --build --preset windows-release --target pelk_zip

if [ -z "${DISPLAY:-}" ]; then
    echo "pelk needs a graphical display: run this from a desktop session, or start one with 'xvfb-run -a scripts/run.sh'." >&2
    exit 1
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win/CMakeCache.txt)
folder=build/win/run
rm -rf "$folder"
mkdir -p "$folder"
cmake -E chdir "$folder" cmake -E tar xf "$root/build/win/packaging/pelk-$version.zip"
pelk_wine_prefix build/win/wineprefix
exec wine "$folder/pelk-$version/pelk.exe"
