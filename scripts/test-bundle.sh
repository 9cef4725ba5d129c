#!/usr/bin/env bash
# Runs the test bundle as a Windows user would: unzipped into a fresh folder and started with its
# runner alone, here in a brand-new Wine prefix on a virtual display of its own. The runner's report
# and output are left in FOLDER.
# Usage: scripts/test-bundle.sh [--64-bit] [--non-ascii-folders] ZIP FOLDER [RUN_NAME...]
#   --64-bit             a 64-bit prefix, in which the 32-bit programs run as on 64-bit Windows (WoW64)
#   --non-ascii-folders  the bundle unzipped into a folder named in Cyrillic and Japanese, and the
#                        user's temporary folder named so too
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"

architecture=win32
non_ascii=
while [ $# -gt 0 ]; do
    case $1 in
    --64-bit) architecture=win64 ;;
    --non-ascii-folders) non_ascii=1 ;;
    *) break ;;
    esac
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [--64-bit] [--non-ascii-folders] ZIP FOLDER [RUN_NAME...]" >&2
    exit 2
fi
zip=$(realpath "$1")
folder=$(realpath -m "$2")
shift 2
# Wine reads the folder names and the arguments below in the locale's character set.
export LC_CTYPE=C.UTF-8

unpacked=$folder/unpacked
temporary=
if [ -n "$non_ascii" ]; then
    unpacked=$folder/Тесты-テスト
    temporary='Временные-一時ファイル'
fi
rm -rf "$folder"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$zip")
bundle=$(echo "$unpacked"/*/)

# A prefix made for this run alone, as a fresh Windows would be. Making it is told not to offer
# downloads of Mono and Gecko, whose dialogs would wait for a click on the virtual display. The one
# setting it gets is for the display: with no window manager on it, every window that closes stalls
# for about 2 s unless Wine draws its own frames.
export WINEPREFIX=$folder/wineprefix WINEARCH=$architecture WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
if [ -n "$temporary" ]; then
    mkdir -p "$WINEPREFIX/drive_c/$temporary"
    for variable in TEMP TMP; do
        wine reg add 'HKCU\Environment' /v "$variable" /t REG_EXPAND_SZ /d "C:\\$temporary" /f >/dev/null 2>&1
    done
fi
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
