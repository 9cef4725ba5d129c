#!/usr/bin/env bash
# Prepares the help tests' own Wine prefix: the stand-in HTML Help library replaces Wine's
# hhctrl.ocx in its system directory and is loaded as a native library.
# Usage: prepare_prefix.sh PREFIX STAND_IN
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
stand_in=$2

pelk_wine_prefix "$1"
prefix=$WINEPREFIX
if [ ! -f "$prefix/.pelk-help-ready" ]; then
    wine reg add 'HKCU\Software\Wine\DllOverrides' /v hhctrl.ocx /t REG_SZ /d native /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.pelk-help-ready"
fi
cp "$stand_in" "$prefix/drive_c/windows/system32/hhctrl.ocx"
