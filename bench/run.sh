#!/usr/bin/env bash
# Benchmarks pelk against the raw Win32 baseline under Wine: warm starts (a running Wine server), the
# "+" round trip and the working set; cold starts (the first start after the Wine server was stopped);
# and the stripped sizes with where the bytes go. Starts are measured in English and with the German
# library in use: pelk finds pelkDEU.dll beside itself for a German user, and the raw program is
# handed the same file. Writes the results with the date and commit of the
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
cmake --build "$build" --target pelk_program raw_pelk pelk_bench pelk_language_DEU >/dev/null
pelk="$build/app/pelk.exe"
raw="$build/bench/raw_pelk.exe"
bench="$build/bench/pelk_bench.exe"
# The German pair in a folder of their own, so that the English runs find no library.
german="$build/bench/german"
mkdir -p "$german"
cp "$pelk" "$raw" "$build/resources/languages/pelkDEU.dll" "$german/"
german_pelk="$german/pelk.exe"
german_raw="$german/raw_pelk.exe"
# Wine takes the user's interface language from LC_ALL.
in_german=(env LC_ALL=de_DE.UTF-8)

prefix="$build-prefix"
pelk_wine_prefix "$prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

wineserver -p
german_library=$(winepath -w "$german/pelkDEU.dll")
warm_rows=$(wine "$bench" "$(winepath -w "$pelk")" "$(winepath -w "$raw")" "$rounds" "$clicks" | tr -d '\r')
german_rows=$("${in_german[@]}" wine "$bench" --library German "$(winepath -w "$german_pelk")" "$(winepath -w "$german_raw")" \
    "$german_library" "$rounds" | tr -d '\r')

# Each cold sample stops the server and waits until it has gone, then times from calling wine (which
# starts the server, the observer and the program) to the program's painted dialog; `launch` is the
# environment it runs in.
cold_start() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    "${launch[@]}" wine "$bench" --cold "$(winepath -w "$1")" "$(date +%s%3N)" "${@:2}" | tr -d '\r'
}
# One row of cold starts: the pair alternates which goes first; the ratio is the median of the rounds'.
# Arguments: what, pelk, raw, and the library handed to the raw program (if any).
cold_row() {
    local what=$1 pelk_program=$2 raw_program=$3 library=("${@:4}") round pelk_ms raw_ms samples=()
    for ((round = 0; round < cold_rounds; round++)); do
        if ((round % 2 == 0)); then
            pelk_ms=$(cold_start "$pelk_program") raw_ms=$(cold_start "$raw_program" "${library[@]}")
        else
            raw_ms=$(cold_start "$raw_program" "${library[@]}") pelk_ms=$(cold_start "$pelk_program")
        fi
        samples+=("$pelk_ms $raw_ms")
    done
    printf '%s\n' "${samples[@]}" | awk -v what="$what" '
        function median(v, n,   i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        { p[NR] = $1; r[NR] = $2; q[NR] = $1 / $2 }
        END {
            pm = median(p, NR); rm = median(r, NR); qm = median(q, NR)
            printf "| cold start to first paint, %s | %.1f ms (%.1f-%.1f) | %.1f ms (%.1f-%.1f) | %.3f | at most 1.05 |\n",
                what, pm, p[1], p[NR], rm, r[1], r[NR], qm
        }'
}
launch=()
cold_english=$(cold_row English "$pelk" "$raw")
launch=("${in_german[@]}")
cold_german=$(cold_row German "$german_pelk" "$german_raw" "$german_library")

size() { i686-w64-mingw32-strip -o "$build/stripped.exe" "$1" && stat -c %s "$build/stripped.exe"; }
pelk_size=$(size "$pelk")
raw_size=$(size "$raw")
rm -f "$build/stripped.exe"

{
    echo "# Benchmark: pelk against a raw Win32 program"
    echo
    echo "Written by \`bench/run.sh\` on $(date -u +%Y-%m-%d) at commit \`$commit\`, under $(wine --version):"
    echo "warm starts and clicks in $rounds rounds, alternating the two programs, $clicks clicks a round;"
    echo "cold starts: $cold_rounds; median (min-max). Each ratio is the median of the rounds' own pelk/raw"
    echo "ratios. The raw program shows the window as pelk does (its icon, the About entry, centred); for the"
    echo "German rows it is handed pelkDEU.dll, which pelk finds beside itself for a German user."
    echo
    echo "| | pelk | raw Win32 | pelk/raw | goal |"
    echo "|---|---|---|---|---|"
    printf '%s\n' "$warm_rows" "$german_rows" "$cold_english" "$cold_german"
    awk -v p="$pelk_size" -v r="$raw_size" 'BEGIN {
        printf "| stripped size | %.1f KB (%d bytes) | %.1f KB (%d bytes) | %.3f | pelk.exe at most 128 KB |\n",
            p / 1024, p, r / 1024, r, p / r }'
    echo
    echo "## Where the bytes go"
    echo
    echo "From each program's link map, the largest contributors by library and by archive member."
    echo
    /usr/bin/python3 "$root/tests/program_file/link_sizes.py" "$pelk" "${pelk%.exe}.map"
    echo
    /usr/bin/python3 "$root/tests/program_file/link_sizes.py" "$raw" "${raw%.exe}.map" 8
} >"$results"
cat "$results"
