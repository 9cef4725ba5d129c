#!/usr/bin/env bash
# Installs what building and testing pelk needs, from Debian's packages; skips what is present.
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
