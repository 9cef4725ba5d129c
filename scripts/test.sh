#!/usr/bin/env bash
# Installs what is missing, builds pelk and every test, and runs them all: the format check, the rules
# natively with sanitizers and bounded fuzzing, then the Windows test programs under Wine on a
# virtual display.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
cd "$root"

scripts/setup.sh
scripts/check-format.sh
scripts/test-native.sh

cmake --preset windows-release
cmake --build --preset windows-release
pelk_run_windows_tests build/win windows-release
