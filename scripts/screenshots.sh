#!/usr/bin/env bash
# Pictures of the catalogue window with the demo catalogue, and of the order manager's main window and dialogs,
# in English and in Chinese Traditional, taken under a virtual X display (Xvfb). The PNG files go to
# docs/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/lib/screenshot-setup.sh"
kelvo_build_targets kelvo_window_screenshot kelvo_data kelvo_catalogue_data
kelvo_demo_copy
out="$top/docs/screenshots"
mkdir -p "$out"
shoot() { # LCID FILE
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tools/kelvo_window_screenshot" "$work/demo/Demo.tally" "$out/$2" "$1" Oolong
}
shoot 3081 catalogue-window-en.png
shoot 1028 catalogue-window-zh_TW.png
# The order manager: its main window and dialogs (orders-*-en.png, orders-*-zh_TW.png).
cmake --build "$build" --target orders_screenshots >/dev/null
for lang in "3081 en" "1028 zh_TW"; do
  set -- $lang
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$build/tests-bin/orders_screenshots" "$out" "$1" "$2"
done
echo "Screenshots written to $out"
