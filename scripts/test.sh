#!/usr/bin/env bash
# Installs what is missing, builds pelk and every test, and runs them all: the format check, the
# workflow check, the rules natively with sanitizers and bounded fuzzing, the build machine's checks
# of what was built, the test bundle as a Windows user runs it (unzipped into a fresh folder and
# started with its runner alone, in a brand-new Wine prefix on a virtual display; once 32-bit, once
# 64-bit from folders named in Cyrillic and Japanese), and the end-to-end tests of a pelk.exe built by
# clang.
# The five groups run side by side, each with its own build folder, Wine prefix and virtual display,
# and each one's output is shown whole when it ends; PELK_TEST_SERIAL=1 runs them one after another.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
scripts/check-format.sh
for workflow in .github/workflows/*.yml; do
    action-validator "$workflow"
done

logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
jobs=()
failed=()

# group NAME COMMAND...: runs a group of tests, in the background unless PELK_TEST_SERIAL is set, and
# notes its exit status and how long it took.
group() {
    local name=$1
    shift
    if [ -n "${PELK_TEST_SERIAL:-}" ]; then
        timed_group "$name" "$@"
    else
        timed_group "$name" "$@" &
        jobs+=($!)
    fi
}

timed_group() {
    local name=$1 started=$SECONDS
    shift
    "$@" >"$logs/$name.log" 2>&1 && echo 0 >"$logs/$name.status" || echo $? >"$logs/$name.status"
    echo $((SECONDS - started)) >"$logs/$name.seconds"
}

# report NAME...: shows each group's output and notes the groups that failed.
report() {
    local name
    for name in "$@"; do
        echo "=== $name ($(cat "$logs/$name.seconds" 2>/dev/null || echo '?') s)"
        cat "$logs/$name.log"
        if [ "$(cat "$logs/$name.status" 2>/dev/null || echo 1)" != 0 ]; then
            failed+=("$name")
        fi
    done
}

build_machine_checks() {
    # The PE layout, size, icon, languages, packages, reproducibility, signing and the watchdog.
    pelk_run_windows_tests build/win windows-release -LE bundle
}

# bundle FOLDER [OPTION...]: the test bundle's run in a prefix of its own (see scripts/test-bundle.sh).
bundle() {
    local folder=$1 version
    shift
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win/CMakeCache.txt)
    scripts/test-bundle.sh "$@" "build/win/packaging/pelk-tests-$version.zip" "$folder"
}

group native scripts/test-native.sh
cmake --workflow --preset windows-release
# Each group looks for a free display in a range of its own, from PELK_DISPLAY_BASE (100) on, so
# that test runs of several checkouts on one machine keep apart too.
display_base=${PELK_DISPLAY_BASE:-100}
PELK_DISPLAY_NUMBER=$display_base group build-machine build_machine_checks
PELK_DISPLAY_NUMBER=$((display_base + 100)) group clang scripts/test-clang.sh
PELK_DISPLAY_NUMBER=$((display_base + 200)) group bundle bundle build/win/bundle-run
# As most Windows users run it: 64-bit Windows, and a user whose folders are named outside the
# Western code page.
PELK_DISPLAY_NUMBER=$((display_base + 300)) group bundle-64-bit bundle build/win/bundle-run-win64 --64-bit \
    --non-ascii-folders
if [ "${#jobs[@]}" -gt 0 ]; then
    wait "${jobs[@]}" || true
fi
report native build-machine clang bundle bundle-64-bit

if [ "${#failed[@]}" -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
