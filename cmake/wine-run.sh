#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest, in the prefix the test names (WINEPREFIX), else in
# DEFAULT_PREFIX. Wine's helper processes (the desktop window, its services) outlive the program and
# inherit its output; passing that output through a file keeps them from holding CTest's pipe open,
# on which CTest would otherwise wait for as long as they live.
# Usage: wine-run.sh DEFAULT_PREFIX PROGRAM [ARGUMENT...]
source "$(dirname "$0")/../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"

pelk_wine_prefix "${WINEPREFIX:-$1}"
shift
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
