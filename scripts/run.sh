#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo shop on this computer:
# - TallyHost on loopback serves the demo's generated site and its checkout on one address (plain HTTP), and
#   the order download on a second, secure address with the demo's own certificate;
# - the user's copy of the demo catalogue, TallyBrisk's and TallyCustMngmt's host settings and the demo's
#   customer-management account are linked to that TallyHost;
# - with a display TallyBrisk opens on the demo catalogue. The shop runs until Ctrl-C, in both cases.
# Everything the demo writes lives in the user's data folder (the catalogue's copy in the home folder when the
# data folder is nested too deeply for a catalogue); the shipped demo stays clean. A second run
# reuses it (the same ports when they are free; otherwise the programs are linked to the new ones).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVO_BUILD_DIR:-$top/build}
if [ ! -f "$build/build.ninja" ]; then
  echo "First run: installing the missing packages and building the suite. This takes about 20 to 40 minutes"
  echo "on a two-core machine; later runs start in seconds."
fi
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"

data="${XDG_DATA_HOME:-$HOME/.local/share}/Kelvo"
hostdir="$data/TallyHost/demo" # the demo's hosting server: database, certificate, ports
# The merchant's copy of the demo catalogue and account. A catalogue's table folder with its longest table's
# name ("wwwDB/customfieldslinker.DB", 28 characters after the folder) may be at most 82 characters long, so
# a copy that would be nested deeper goes into the home folder, or wherever KELVO_DEMO_DIR names.
fits() { [ $((${#1} + 28)) -le 82 ]; }
work=$(realpath -m "${KELVO_DEMO_DIR:-$data/TallyBrisk/demo}")
if [ -z "${KELVO_DEMO_DIR:-}" ] && ! fits "$work"; then work=$(realpath -m "$HOME/TallyDemo"); fi
if ! fits "$work"; then
  echo "The demo catalogue cannot be kept in $work: a catalogue's folder may be at most 54 characters long." >&2
  echo "Run this script again with KELVO_DEMO_DIR set to a folder with a shorter path." >&2
  exit 1
fi
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  cp -r "$top/data/demo"/. "$work"/
fi
# A copy made before the demo had logins gets them.
[ -f "$work/demo.conf" ] || cp "$top/data/demo/demo.conf" "$work/"
[ -d "$work/Customers" ] || cp -r "$top/data/demo/Customers" "$work/"
setting() { sed -n "s/^$1=//p" "$work/demo.conf" | head -n 1; }
user=$(setting merchant_user)
merchant_id=$(setting merchant_id)
password=$(setting password)
account="$work/$(setting account)"
catalogue=$(ls "$work"/*.tally | head -n 1)
site="$work/Built Catalogue"
mkdir -p "$site" "$hostdir"
chmod 700 "$hostdir"

# The certificate of the secure address, made again a day before it runs out.
if ! openssl x509 -checkend 86400 -noout -in "$hostdir/tallyhost.crt" >/dev/null 2>&1; then
  "$top/scripts/make-test-cert.sh" "$hostdir" >/dev/null
fi
db="$hostdir/host.sqlite"
fresh=0
if [ ! -f "$db" ]; then
  id=$(printf '%s\n' "$password" | "$build/bin/TallyHost" --db "$db" --add-merchant "$user")
  if [ "$id" != "$merchant_id" ]; then
    echo "The demo's TallyHost gave the merchant number $id, but the demo catalogue expects $merchant_id." >&2
    echo "Remove $hostdir and run this script again." >&2
    exit 1
  fi
  fresh=1
fi

saved_shop=0 saved_orders=0
if [ -f "$hostdir/ports" ]; then
  saved_shop=$(sed -n 's/^shop=//p' "$hostdir/ports")
  saved_orders=$(sed -n 's/^orders=//p' "$hostdir/ports")
fi
host_pid=""
log="$hostdir/tallyhost.log"
# Starts TallyHost on the two ports (0: any free one); true once it prints both addresses.
start_host() {
  "$build/bin/TallyHost" --db "$db" --listen "127.0.0.1:$1" --tls-listen "127.0.0.1:$2" \
    --tls-cert "$hostdir/tallyhost.crt" --tls-key "$hostdir/tallyhost.key" --site "$site" >"$log" 2>&1 &
  host_pid=$!
  for _ in $(seq 1 100); do
    [ "$(grep -c 'listening on' "$log")" -ge 2 ] && return 0
    kill -0 "$host_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
stop_host() {
  if [ -n "$host_pid" ]; then kill -TERM "$host_pid" 2>/dev/null || true; fi
}
trap stop_host EXIT
if ! start_host "${saved_shop:-0}" "${saved_orders:-0}"; then
  stop_host
  wait "$host_pid" 2>/dev/null || true
  # A saved port another program took: any free ones, and the programs are linked to them below.
  if ! start_host 0 0; then
    cat "$log" >&2
    echo "TallyHost did not start; its output is above." >&2
    exit 1
  fi
fi
shop=$(sed -n 's|.*listening on http://\(127\.0\.0\.1:[0-9]*\)/.*|\1|p' "$log" | head -n 1)
orders=$(sed -n 's|.*listening on https://\(127\.0\.0\.1:[0-9]*\)/.*|\1|p' "$log" | head -n 1)

"$build/tools/kelvo_demo_link" --shop "$shop" --orders "$orders" --trust "$hostdir/tallyhost.crt"
if [ "$fresh" = 1 ]; then
  printf '%s\n' "$password" | "$build/bin/TallyBrisk" --upload-settings "$catalogue" \
    company,freight,promotions,workflow,tax,cart --user "$user" >"$hostdir/upload.log" 2>&1 ||
    { cat "$hostdir/upload.log" >&2; echo "The demo's store settings could not be sent to TallyHost." >&2; exit 1; }
fi
# The cart pages post to the shop's address: the site is made again when it moved or is missing.
if [ "$shop" != "127.0.0.1:$saved_shop" ] || [ -z "$(ls "$site"/*.htm 2>/dev/null)" ]; then
  "$build/bin/TallyBrisk" --generate "$catalogue" >"$hostdir/generate.log" 2>&1 ||
    { cat "$hostdir/generate.log" >&2; echo "The demo site could not be generated." >&2; exit 1; }
fi
printf 'shop=%s\norders=%s\n' "${shop##*:}" "${orders##*:}" >"$hostdir/ports"

cat <<TEXT
Shop: http://$shop/
The demo shop is running (Ctrl-C here stops it). What to do next:
  1. Open http://$shop/ in a browser, put a few products into the cart and check out.
  2. Open Customer Management:  "$build/bin/TallyCustMngmt" "$account"
     account password: $password
  3. Choose Download Orders and log in to the hosting server as "$user" with the same password.
TEXT
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "TallyBrisk opens on the demo catalogue: $catalogue"
  setsid "$build/bin/TallyBrisk" "$catalogue" >/dev/null 2>&1 < /dev/null &
fi
trap 'stop_host; trap - EXIT' INT TERM
wait "$host_pid" || true
stop_host
wait "$host_pid" 2>/dev/null || true
trap - EXIT
echo "The demo shop has stopped."
