#!/usr/bin/env bash
# Signs a Windows program in place with Authenticode (osslsigncode, SHA-256), with the certificate and
# private key named by PELK_SIGN_CERTIFICATE and PELK_SIGN_KEY, time-stamped by PELK_SIGN_TIMESTAMP_URL
# when that is set. A password for the key is read from PELK_SIGN_KEY_PASSWORD and handed over on a
# pipe, never on a command line. OSSLSIGNCODE names the tool the build found.
# Usage: sign.sh FILE
set -euo pipefail
file=$1
: "${PELK_SIGN_CERTIFICATE:?names no certificate}" "${PELK_SIGN_KEY:?names no key}"

# osslsigncode writes a new file only.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
signed="$work/signed"
options=(sign -certs "$PELK_SIGN_CERTIFICATE" -key "$PELK_SIGN_KEY" -h sha256 -n pelk -in "$file" -out "$signed")
if [ -n "${PELK_SIGN_TIMESTAMP_URL:-}" ]; then
    options+=(-ts "$PELK_SIGN_TIMESTAMP_URL")
fi
if [ -n "${PELK_SIGN_KEY_PASSWORD:-}" ]; then
    printf '%s' "$PELK_SIGN_KEY_PASSWORD" | "${OSSLSIGNCODE:-osslsigncode}" "${options[@]}" -readpass - >/dev/null
else
    "${OSSLSIGNCODE:-osslsigncode}" "${options[@]}" </dev/null >/dev/null
fi
mv -f "$signed" "$file"
