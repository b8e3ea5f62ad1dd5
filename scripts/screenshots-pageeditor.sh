#!/usr/bin/env bash
# Pictures of KelvoHTML with a theme page in each view (Edit, HTML, Preview), taken under Xvfb.
# Usage: scripts/screenshots-pageeditor.sh [PAGE] [OUTPUT_FOLDER]
# The page defaults to the shipped detailed product template, or to a test page when no theme is in the tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
page=${1:-}
out=${2:-$root/docs/screenshots}
if [ -z "$page" ]; then
  for candidate in "$root/data/Themes/_Common/Products/detailed.htm" "$root/data/Themes/Theme 1/banner.htm" \
                   "$root/tests/pageeditor/fixtures/tags-big5-crlf.htm"; do
    if [ -f "$candidate" ]; then page=$candidate; break; fi
  done
fi
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target pageeditor_screenshots | grep -E "error|FAILED" || true
unset QT_QPA_PLATFORM
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" QTWEBENGINE_DISABLE_SANDBOX=1
echo "Page: $page"
timeout 180 xvfb-run -a -s "-screen 0 1280x860x24" "$build/tests-bin/pageeditor_screenshots" "$page" "$out"
