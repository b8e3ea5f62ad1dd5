#!/usr/bin/env bash
# Rebuilds the demo catalogue in data/demo/ through the catalogue core (run it after a change of the table
# or catalogue file formats, then commit data/demo/).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELVO_BUILD_DIR:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target kelvo_make_demo kelvo_data kelvo_catalogue_data >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$build/tools/kelvo_make_demo" "$work/demo" >/dev/null
rm -rf "$top/data/demo"
cp -r "$work/demo" "$top/data/demo"
echo "Demo catalogue written to $top/data/demo"
