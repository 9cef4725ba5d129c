#!/usr/bin/env bash
# Benchmarks pelk against the raw Win32 baseline under Wine, with a warm Wine server, and prints
# medians, min-max and pelk/raw ratios, plus the stripped sizes of both programs.
# Usage: bench/run.sh [BUILD_DIR [ROUNDS [CLICKS]]]   (default build/bench, 21 rounds, 2000 clicks)
# Needs a display: run it from a desktop, or as 'xvfb-run -a bench/run.sh'.
source "$(dirname "$0")/../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
build=$(realpath -m "${1:-$root/build/bench}")
rounds=${2:-21}
clicks=${3:-2000}

(cd "$root" && cmake --preset windows-program -B "$build" >/dev/null)
cmake --build "$build" --target pelk raw_pelk pelk_bench >/dev/null

prefix="$build-prefix"
pelk_wine_prefix "$prefix"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

wine "$build/bench/pelk_bench.exe" "$(winepath -w "$build/app/pelk.exe")" \
    "$(winepath -w "$build/bench/raw_pelk.exe")" "$rounds" "$clicks" | tr -d '\r'

size() { i686-w64-mingw32-strip -o "$build/stripped.exe" "$1" && stat -c %s "$build/stripped.exe"; }
pelk_size=$(size "$build/app/pelk.exe")
raw_size=$(size "$build/bench/raw_pelk.exe")
rm -f "$build/stripped.exe"
awk -v p="$pelk_size" -v r="$raw_size" 'BEGIN {
    printf "%-22s pelk %9.1f KB               raw %9.1f KB               pelk/raw %.3f\n", "stripped size", p / 1024, r / 1024, p / r }'
