#!/usr/bin/env bash
# Pictures of the product window's pages and of the editing dialogs on the demo catalogue, in English and in
# Chinese Traditional, taken under a virtual X display (Xvfb). The PNG files go to docs/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/lib/screenshot-setup.sh"
kelvo_build_targets kelvo_editors_screenshot kelvo_data kelvo_catalogue_data
kelvo_demo_copy
out="$top/docs/screenshots"
mkdir -p "$out"
for lcid in 3081 1028; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tools/kelvo_editors_screenshot" "$work/demo/Demo.tally" "$out" "$lcid"
done
echo "Screenshots written to $out"
