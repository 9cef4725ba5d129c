# shellcheck shell=bash
# Sourced by the scripts that run Windows programs: the one Wine environment pelk runs in.

# pelk_on_virtual_display COMMAND...: runs a command on a virtual display of its own, large enough for
# every window: the first free display from PELK_DISPLAY_NUMBER on, so that runs started together
# each look for one in a range of their own.
pelk_on_virtual_display() {
    xvfb-run -a -n "${PELK_DISPLAY_NUMBER:-99}" -s "-screen 0 1280x1024x24" "$@"
}

# pelk_wine_env PREFIX: exports the environment for a prefix of pelk's own: 32-bit, no debug output,
# and no offer to install Mono or Gecko.
pelk_wine_env() {
    local prefix
    prefix=$(realpath -m "$1")
    export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# pelk_wine_prefix PREFIX: the same, and makes the prefix if it is not ready yet: no crash dialog (a
# crashing test would hang) and Wine drawing its own window frames (no window manager under Xvfb).
pelk_wine_prefix() {
    pelk_wine_env "$1"
    [ -f "$WINEPREFIX/.pelk-ready" ] && return
    mkdir -p "$WINEPREFIX"
    (
        # Test programs started side by side may find the prefix unmade together; one makes it.
        flock 9
        if [ ! -f "$WINEPREFIX/.pelk-ready" ]; then
            wineboot --init >/dev/null 2>&1
            wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
            wineserver -w
            touch "$WINEPREFIX/.pelk-ready"
        fi
    ) 9>"$WINEPREFIX/.pelk-lock"
}

# pelk_run_windows_tests BUILD_DIR PRESET [CTEST_ARGUMENT...]: runs a build's Windows tests on a virtual
# display, in the build's prefix with one Wine server for all test programs (saves a start-up each).
pelk_run_windows_tests() {
    local build=$1 preset=$2
    shift 2
    pelk_wine_prefix "$build/wineprefix"
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true' EXIT
    (cd "$root" && pelk_on_virtual_display ctest --preset "$preset" "$@")
}
