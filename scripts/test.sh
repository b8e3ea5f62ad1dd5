#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${KELVO_BUILD_DIR:-$top/build}
cd "$build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "${KELVO_TEST_JOBS:-2}" "$@"
