#!/usr/bin/env bash
# Pictures of every page of the Administration window on the demo catalogue, in English and in Chinese
# Traditional, drawn offscreen. The PNG files go to docs/screenshots/admin/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
build=${KELVO_BUILD_DIR:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target kelvo_admin_screenshots kelvo_data kelvo_catalogue_data >/dev/null
# Work on a copy of the demo, with private settings, so nothing of the user's is touched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$top/data/demo" "$work/demo"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
out="$top/docs/screenshots/admin"
mkdir -p "$out"
shoot() { # LCID SUFFIX
  QT_QPA_PLATFORM=offscreen "$build/tools/kelvo_admin_screenshots" "$work/demo/Demo.tally" "$out" "$1" "$2"
}
shoot 3081 en
shoot 1028 zh_TW
echo "Screenshots written to $out"
