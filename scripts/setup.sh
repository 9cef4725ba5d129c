#!/usr/bin/env bash
# Installs what building and testing pelk needs, from Debian's packages and one npm package; skips what is present.
# Usage: scripts/setup.sh [PACKAGE...]   (packages wanted besides those, e.g. gcovr for the coverage report)
source "$(dirname "$0")/preamble.sh" || exit 1

packages=(
    wine wine32:i386 wine64
    g++-mingw-w64-i686 binutils-mingw-w64-i686
    cmake ninja-build
    xvfb xauth xdotool x11-apps imagemagick
    googletest clang libclang-rt-14-dev clang-format
    fp-utils bubblewrap libchm-bin
    icoutils python3-pefile
    fonts-dejavu-core fonts-noto-cjk
    nsis osslsigncode openssl
    "$@"
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    need_update=1
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ "${#missing[@]}" -gt 0 ] || [ -n "${need_update:-}" ]; then
    as_root apt-get update -qq
fi
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The workflow check of scripts/test.sh validates .github/workflows against the workflow schema with
# this npm package, offline. Debian's npm, unless the machine has another one.
if ! command -v npm >/dev/null; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
fi
if ! command -v action-validator >/dev/null; then
    echo "Installing: @action-validator/cli (npm)"
    as_root npm install --global --no-audit --no-fund @action-validator/cli@0.6.0
fi
