#!/usr/bin/env bash
# Checks that every C++ file of ours is formatted as .clang-format says; `clang-format -i FILE` mends one.
source "$(dirname "$0")/preamble.sh" || exit 1
cd "$root"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: $(git ls-files '*.cpp' '*.h' | wc -l) files formatted"
