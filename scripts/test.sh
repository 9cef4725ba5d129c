#!/usr/bin/env bash
# Installs what is missing, builds pelk and every test, and runs them all: the format check, the
# workflow check, the rules natively with sanitizers and bounded fuzzing, the build machine's checks
# of what was built, then the test bundle as a Windows user runs it: unzipped into a fresh folder and
# started with its runner alone, in a brand-new Wine prefix on a virtual display; last the end-to-end
# tests of a pelk.exe built by clang.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
scripts/check-format.sh
for workflow in .github/workflows/*.yml; do
    action-validator "$workflow"
done
scripts/test-native.sh

cmake --workflow --preset windows-program
cmake --workflow --preset windows-release
# On the build machine: the PE layout, size, icon, packages, reproducibility and signing, and the test
# runs that still need this build's own Wine prefix (tests/CMakeLists.txt names them).
pelk_run_windows_tests build/win windows-release -LE bundle
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win/CMakeCache.txt)
scripts/test-bundle.sh "build/win/packaging/pelk-tests-$version.zip" build/win/bundle-run
scripts/test-clang.sh
