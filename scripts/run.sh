#!/usr/bin/env bash
# Installs what is missing, builds pelk and opens it under Wine on this desktop.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
cmake --workflow --preset windows-program
cmake --preset windows-release
cmake --build --preset windows-release --target pelk_program pelk_help

if [ -z "${DISPLAY:-}" ]; then
    echo "pelk needs a graphical display: run this from a desktop session, or start one with 'xvfb-run -a scripts/run.sh'." >&2
    exit 1
fi

pelk_wine_prefix build/win/wineprefix
exec wine build/win/app/pelk.exe
