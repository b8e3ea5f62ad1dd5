#!/usr/bin/env bash
# TallyHost under load: requests per second for checkout posts (the cart pages' post, which stores the cart
# and answers the checkout page), for order hand-outs (GetSingleOrder.asp with a merchant login) and for the
# server's own 404 answer (its HTTP layer alone), beside nginx serving a static file of the checkout page's
# size from the same machine. Everything on loopback.
#   bench/hosting/run-bench.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
# With TALLYHOST_BEFORE=/path/to/an/older/TallyHost the same rows are measured for that build too, in the
# same run, each row of one build followed by the same row of the other.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)
build=${1:-$src/build}
secs=${2:-10}
conns=${3:-16}
host=$build/bin/TallyHost
before=${TALLYHOST_BEFORE:-}
[ -x "$host" ] || { echo "TallyHost not built: $host" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "not a program: $before" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is not installed (scripts/install-deps.sh)" >&2; exit 1; }
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx_bin" ] || { echo "nginx is not installed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d /tmp/tallyhost-bench-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'; }

"$src/scripts/make-test-cert.sh" "$work/cert" >/dev/null

started_url=""
start_host() { # $1 = program, $2 = database, $3 = log name, then extra args; sets started_url
  local program=$1 db=$2 log=$work/$3.log
  shift 3
  "$program" --db "$db" --listen 127.0.0.1:0 "$@" >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    started_url=$(grep -o 'https\?://[0-9.:]*' "$log" | head -1 || true)
    [ -n "$started_url" ] && return
    sleep 0.1
  done
  echo "TallyHost did not start: $(cat "$log")" >&2; exit 1
}

# A three-line cart as the standard cart page posts it; the merchant is 1001 in every fresh database.
mid=1001
cart="MerchantID=$mid&ProductCount=3&Version=tallybrisk*4.2*1028"
for i in 0 1 2; do
  cart+="&quantity$i=$((i + 1))&prodname$i=Product+$i&prodcode$i=P00$i&unitprice$i=1$i.50&domestictax$i=0.05"
  cart+="&internationaltax$i=0&localdelivery$i=0&interstatedelivery$i=0&internationaldelivery$i=0"
  cart+="&prodweight$i=0.5&unitpriceextax$i=1$i.50&customfields$i="
done
fetch="Merchantid=$mid&username=bench&password=benchpw&Version=tallybrisk*4.2*1028"

# Starts one build over HTTP and HTTPS on a database of its own with one placed order (handed out again and
# again because it is never confirmed); sets http_url, https_url and page.
setup() { # $1 = program, $2 = name, then extra args for serving
  local program=$1 name=$2
  shift 2
  local db=$work/$name.db
  echo benchpw | "$program" --db "$db" --add-merchant bench >/dev/null
  start_host "$program" "$db" "$name-http" "$@"
  http_url=$started_url
  start_host "$program" "$db" "$name-https" --tls-cert "$work/cert/tallyhost.crt" --tls-key "$work/cert/tallyhost.key" "$@"
  https_url=$started_url
  page=$(curl -s -d "$cart" "$http_url/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=$mid")
  local token
  token=$(grep -o 'CartToken" value="[0-9a-f]*' <<<"$page" | cut -d'"' -f3)
  curl -s -d "CartToken=$token&CustomerName=Bench&CustomerEmail=b@example.com&Address1=1+Road&City=Taipei&Country=TW&Geography=1&PaymentMethod=4" \
    "$http_url/Tallystoreserver/PlaceOrder.asp" | grep -q ordernumber || { echo "placing the seed order failed" >&2; exit 1; }
  # The first request of a login runs the slow password hash; later ones are answered from the server's
  # cache of verified logins, as during one download. Warm it so the run measures the hand-outs.
  curl -s -d "$fetch" "$http_url/App2Server/GetSingleOrder.asp" | grep -q '<OrderNumber>' || { echo "hand-out failed" >&2; exit 1; }
  curl -sk -d "$fetch" "$https_url/App2Server/GetSingleOrder.asp" >/dev/null
}

# The current build; the bench's one address opens far more checkouts than a shopper would.
setup "$host" now --open-carts-per-address 0
now_http=$http_url now_https=$https_url
if [ -n "$before" ]; then
  setup "$before" before
  before_http=$http_url before_https=$https_url
fi

# The static peer: nginx with a file the size of the checkout page.
mkdir -p "$work/www" "$work/nginx/logs"
chmod 755 "$work" "$work/www"   # nginx's workers run as an unprivileged user
printf '%s' "$page" >"$work/www/static.html"
nport=$(free_port)
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body; proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fcgi; uwsgi_temp_path $work/nginx/uwsgi; scgi_temp_path $work/nginx/scgi;
  server { listen 127.0.0.1:$nport; root $work/www; }
}
CONF
"$nginx_bin" -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
pids+=($!)
sleep 0.5

run() { # label, url, [body]
  local label=$1 url=$2 body=${3:-}
  local out
  if [ -n "$body" ]; then
    out=$(BENCH_BODY="$body" wrk -t2 -c"$conns" -d"${secs}s" -s "$here/post.lua" "$url")
  else
    out=$(wrk -t2 -c"$conns" -d"${secs}s" "$url")
  fi
  local rps lat errs
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  lat=$(awk '/Latency/ {print $2; exit}' <<<"$out")
  errs=$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr '\n' ' ' || true)
  printf '%-52s %12s req/s   mean latency %8s  %s\n' "$label" "$rps" "$lat" "$errs"
}

# Each row for the current build, then (when asked) for the older one.
both() { # label, path, [body], scheme
  local label=$1 path=$2 body=$3 scheme=$4
  local url_now url_before
  if [ "$scheme" = https ]; then url_now=$now_https url_before=${before_https:-}; else url_now=$now_http url_before=${before_http:-}; fi
  run "TallyHost $label" "$url_now$path" "$body"
  [ -z "$before" ] || run "TallyHost $label (before)" "$url_before$path" "$body"
}

echo "TallyHost benchmark: ${secs}s per run, $conns connections, 2 wrk threads, $(nproc) cores"
echo "Payload: 3-line cart post ($(printf '%s' "$cart" | wc -c) bytes), checkout page $(wc -c <"$work/www/static.html") bytes"
run "nginx static file (same size, HTTP)" "http://127.0.0.1:$nport/static.html"
both "404 answer (HTTP)" "/nothing-here" "" http
both "checkout post (HTTP)" "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=$mid" "$cart" http
both "order hand-out (HTTP)" "/App2Server/GetSingleOrder.asp" "$fetch" http
both "checkout post (HTTPS)" "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=$mid" "$cart" https
both "order hand-out (HTTPS)" "/App2Server/GetSingleOrder.asp" "$fetch" https
