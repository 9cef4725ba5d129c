#!/usr/bin/env bash
# Runs the test bundle as a Windows user would: unzipped into a fresh folder and started with its
# runner alone, here in a brand-new Wine prefix on a virtual display of its own. The runner's report
# and output are left in FOLDER.
# Usage: scripts/test-bundle.sh ZIP FOLDER [RUN_NAME...]
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"

if [ $# -lt 2 ]; then
    echo "usage: $0 ZIP FOLDER [RUN_NAME...]" >&2
    exit 2
fi
zip=$(realpath "$1")
folder=$(realpath -m "$2")
shift 2

rm -rf "$folder"
mkdir -p "$folder/unpacked"
(cd "$folder/unpacked" && unzip -q "$zip")
bundle=$(echo "$folder"/unpacked/*/)

# A prefix made for this run alone, as a fresh Windows would be. Making it is told not to offer
# downloads of Mono and Gecko, whose dialogs would wait for a click on the virtual display. The one
# setting it gets is for the display: with no window manager on it, every window that closes stalls
# for about 2 s unless Wine draws its own frames.
export WINEPREFIX=$folder/wineprefix WINEARCH=win32 WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w

# Wine's own processes go before the display does, so that the runner's closing line stays the last.
status=0
(
    cd "$bundle"
    pelk_on_virtual_display sh -c 'status=0; wine pelk-tests.exe "$@" || status=$?; wineserver -k; exit $status' \
        sh "$@" </dev/null
) 2>&1 | tee "$folder/output.txt" || status=$?
cp "$bundle/pelk-tests-report.xml" "$folder/" 2>/dev/null || true
exit "$status"
