#!/usr/bin/env bash
# Installs what is missing, builds pelk and opens it under Wine on this desktop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh

build="$root/build/win"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target pelk_program

if [ -z "${DISPLAY:-}" ]; then
    echo "pelk needs a graphical display: run this from a desktop session, or start one with 'xvfb-run -a scripts/run.sh'." >&2
    exit 1
fi

prefix="$root/build/wineprefix"
scripts/wineprefix.sh "$prefix"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$build/program/app/pelk.exe"
