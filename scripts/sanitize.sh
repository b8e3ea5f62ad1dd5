#!/usr/bin/env bash
# Builds the cores' test programs with AddressSanitizer and UndefinedBehaviorSanitizer (leak checks on) into
# build-sanitize/ and runs them. The windows' tests stay in the ordinary build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
build=${KELVO_SANITIZE_BUILD_DIR:-$top/build-sanitize}
jobs=${KELVO_JOBS:-$(nproc)}
tests=(common_tests common_net_tests common_table_tests settings_tests catalogue_tests admin_tests sitegen_tests cart_tag_tests
       hosting_core_tests hosting_database_tests hosting_server_tests orders_model_tests pageeditor_core_tests
       mail_queue_files mail_delivery mail_smtp_client)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target kelvo_data "${tests[@]}"
regex="^($(IFS='|'; echo "${tests[*]}"))\$"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/scripts/sanitize/lsan.supp:print_suppressions=0
cd "$build"
ctest --output-on-failure -j "${KELVO_TEST_JOBS:-2}" -R "$regex"
