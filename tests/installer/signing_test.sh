#!/usr/bin/env bash
# Builds the packages signed with a throwaway certificate made here, checks each signature against the
# throwaway authority, that the signed pelk.exe keeps its version block, that one changed byte breaks a
# signature, and that the signed installer installs a signed program that runs (the install test).
# Usage: signing_test.sh WORK_DIR CHECK_PROGRAM UNSIGNED_PELK_EXE VERSION PYTHON
# (PYTHON: an interpreter with the module pefile)
source "$(dirname "$0")/../../scripts/preamble.sh" || exit 1
work=$(realpath -m "$1") check_program=$2 unsigned_pelk=$3 version=$4 python=$5

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work"
keys="$work/keys"
mkdir -p "$keys"

# An authority and a code-signing certificate it issued, valid for two days. The signer's key is
# encrypted; its password reaches the signing step only through the environment.
PELK_SIGN_KEY_PASSWORD=$(openssl rand -hex 16)
export PELK_SIGN_KEY_PASSWORD
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/ca.key" -out "$keys/ca.pem" -days 2 \
    -subj "/CN=pelk throwaway authority" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req -newkey rsa:2048 -keyout "$keys/signer.key" -passout env:PELK_SIGN_KEY_PASSWORD \
    -out "$keys/signer.csr" -subj "/CN=pelk throwaway signer" 2>/dev/null
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >"$keys/signer.ext"
openssl x509 -req -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" -CAcreateserial \
    -out "$keys/signer.pem" -days 2 -extfile "$keys/signer.ext" 2>/dev/null

build="$work/build"
if ! { (cd "$root" && cmake --preset windows-release -B "$build" -DPELK_BUILD_TESTS=OFF \
    -DPELK_SIGN_CERTIFICATE="$keys/signer.pem" -DPELK_SIGN_KEY="$keys/signer.key") &&
    cmake --build "$build" --target pelk_packages; } >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    echo "FAIL: the signed packages do not build" >&2
    exit 1
fi
signed_pelk="$build/packaging/signed/pelk.exe"
built_pelk="$build/app/pelk.exe"
installer="$build/packaging/pelk-$version-setup.exe"

verifies() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >/dev/null 2>&1; }

verifies "$signed_pelk" && pass "pelk.exe signature verified" || fail "pelk.exe: no valid signature"
verifies "$installer" && pass "installer signature verified" || fail "installer: no valid signature"
verifies "$unsigned_pelk" && fail "the unsigned build's pelk.exe verifies" || pass "the unsigned build's pelk.exe carries no signature"
verifies "$built_pelk" && fail "the signed build signed its own pelk.exe in place" || pass "the built pelk.exe stays unsigned"

"$python" - "$build/packaging/pelk-$version.zip" "$work/zipped.exe" "pelk-$version/pelk.exe" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive, open(sys.argv[2], "wb") as out:
    out.write(archive.read(sys.argv[3]))
PY
cmp -s "$work/zipped.exe" "$signed_pelk" && pass "the zip holds the signed pelk.exe" || fail "the zip's pelk.exe is not the signed one"

# One byte of the signed program's code changed: the digest no longer matches.
for file in "$signed_pelk" "$installer"; do
    tampered="$work/tampered-$(basename "$file")"
    "$python" - "$file" "$tampered" <<'PY'
import sys, pefile
data = bytearray(open(sys.argv[1], "rb").read())
offset = pefile.PE(data=bytes(data), fast_load=True).sections[0].PointerToRawData + 64
data[offset] ^= 0xFF
open(sys.argv[2], "wb").write(data)
PY
    verifies "$tampered" && fail "$(basename "$file") with one byte changed still verifies" ||
        pass "$(basename "$file") with one byte changed fails verification"
done

# The fixed version fields and the string table, signed and unsigned.
version_block() {
    "$python" - "$1" <<'PY'
import sys, pefile
pe = pefile.PE(sys.argv[1])
fixed = pe.VS_FIXEDFILEINFO[0]
print(*(f"{name}={getattr(fixed, name)}" for name in ("FileVersionMS", "FileVersionLS", "ProductVersionMS",
      "ProductVersionLS", "FileFlags", "FileOS", "FileType")))
for info in pe.FileInfo[0]:
    for table in getattr(info, "StringTable", []):
        for key, value in sorted(table.entries.items()):
            print(table.LangID.decode(), key.decode(), value.decode())
PY
}
unsigned_block=$(version_block "$built_pelk")
signed_block=$(version_block "$signed_pelk")
if [ -n "$unsigned_block" ] && [ "$signed_block" = "$unsigned_block" ] && grep -q "FileVersion $version" <<<"$signed_block"; then
    pass "signed pelk.exe keeps its version block"
else
    fail "version blocks differ: unsigned '$unsigned_block', signed '$signed_block'"
fi

# Installs, runs and removes the signed packages, with the installed files' signatures checked.
"$root/tests/installer/install_test.sh" "$installer" "$check_program" "$signed_pelk" "$work/prefix" "$version" "$python" \
    "$build/packaging/installed-files.txt" "$keys/ca.pem" || fail "the signed install"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the build is kept in $work" >&2
    exit 1
fi
rm -rf "$work"
echo "signing test passed"
