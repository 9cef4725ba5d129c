# shellcheck shell=bash
# Sourced first by pelk's shell scripts: stop at the first failure, and $root, the repository's top folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
