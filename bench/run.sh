#!/usr/bin/env bash
# Benchmarks pelk against the raw Win32 baseline under Wine: warm starts (a running Wine server), the
# "+" round trip and the working set; cold starts (the first start after the Wine server was stopped);
# and the stripped sizes with where the bytes go. Writes the results with the date and commit of the
# run to docs/benchmark.md, and prints them.
# Usage: bench/run.sh [BUILD_DIR [ROUNDS [CLICKS [COLD_ROUNDS]]]]
#        (default build/bench, 21 rounds, 2000 clicks, 11 cold rounds)
# Needs a display: run it from a desktop, or as 'xvfb-run -a bench/run.sh'.
source "$(dirname "$0")/../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
build=$(realpath -m "${1:-$root/build/bench}")
rounds=${2:-21}
clicks=${3:-2000}
cold_rounds=${4:-11}
results=$root/docs/benchmark.md
# The sources measured are those of the build, at the start.
commit=$(git -C "$root" describe --always --dirty --abbrev=12)

(cd "$root" && cmake --preset windows-bench -B "$build" >/dev/null)
cmake --build "$build" --target pelk_program raw_pelk pelk_bench >/dev/null
pelk="$build/app/pelk.exe"
raw="$build/bench/raw_pelk.exe"
bench="$build/bench/pelk_bench.exe"

prefix="$build-prefix"
pelk_wine_prefix "$prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

wineserver -p
warm_rows=$(wine "$bench" "$(winepath -w "$pelk")" "$(winepath -w "$raw")" "$rounds" "$clicks" | tr -d '\r')

# Each cold sample stops the server and waits until it has gone, then times from calling wine (which
# starts the server, the observer and the program) to the program's painted dialog.
cold_start() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine "$bench" --cold "$(winepath -w "$1")" "$(date +%s%3N)" | tr -d '\r'
}
cold_pelk=() cold_raw=()
for ((round = 0; round < cold_rounds; round++)); do
    if ((round % 2 == 0)); then
        cold_pelk+=("$(cold_start "$pelk")") cold_raw+=("$(cold_start "$raw")")
    else
        cold_raw+=("$(cold_start "$raw")") cold_pelk+=("$(cold_start "$pelk")")
    fi
done
summary() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'; }
read -r pm pl ph <<<"$(summary "${cold_pelk[@]}")"
read -r rm rl rh <<<"$(summary "${cold_raw[@]}")"

size() { i686-w64-mingw32-strip -o "$build/stripped.exe" "$1" && stat -c %s "$build/stripped.exe"; }
pelk_size=$(size "$pelk")
raw_size=$(size "$raw")
rm -f "$build/stripped.exe"

{
    echo "# Benchmark: pelk against a raw Win32 program"
    echo
    echo "Written by \`bench/run.sh\` on $(date -u +%Y-%m-%d) at commit \`$commit\`, under $(wine --version):"
    echo "warm starts and clicks in $rounds rounds, alternating the two programs, $clicks clicks a round;"
    echo "cold starts: $cold_rounds; median (min-max)."
    echo
    echo "| | pelk | raw Win32 | pelk/raw | goal |"
    echo "|---|---|---|---|---|"
    printf '%s\n' "$warm_rows"
    awk -v pm="$pm" -v pl="$pl" -v ph="$ph" -v rm="$rm" -v rl="$rl" -v rh="$rh" 'BEGIN {
        printf "| cold start to first paint | %.1f ms (%.1f-%.1f) | %.1f ms (%.1f-%.1f) | %.3f | |\n",
            pm, pl, ph, rm, rl, rh, pm / rm }'
    awk -v p="$pelk_size" -v r="$raw_size" 'BEGIN {
        printf "| stripped size | %.1f KB (%d bytes) | %.1f KB (%d bytes) | %.3f | pelk.exe at most 128 KB |\n",
            p / 1024, p, r / 1024, r, p / r }'
    echo
    echo "## Where the bytes go"
    echo
    echo "From each program's link map, the largest contributors by library and by archive member."
    echo
    /usr/bin/python3 "$root/tests/size/link_sizes.py" "$pelk" "${pelk%.exe}.map"
    echo
    /usr/bin/python3 "$root/tests/size/link_sizes.py" "$raw" "${raw%.exe}.map" 8
} >"$results"
cat "$results"
