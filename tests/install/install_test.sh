#!/usr/bin/env bash
# Installs pelk silently into a Wine prefix of this test's own, checks the files, the shortcut, the
# entry among the installed programs and that the installed program runs; then uninstalls silently
# and checks that all of it has gone.
# Usage: install_test.sh INSTALLER CHECK_PROGRAM BUILT_PELK_EXE PREFIX VERSION PYTHON
# (PYTHON: an interpreter with the module pefile)
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
installer=$1 check_program=$2 built_pelk=$3 prefix=$(realpath -m "$4") version=$5 python=$6

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$prefix"
pelk_wine_prefix "$prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

folder="$prefix/drive_c/Program Files/pelk"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/pelk.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\pelk'

registry_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

# The installer's and the uninstaller's version blocks and hardening: relocatable, no-execute data, and
# NSIS's start-up that limits DLL loading to system32 (SetDefaultDllDirectories).
version_block() {
    "$python" - "$1" <<'PY'
import sys, pefile
pe = pefile.PE(sys.argv[1])
fixed = pe.VS_FIXEDFILEINFO[0]
strings = {k.decode(): v.decode() for info in pe.FileInfo[0] if hasattr(info, "StringTable")
           for table in info.StringTable for k, v in table.entries.items()}
hardened = (pe.OPTIONAL_HEADER.DllCharacteristics & 0x0140) == 0x0140 and pe.__data__.find(b"SetDefaultDllDirectories") != -1
print(f"{fixed.FileVersionMS >> 16}.{fixed.FileVersionMS & 0xFFFF}.{fixed.FileVersionLS >> 16}.{fixed.FileVersionLS & 0xFFFF}",
      strings.get("ProductName"), strings.get("ProductVersion"), strings.get("CompanyName"), "hardened" if hardened else "not hardened", sep="|")
PY
}
expected_version="$version|pelk|$version|pelk developers|hardened"

[ "$(version_block "$installer")" = "$expected_version" ] && pass "installer version block and hardening" ||
    fail "installer version block is '$(version_block "$installer")'"

# --- silent install
wine "$installer" /S
wineserver -w
for file in pelk.exe pelk.CHM uninstall.exe; do
    [ -f "$folder/$file" ] && pass "installed $file" || fail "no $file in $folder"
done
cmp -s "$built_pelk" "$folder/pelk.exe" && pass "installed pelk.exe is the built one" ||
    fail "installed pelk.exe differs from $built_pelk"
[ -f "$shortcut" ] && pass "Start-menu shortcut" || fail "no shortcut $shortcut"
# The link names its target in ANSI or UTF-16.
if grep -aq -e 'pelk\\pelk\.exe' -e 'p.e.l.k.\\.p.e.l.k...e.x.e' "$shortcut" 2>/dev/null; then
    pass "shortcut points at pelk.exe"
else
    fail "shortcut does not point at pelk\\pelk.exe"
fi
for entry in 'DisplayName|pelk' "DisplayVersion|$version" 'Publisher|pelk developers' \
    'DisplayIcon|C:\Program Files\pelk\pelk.exe,0' 'UninstallString|"C:\Program Files\pelk\uninstall.exe"' \
    'QuietUninstallString|"C:\Program Files\pelk\uninstall.exe" /S'; do
    name=${entry%%|*} want=${entry#*|}
    got=$(registry_value "$name")
    [ "$got" = "$want" ] && pass "entry $name" || fail "entry $name is '$got', expected '$want'"
done
if [ -f "$folder/uninstall.exe" ]; then
    [ "$(version_block "$folder/uninstall.exe")" = "$expected_version" ] && pass "uninstaller version block and hardening" ||
        fail "uninstaller version block is '$(version_block "$folder/uninstall.exe")'"
fi

# --- the installed program runs
wine "$check_program" 'C:\Program Files\pelk\pelk.exe' | tr -d '\r' || fail "the installed pelk.exe"
wineserver -w

# --- silent uninstall (the uninstaller reruns itself from a temporary copy; the server waits for it)
wine "$folder/uninstall.exe" /S
wineserver -w
[ ! -e "$folder" ] && pass "install folder removed" || fail "left behind: $(ls -A "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] && pass "shortcut removed" || fail "shortcut left behind"
wine reg query "$key" >/dev/null 2>&1 && fail "entry left in the installed programs" || pass "entry removed"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the prefix is kept in $prefix" >&2
    exit 1
fi
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
echo "install test passed"
