#!/usr/bin/env bash
# Measures which lines and branches of pelk's own code the Windows tests run, for developers to read;
# it gates nothing. Builds the tests with coverage counters in build/coverage, runs them under Wine on
# a virtual display, and writes per-file summaries of winlib/, app/ and dialogs/ to build/coverage/report:
# lines.txt (with the lines never run), branches.txt (without the exception edge that every call that
# may throw adds), and html/index.html, the sources marked line by line.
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
mkdir -p "$report/html"
sources=(--root "$root" --filter "$root/winlib/" --filter "$root/app/" --filter "$root/dialogs/")
gcovr "${sources[@]}" --object-directory build/coverage --gcov-executable i686-w64-mingw32-gcov \
    --exclude-directories "$root/build/coverage/(CMakeFiles|googletest)" --exclude-throw-branches \
    --json "$report/coverage.json" --txt "$report/lines.txt" --html-details "$report/html/index.html"
gcovr "${sources[@]}" --add-tracefile "$report/coverage.json" --branches --txt "$report/branches.txt"
cat "$report/lines.txt" "$report/branches.txt"
echo "Reports in $report"
if [ "$tests" -ne 0 ]; then
    echo "Some tests failed (ctest exit status $tests): the counts are of the run as it went." >&2
fi
exit "$tests"
