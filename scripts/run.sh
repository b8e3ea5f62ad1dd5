#!/usr/bin/env bash
# Installs what is missing, builds, and starts TallyBrisk on the demo catalogue.
# Without a display it generates the demo site headless and prints where it is.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${KELVO_BUILD_DIR:-$top/build}
demo_src="$top/data/demo"
# The merchant's copy of the demo lives in the user's data folder, so the shipped one stays clean.
work="${XDG_DATA_HOME:-$HOME/.local/share}/Kelvo/TallyBrisk/demo"
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  cp -r "$demo_src"/. "$work"/
fi
catalogue=$(ls "$work"/*.tally | head -n 1)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/TallyBrisk" "$catalogue"
else
  exec "$build/bin/TallyBrisk" --generate "$catalogue"
fi
