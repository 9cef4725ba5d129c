#!/usr/bin/env bash
# Measures which lines and branches of pelk's own code the Windows tests run, for developers to read;
# it gates nothing. Builds the tests with coverage counters in build/coverage, runs them under Wine on
# a virtual display, and writes per-file summaries of winlib/, app/ and dialogs/:
#   build/coverage/report/lines.txt and branches.txt, and gcov's annotated sources in report/gcov/.
# Branch counts include the exception edge of every call that may throw.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh gcovr
cmake --preset windows-coverage
cmake --build --preset windows-coverage
# Only this run's counts.
find build/coverage -name '*.gcda' -delete

tests=0
pelk_run_windows_tests build/coverage windows-coverage || tests=$?

report=build/coverage/report
rm -rf "$report"
mkdir -p "$report/gcov"
gcovr_options=(--root "$root" --object-directory build/coverage --gcov-executable i686-w64-mingw32-gcov
    --filter 'winlib/' --filter 'app/' --filter 'dialogs/')
gcovr "${gcovr_options[@]}" --txt "$report/lines.txt"
gcovr "${gcovr_options[@]}" --branches --txt "$report/branches.txt"
(cd "$report/gcov" && gcovr "${gcovr_options[@]}" --keep >/dev/null)
cat "$report/lines.txt" "$report/branches.txt"
echo "Reports in $report"
if [ "$tests" -ne 0 ]; then
    echo "Some tests failed (ctest exit status $tests): the counts are of the run as it went." >&2
fi
exit "$tests"
