#!/usr/bin/env bash
# Pictures of the demo road for docs/USER.md, taken from the real programs: scripts/run.sh without a display in
# a private home, the shop's pages in headless Chromium, the checkout and thank-you pages TallyHost answers to
# a cart, and Customer Management's orders page with the order `TallyCustMngmt --download` fetched. The PNG files
# go to docs/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVO_BUILD_DIR:-$top/build}
out="$top/docs/screenshots"
mkdir -p "$out"
home=$(mktemp -d)
run_pid=""
cleanup() {
  if [ -n "$run_pid" ]; then kill -TERM "$run_pid" 2>/dev/null || true; wait "$run_pid" 2>/dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
unset DISPLAY WAYLAND_DISPLAY
bash "$top/scripts/run.sh" >"$home/run.txt" 2>&1 &
run_pid=$!
for _ in $(seq 1 600); do
  grep -q '^Shop: ' "$home/run.txt" && break
  kill -0 "$run_pid" 2>/dev/null || { cat "$home/run.txt" >&2; exit 1; }
  sleep 1
done
shop=$(sed -n 's/^Shop: //p' "$home/run.txt")
[ -n "$shop" ] || { cat "$home/run.txt" >&2; exit 1; }
shoot() { # URL FILE [WIDTH HEIGHT]
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$home/chromium" \
    --window-size="${3:-1280},${4:-860}" --screenshot="$out/$2" "$1" >/dev/null 2>&1
}
shoot "$shop" road-shop.png
# A cart of two coffees handed to the checkout, as the cart page posts it (with the shop's money format, which
# the served cart page gives its script).
curl -s --noproxy '*' "${shop}viewcart.htm" >"$home/viewcart.htm"
money() { sed -n -E "s/^ *$1: \"?(.*[^\"])?\"?,\r?\$/\1/p" "$home/viewcart.htm" | head -n 1; }
cart=(--data-urlencode "quantity0=2" --data-urlencode "prodcode0=SO-ETH"
      --data-urlencode "prodname0=Ethiopia Yirgacheffe" --data-urlencode "unitprice0=16.50"
      --data-urlencode "domestictax0=0.05" --data-urlencode "ProductCount=1" --data-urlencode "MerchantID=1001"
      --data-urlencode "CurrencySymbol=$(money currencySymbol)" --data-urlencode "CurrencyPlacement=$(money currencyPlacement)"
      --data-urlencode "DecimalSeparator=$(money decimalSeparator)" --data-urlencode "ThousandSeparator=$(money thousandSeparator)"
      --data-urlencode "CurrencyDecimals=$(money currencyDecimals)")
curl -s --noproxy '*' "${cart[@]}" "${shop}Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=1001" >"$home/checkout.htm"
shoot "file://$home/checkout.htm" road-checkout.png
token=$(sed -n 's/.*name="CartToken" value="\([0-9a-f]*\)".*/\1/p' "$home/checkout.htm")
curl -s --noproxy '*' --data-urlencode "CartToken=$token" --data-urlencode "CustomerName=Lin Ya-ting" \
  --data-urlencode "CustomerEmail=yating@example.org" --data-urlencode "Address1=12 Harbour Road" \
  --data-urlencode "City=Keelung" --data-urlencode "Country=Taiwan" --data-urlencode "Geography=1" \
  --data-urlencode "PaymentMethod=4" "${shop}Tallystoreserver/PlaceOrder.asp" >"$home/thanks.htm"
shoot "file://$home/thanks.htm" road-thanks.png 1280 600
# Customer Management downloads the order into the demo account, and shows it on its orders page.
account=$(sed -n 's/.*TallyCustMngmt" "\(.*\.ord\)"$/\1/p' "$home/run.txt")
password=$(sed -n 's/^ *account password: //p' "$home/run.txt")
user=$(sed -n 's/.*hosting server as "\([^"]*\)".*/\1/p' "$home/run.txt")
printf '%s\n%s\n' "$password" "$password" | "$build/bin/TallyCustMngmt" --download "$account" --user "$user" >"$home/download.txt" 2>&1 ||
  { cat "$home/download.txt" >&2; exit 1; }
cmake --build "$build" --target road_orders_screenshot >/dev/null
printf '%s\n' "$password" | QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$build/tests-bin/road_orders_screenshot" "$account" "$out/road-orders.png" >"$home/orders-shot.txt" 2>&1 ||
  { cat "$home/orders-shot.txt" >&2; exit 1; }
echo "Screenshots written to $out"
