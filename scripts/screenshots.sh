#!/usr/bin/env bash
# Takes the README's pictures of pelk under Wine on a virtual display: the main dialog after 12 + 30,
# a validation message and the About box, saved as docs/main-dialog.png, docs/validation.png and
# docs/about.png, and the main dialog in German and Japanese (docs/main-dialog-DEU.png and
# docs/main-dialog-JPN.png). Drives pelk with real key strokes (xdotool), as a user would.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default build/shots; its Wine prefix is BUILD_DIR-prefix)
# Runs on its own Xvfb display, or on PELK_SHOTS_DISPLAY when that names one with nothing else on it.
source "$(dirname "$0")/preamble.sh" || exit 1
source "$root/scripts/wine.sh"

if [ -z "${PELK_SHOTS_ON_DISPLAY:-}" ]; then
    if [ -n "${PELK_SHOTS_DISPLAY:-}" ]; then
        PELK_SHOTS_ON_DISPLAY=1 DISPLAY=$PELK_SHOTS_DISPLAY exec "$0" "$@"
    fi
    PELK_SHOTS_ON_DISPLAY=1 pelk_on_virtual_display "$0" "$@"
    exit
fi

build=$(realpath -m "${1:-$root/build/shots}")
docs="$root/docs"
(cd "$root" && cmake --preset windows-release -B "$build" -DPELK_BUILD_HELP=OFF -DPELK_BUILD_PACKAGES=OFF \
    -DPELK_BUILD_TESTS=OFF -DPELK_BUILD_BENCHMARK=OFF >/dev/null)
cmake --build "$build" --target pelk_program pelk_languages >/dev/null
cp "$build"/resources/languages/pelk*.dll "$build/app/"

prefix="$build-prefix"
pelk_wine_prefix "$prefix"
# Wine draws the caption buttons' glyphs with Marlett, which Debian ships in fonts-wine; this prefix
# alone gets it, so the other prefixes keep the fonts their tests were written against.
fonts="$prefix/drive_c/windows/Fonts"
if [ ! -f "$fonts/marlett.ttf" ]; then
    download=$(mktemp -d)
    chmod 755 "$download" # apt downloads as its own user
    (cd "$download" && apt-get download fonts-wine >/dev/null)
    dpkg-deb -x "$download"/fonts-wine_*.deb "$download/extracted"
    cp "$download/extracted/usr/share/wine/fonts/marlett.ttf" "$fonts/"
    rm -rf "$download"
fi
trap 'wineserver -k 2>/dev/null || true' EXIT

# The first window with this caption, waited for.
window_named() {
    for _ in $(seq 100); do
        if found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$found" ]; then
            echo "$found"
            return
        fi
        sleep 0.1
    done
    echo "no window captioned '$1' came up" >&2
    exit 1
}

# The screen cut to the main dialog's frame, so that a box over it is in the picture too.
shoot() {
    sleep 0.7
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$docs/$1"
    echo "saved docs/$1"
}

mkdir -p "$docs"
wine "$build/app/pelk.exe" &
pelk=$!
main=$(window_named pelk)

# Tab order: OK, Cancel, Help, first box, second box, "+", "*". Tabbing into a box selects its text.
xdotool key Tab Tab Tab 1 2 Tab 3 0 Tab space
shoot main-dialog.png

xdotool key shift+Tab shift+Tab a b c Tab Tab space
shoot validation.png
xdotool key Return

# The system menu's last entry is "About pelk...".
xdotool key alt+space
sleep 0.3
xdotool key Up Return
window_named 'About pelk' >/dev/null
shoot about.png
xdotool key Return

sleep 0.3
xdotool key Escape
wait "$pelk"

# Wine takes the interface language from LC_ALL; pelk then loads that language's library.
for language in de_DE:DEU ja_JP:JPN; do
    LC_ALL=${language%%:*}.UTF-8 wine "$build/app/pelk.exe" &
    pelk=$!
    main=$(window_named pelk)
    xdotool key Tab Tab Tab 1 2 Tab 3 0 Tab space
    shoot "main-dialog-${language##*:}.png"
    xdotool key Escape
    wait "$pelk"
done
