#!/usr/bin/env bash
# Pictures of the demo shop's pages (home, category menu, list, detail, cart, checkout) on a phone (390x844) and
# on a desktop screen (1280x900), for each shipped theme: the demo catalogue is generated with the theme, served
# on loopback with a TallyHost for the checkout, and photographed by headless Chromium (the browser test of the
# shop's layout takes them). The PNG files go to docs/images/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/lib/screenshot-setup.sh"
kelvo_build_targets e2e_phone_layout TallyHost kelvo_data kelvo_catalogue_data
kelvo_work_folder
out="$top/docs/images"
mkdir -p "$out"
# The test works in private settings and temporary folders of its own; it fails (and this script with it)
# when a page does not fit.
KELVO_PHONE_SCREENSHOTS="$work" QT_QPA_PLATFORM=offscreen "$build/tests-bin/e2e_phone_layout" >"$work/test.log" 2>&1 ||
  { cat "$work/test.log" >&2; exit 1; }
cp "$work"/shop-*.png "$out/"
echo "Screenshots written to $out"
