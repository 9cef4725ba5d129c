#!/usr/bin/env bash
# Installs pelk silently into a Wine prefix of this test's own, once for everyone who uses the computer
# (/AllUsers), once for the current user alone (/CurrentUser), and once with neither switch (for everyone,
# since the installer has administrator rights under Wine); each time checks the files, the
# shortcut, the entry among the installed programs in the kind's own registry hive and that the
# installed program runs, then uninstalls silently and checks that all of it has gone.
# With TRUSTED_CA, the installed pelk.exe and uninstaller must also carry signatures that chain to it.
# Usage: install_test.sh INSTALLER CHECK_PROGRAM PACKAGED_PELK_EXE PREFIX VERSION PYTHON INSTALLED_FILES
#        [TRUSTED_CA]
# (PYTHON: an interpreter with the module pefile; INSTALLED_FILES: the build's list, a file a line)
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
source "$root/scripts/wine.sh"
installer=$1 check_program=$2 packaged_pelk=$3 prefix=$(realpath -m "$4") version=$5 python=$6
installed_files_list=$7 trusted_ca=${8:-}
mapfile -t installed_files < <(tr -d '\r' <"$installed_files_list")
[ "${#installed_files[@]}" -gt 0 ] || { echo "FAIL: no installed files listed in $installed_files_list" >&2; exit 1; }
# The checks below walk the build's list; the list itself must name every file of an install.
expected_files="install.ini pelk.CHM pelk.exe pelkDEU.dll pelkESN.dll pelkFRA.dll pelkJPN.dll pelkRUS.dll uninstall.exe"
listed_files=$(printf '%s\n' "${installed_files[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$listed_files" = "$expected_files" ] ||
    { echo "FAIL: the list of installed files is \"$listed_files\", not \"$expected_files\"" >&2; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$prefix"
pelk_wine_prefix "$prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\pelk'
registry_value() { wine reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
has_entry() { wine reg query "$1\\$uninstall_key" >/dev/null 2>&1; }
windows_folder() { wine cmd /c echo "%$1%" | tr -d '\r'; }

# The version block, the hardening (relocatable, no-execute data, and NSIS's start-up that limits DLL
# loading to system32) and the rights the manifest asks for: asInvoker starts without an elevation prompt.
version_block() {
    "$python" - "$1" <<'PY'
import re, sys, pefile
pe = pefile.PE(sys.argv[1])
fixed = pe.VS_FIXEDFILEINFO[0]
strings = {k.decode(): v.decode() for info in pe.FileInfo[0] if hasattr(info, "StringTable")
           for table in info.StringTable for k, v in table.entries.items()}
hardened = (pe.OPTIONAL_HEADER.DllCharacteristics & 0x0140) == 0x0140 and pe.__data__.find(b"SetDefaultDllDirectories") != -1
manifests = [entry for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries if kind.id == 24
             for name in kind.directory.entries for entry in name.directory.entries]
level = "no manifest"
for entry in manifests:
    text = pe.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size).decode("utf-8", "replace")
    found = re.search(r'requestedExecutionLevel[^>]*level="([^"]+)"', text)
    level = found.group(1) if found else "no execution level"
print(f"{fixed.FileVersionMS >> 16}.{fixed.FileVersionMS & 0xFFFF}.{fixed.FileVersionLS >> 16}.{fixed.FileVersionLS & 0xFFFF}",
      strings.get("ProductName"), strings.get("ProductVersion"), strings.get("CompanyName"),
      "hardened" if hardened else "not hardened", level, sep="|")
PY
}
expected_version="$version|pelk|$version|pelk developers|hardened|asInvoker"

check_version_block() {
    local got
    got=$(version_block "$2")
    [ "$got" = "$expected_version" ] && pass "$1 version block, hardening, no elevation" || fail "$1 version block is '$got'"
}

check_signature() {
    [ -n "$trusted_ca" ] || return 0
    osslsigncode verify -CAfile "$trusted_ca" -in "$2" >/dev/null 2>&1 && pass "$1 signature verified" ||
        fail "$1 has no signature that chains to $trusted_ca"
}

check_version_block installer "$installer"

local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
user_programs=$(winepath -u "$local_app_data\\Programs")
user_programs_before=$([ -e "$user_programs" ] && echo present || echo absent)

# One kind: SWITCH (may be empty) HIVE OTHER_HIVE WINDOWS_FOLDER START_MENU_FOLDER
install_and_remove() {
    local switch=$1 hive=$2 other_hive=$3 windows_dir=$4 start_menu=$5
    local folder shortcut
    folder=$(winepath -u "$windows_dir")
    shortcut="$(winepath -u "$start_menu")/pelk.lnk"
    echo "--- ${switch:-no switch}: $windows_dir, $hive"

    wine "$installer" /S ${switch:+"$switch"}
    wineserver -w
    for file in "${installed_files[@]}"; do
        [ -f "$folder/$file" ] && pass "installed $file" || fail "no $file in $folder"
    done
    cmp -s "$packaged_pelk" "$folder/pelk.exe" && pass "installed pelk.exe is the packaged one" ||
        fail "installed pelk.exe differs from $packaged_pelk"
    [ -f "$shortcut" ] && pass "Start-menu shortcut" || fail "no shortcut $shortcut"
    # The link names its target in ANSI or UTF-16.
    if grep -aq -e 'pelk\\pelk\.exe' -e 'p.e.l.k.\\.p.e.l.k...e.x.e' "$shortcut" 2>/dev/null; then
        pass "shortcut points at pelk.exe"
    else
        fail "shortcut does not point at pelk\\pelk.exe"
    fi
    for entry in 'DisplayName|pelk' "DisplayVersion|$version" 'Publisher|pelk developers' \
        "DisplayIcon|$windows_dir\\pelk.exe,0" "InstallLocation|$windows_dir" \
        "UninstallString|\"$windows_dir\\uninstall.exe\"" "QuietUninstallString|\"$windows_dir\\uninstall.exe\" /S"; do
        local name=${entry%%|*} want=${entry#*|} got
        got=$(registry_value "$hive" "$name")
        [ "$got" = "$want" ] && pass "entry $name" || fail "entry $name in $hive is '$got', expected '$want'"
    done
    has_entry "$other_hive" && fail "an entry in $other_hive as well" || pass "no entry in $other_hive"
    if [ -f "$folder/uninstall.exe" ]; then
        check_version_block uninstaller "$folder/uninstall.exe"
        check_signature uninstaller "$folder/uninstall.exe"
    fi
    check_signature "installed pelk.exe" "$folder/pelk.exe"

    wine "$check_program" "$windows_dir\\pelk.exe" | tr -d '\r' || fail "the installed pelk.exe"
    wineserver -w

    # The uninstaller reruns itself from a temporary copy; the server waits for it.
    wine "$folder/uninstall.exe" /S
    wineserver -w
    [ ! -e "$folder" ] && pass "install folder removed" || fail "left behind: $(ls -A "$folder" | tr '\n' ' ')"
    [ ! -e "$shortcut" ] && pass "shortcut removed" || fail "shortcut left behind"
    has_entry "$hive" && fail "entry left in $hive" || pass "entry removed from $hive"
    has_entry "$other_hive" && fail "an entry left in $other_hive" || pass "nothing in $other_hive"
    local user_programs_after
    user_programs_after=$([ -e "$user_programs" ] && echo present || echo absent)
    [ "$user_programs_after" = "$user_programs_before" ] && pass "the user's programs folder as before ($user_programs_before)" ||
        fail "the user's programs folder was $user_programs_before and is $user_programs_after"
}

install_and_remove /AllUsers HKLM HKCU 'C:\Program Files\pelk' \
    'C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
install_and_remove "" HKLM HKCU 'C:\Program Files\pelk' \
    'C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
install_and_remove /CurrentUser HKCU HKLM "$local_app_data\\Programs\\pelk" \
    "$app_data\\Microsoft\\Windows\\Start Menu\\Programs"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the prefix is kept in $prefix" >&2
    exit 1
fi
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
echo "install test passed"
