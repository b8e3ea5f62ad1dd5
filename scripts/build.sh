#!/usr/bin/env bash
# Configures and builds the whole suite into build/ (programs in build/bin/). The compiler's output goes to
# build/build.log; the terminal gets the progress and a one-line summary (the log's last lines on failure).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVO_BUILD_DIR:-$top/build}
jobs=${KELVO_JOBS:-$(nproc)}
mkdir -p "$build"
log="$build/build.log"
started=$(date +%s)
if [ ! -f "$build/CMakeCache.txt" ]; then
  if ! cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
    tail -n 20 "$log"
    echo "Configuring the build failed; the whole output is in $log" >&2
    exit 1
  fi
fi
# Ninja's "[N/M]" lines become one progress line on a terminal, a line per tenth elsewhere.
progress() {
  awk -v tty="$1" '
    /^\[[0-9]+\/[0-9]+\] (Building|Linking)/ {
      split(substr($1, 2), a, "/"); n = a[1] + 0; m = a[2] + 0
      if (tty) { printf "\rBuilding: %d of %d steps", n, m; fflush(); shown = 1 }
      else if (m > 0 && int(10 * n / m) > last) { last = int(10 * n / m); printf "Building: %d of %d steps\n", n, m; fflush() }
    }
    END { if (shown) printf "\n" }'
}
tty=0
[ -t 1 ] && tty=1
if ! cmake --build "$build" -j "$jobs" 2>&1 | tee "$log" | progress "$tty"; then
  grep -v '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 30
  echo "The build failed; the whole output is in $log" >&2
  exit 1
fi
steps=$(grep -Ec '^\[[0-9]+/[0-9]+\] (Building|Linking|Automatic|Generating)' "$log" || true)
if [ "$steps" -eq 0 ]; then
  echo "Build: up to date."
else
  echo "Build: $steps steps in $(( $(date +%s) - started )) s (output in $log)."
fi
