#!/usr/bin/env bash
# Rebuilds the demo catalogue in data/demo/ through the catalogue core (run it after a change of the table
# or catalogue file formats, then commit data/demo/), with the demo's customer-management account in
# data/demo/Customers/ and the demo's logins in data/demo/demo.conf (kept from the previous demo.conf; the
# values below only seed a first one). scripts/run.sh reads demo.conf from the user's copy of the demo.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVO_BUILD_DIR:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target kelvo_make_demo kelvo_data kelvo_catalogue_data TallyCustMngmt >/dev/null
setting() { # NAME DEFAULT: the value in the current demo.conf, else the default
  local v=""
  [ -f "$top/data/demo/demo.conf" ] && v=$(sed -n "s/^$1=//p" "$top/data/demo/demo.conf" | head -n 1)
  printf '%s' "${v:-$2}"
}
merchant_user=$(setting merchant_user harbour)
merchant_id=$(setting merchant_id 1001)
password=$(setting password harbour2026)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$build/tools/kelvo_make_demo" "$work/demo" >/dev/null
mkdir -p "$work/demo/Customers"
printf '%s\n%s\n' "$password" "$password" |
  "$build/bin/TallyCustMngmt" --new-account "$work/demo/Customers" Harbour --registration-id "$merchant_id" \
    --merchant-name "Harbour Tea & Coffee" --email hello@harbour-tea.example --language 3081 >/dev/null
cat >"$work/demo/demo.conf" <<EOF
# The demo shop's logins, read by scripts/run.sh from the user's copy of the demo. The merchant's login on the
# demo's TallyHost and the customer-management account Customers/Harbour.ord share the password.
merchant_user=$merchant_user
merchant_id=$merchant_id
password=$password
account=Customers/Harbour.ord
EOF
rm -rf "$top/data/demo"
cp -r "$work/demo" "$top/data/demo"
echo "Demo catalogue written to $top/data/demo"
