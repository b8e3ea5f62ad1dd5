#!/usr/bin/env bash
# Makes a self-signed certificate and key for TallyHost on this machine (tests and the demo):
#   scripts/make-test-cert.sh OUTDIR    -> OUTDIR/tallyhost.crt, OUTDIR/tallyhost.key
# The certificate names localhost and 127.0.0.1 and is valid for 30 days.
set -euo pipefail
out=${1:?usage: make-test-cert.sh OUTDIR}
mkdir -p "$out"
openssl req -x509 -newkey rsa:2048 -sha256 -nodes -days 30 \
  -keyout "$out/tallyhost.key" -out "$out/tallyhost.crt" \
  -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -addext "basicConstraints=critical,CA:TRUE" 2>/dev/null
chmod 600 "$out/tallyhost.key"
echo "$out/tallyhost.crt"
