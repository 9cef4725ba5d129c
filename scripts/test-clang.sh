#!/usr/bin/env bash
# Builds pelk.exe with the second compiler, clang (the windows-clang preset), and runs it through the
# end-to-end tests of the test build, on a virtual display in a Wine prefix of its own.
# Usage: scripts/test-clang.sh [E2E_PROGRAM]   (default: the windows-release build's e2e.exe)
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"
e2e=$(realpath "${1:-build/win/tests/end_to_end/e2e.exe}")
program=$root/build/clang/app/pelk.exe

cmake --workflow --preset windows-clang
prefix=build/clang/wineprefix
pelk_wine_prefix "$prefix"
pelk_on_virtual_display cmake/wine-run.sh "$prefix" "$e2e" "$program"
