#!/usr/bin/env bash
# Builds pelk's window-free rules natively with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# their unit tests, then fuzzes each rule for a bounded time (PELK_FUZZ_SECONDS, default 60 per target).
# A long fuzzing run: PELK_FUZZ_SECONDS=3600 scripts/test-native.sh
# The fuzzers work on copies of the committed seeds in build/native/corpus, which grow from run to run;
# a finding is saved under build/native/findings and fails the script.
source "$(dirname "$0")/preamble.sh" || exit 1
cd "$root"

build=build/native
seconds=${PELK_FUZZ_SECONDS:-60}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

cmake --preset native-sanitizers >/dev/null
cmake --build --preset native-sanitizers
ctest --preset native-sanitizers -j "$(nproc)"

for target in fuzz_parse_integer fuzz_module_names fuzz_translated_resources; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/$target.log"
    mkdir -p "$corpus" "$findings"
    cp "fuzz/corpus/$target/"* "$corpus/"

    echo "Fuzzing $target for $seconds s"
    if ! "$build/tests/native/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target: finding saved under $findings (full log: $log)" >&2
        exit 1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $executions executions, no findings"
done
