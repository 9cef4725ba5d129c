#!/usr/bin/env bash
# Installs what is missing, builds pelk and every test, and runs them all: the format check, the rules
# natively with sanitizers and bounded fuzzing, then the Windows test programs under Wine on a
# virtual display, and last the end-to-end tests of a pelk.exe built by clang.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
scripts/check-format.sh
scripts/test-native.sh

cmake --workflow --preset windows-program
cmake --workflow --preset windows-release
pelk_run_windows_tests build/win windows-release
scripts/test-clang.sh
