#!/usr/bin/env bash
# Pictures of every page of the Administration window on the demo catalogue, in English and in Chinese
# Traditional, drawn offscreen. The PNG files go to docs/screenshots/admin/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/lib/screenshot-setup.sh"
kelvo_build_targets kelvo_admin_screenshots kelvo_data kelvo_catalogue_data
kelvo_demo_copy
out="$top/docs/screenshots/admin"
mkdir -p "$out"
shoot() { # LCID SUFFIX
  QT_QPA_PLATFORM=offscreen "$build/tools/kelvo_admin_screenshots" "$work/demo/Demo.tally" "$out" "$1" "$2"
}
shoot 3081 en
shoot 1028 zh_TW
echo "Screenshots written to $out"
