#!/usr/bin/env bash
# Prepares the help tests' own Wine prefix: the stand-in HTML Help library replaces Wine's
# hhctrl.ocx in its system directory and is loaded as a native library.
# Usage: prepare_prefix.sh PREFIX STAND_IN
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(realpath -m "$1")
stand_in=$2

"$root/scripts/wineprefix.sh" "$prefix"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.pelk-help-ready" ]; then
    wine reg add 'HKCU\Software\Wine\DllOverrides' /v hhctrl.ocx /t REG_SZ /d native /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.pelk-help-ready"
fi
cp "$stand_in" "$prefix/drive_c/windows/system32/hhctrl.ocx"
