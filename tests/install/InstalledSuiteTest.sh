#!/usr/bin/env bash
# Installs the built suite into a temporary prefix, makes the prefix read-only, and runs the programs from it
# as a user who cannot write it: they find their data in PREFIX/share/kelvo, create a catalogue and generate
# its site in the user's own folders, and leave the prefix exactly as it was installed.
set -euo pipefail
build=$1
fail() { echo "FAILED: $*" >&2; exit 1; }

tmp=$(mktemp -d)
cleanup() { chmod -R u+w "$tmp" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
chmod 755 "$tmp"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The layout of a Linux system.
for program in TallyBrisk TallyCustMngmt KelvoHTML KelvoSMTPServer TallyHost; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
for data in newdb.dat newaccount.dat Themes Common/country.db Common/currency.db Common/state.db translations help; do
  [ -e "$prefix/share/kelvo/$data" ] || fail "share/kelvo/$data is not installed"
done
[ -z "$(find "$prefix/share/kelvo" -maxdepth 1 -type f -perm -u+x)" ] || fail "a program was installed as data"
[ -z "$(find "$prefix" -name '*-wal' -o -name '*-shm')" ] || fail "SQLite side files were installed"
for entry in TallyBrisk TallyCustMngmt KelvoHTML KelvoSMTPServer; do
  desktop="$prefix/share/applications/$entry.desktop"
  [ -f "$desktop" ] || fail "no desktop entry for $entry"
  desktop-file-validate "$desktop" || fail "$entry.desktop does not validate"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon for $entry"
done
service="$prefix/share/dbus-1/services/org.kelvo.SMTPServer.service"
grep -qx "Exec=$prefix/bin/KelvoSMTPServer AUTOMATION" "$service" || fail "the D-Bus service file does not name the installed server"
[ -f "$prefix/share/mime/packages/kelvo.xml" ] || fail "no file types"

# A user who cannot write the prefix: as root an unprivileged account, otherwise the prefix loses its write bits.
home=$tmp/home
mkdir -p "$home/run"
chmod 700 "$home/run"
chmod -R a-w "$prefix"
run_as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$home"
  run_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
user() {
  "${run_as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$@"
}
user touch "$prefix/probe" 2>/dev/null && fail "the test user can write the prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort)

for program in TallyBrisk TallyCustMngmt KelvoHTML KelvoSMTPServer TallyHost; do
  version=$(user "$prefix/bin/$program" --version) || fail "$program --version failed"
  [ -n "$version" ] || fail "$program --version printed nothing"
done

catalogue=$(user "$prefix/bin/TallyBrisk" --new-catalogue "$home/shop" Shop) || fail "--new-catalogue failed"
catalogue=$(printf '%s\n' "$catalogue" | tail -n 1)
[ -f "$catalogue" ] || fail "--new-catalogue printed '$catalogue', which is not a file"
user "$prefix/bin/TallyBrisk" --generate "$catalogue" || fail "--generate failed"
pages=$(find "$home" -name '*.htm*' -newer "$catalogue" | wc -l)
[ "$pages" -gt 0 ] || fail "--generate wrote no page"
grep -rqs "Shop" "$home/shop" || fail "the generated site does not carry the catalogue's name"

after=$(cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the programs changed the installed prefix"; }
echo "installed suite ran from a read-only prefix: $pages pages generated"
