#!/usr/bin/env bash
# Prepares a Wine prefix of pelk's own for running and testing, and prints the environment lines to
# use with it, e.g. eval "$(scripts/wineprefix.sh build/win/wineprefix)".
# Usage: scripts/wineprefix.sh PREFIX
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"

pelk_wine_prefix "$1"
for variable in WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES; do
    echo "export $variable=$(printf %q "${!variable}")"
done
