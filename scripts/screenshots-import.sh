#!/usr/bin/env bash
# Pictures of the "Import Data" wizard's pages (source, text format, field mapping, options, summary) on a
# copy of the demo catalogue, in English and in Chinese Traditional, taken under a virtual X display (Xvfb).
# The PNG files go to docs/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/lib/screenshot-setup.sh"
kelvo_build_targets kelvo_import_screenshot kelvo_data kelvo_catalogue_data
# Work on a copy of the demo, with private settings, so nothing of the user's is touched.
kelvo_work_folder
out="$top/docs/screenshots"
mkdir -p "$out"
for lcid in 3081 1028; do
  rm -rf "$work/demo" && cp -r "$top/data/demo" "$work/demo"
  export XDG_CONFIG_HOME="$work/config-$lcid" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tools/kelvo_import_screenshot" "$work/demo/Demo.tally" "$out" "$lcid"
done
echo "Screenshots written to $out"
