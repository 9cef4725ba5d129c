#!/usr/bin/env bash
# Runs a test program whose test hangs in a modal loop, with a short bound, and checks that the
# watchdog ended it with its exit code, naming the test and keeping the test's output.
# Usage: watchdog_test.sh WINE_RUN DEFAULT_PREFIX PROBE
set -u
output=$(PELK_TEST_TIMEOUT_SECONDS=3 "$1" "$2" "$3" 2>&1)
status=$?
fail() {
    printf '%s\n' "$output"
    echo "watchdog: $1"
    exit 1
}
[ "$status" -eq 124 ] || fail "the probe ended with $status, not 124"
grep -qF "the probe's output before it hangs" <<<"$output" || fail "the hung test's output was lost"
grep -qF "[ HUNG     ] HungTestProbe.RunsAModalLoopThatNeverEnds" <<<"$output" || fail "the hung test was not named"
echo "watchdog: the hung probe was named and ended with 124"
