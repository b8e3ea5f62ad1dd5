#!/usr/bin/env bash
# Builds the Debian package of the suite with cpack and checks what it holds and what it depends on.
set -euo pipefail
build=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >/dev/null) || fail "cpack -G DEB failed"
deb=$(find "$tmp/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/TallyBrisk ./usr/bin/TallyCustMngmt ./usr/bin/KelvoHTML ./usr/bin/KelvoSMTPServer \
            ./usr/share/kelvo/newdb.dat ./usr/share/kelvo/Common/country.db \
            ./usr/share/applications/TallyBrisk.desktop ./usr/share/dbus-1/services/org.kelvo.SMTPServer.service; do
  grep -qx "$path" <<<"$contents" || fail "the package does not hold $path"
done
dpkg-deb -f "$deb" Package | grep -qx tallysuite || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6webenginecore6 libsqlite3 libcurl; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
grep -qx "Exec=/usr/bin/KelvoSMTPServer AUTOMATION" "$tmp/root/usr/share/dbus-1/services/org.kelvo.SMTPServer.service" \
  || fail "the packaged D-Bus service file does not name /usr/bin/KelvoSMTPServer"
echo "package $(basename "$deb") holds the suite"
