#!/bin/sh
# Counts the instructions the generator spends per page, with valgrind's callgrind (stable on a shared machine,
# unlike times). Only GenerateSite is counted, not the making of the catalogue nor Hugo.
#   bench/sitegen/count-instructions.sh BUILD_BENCH_FOLDER [CATEGORIES] [PRODUCTS_PER_CATEGORY]   (build/bench)
set -e
bin=${1:?the build bench folder}
cats=${2:-10}
prods=${3:-100}
out=$(mktemp -d /tmp/kcount-XXXXXX)
vg=$(command -v valgrind)
# Without hugo on the PATH the benchmark leaves Hugo out.
PATH=/nonexistent "$vg" --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect='TdmSiteProducer::GenerateSite*' \
  "$bin/bench_sitegen" "$cats" "$prods" --runs 1 >"$out/log" 2>&1 || { cat "$out/log"; exit 1; }
pages=$(awk '/^TallyBrisk generator/ { print $3 }' "$out/log")
ir=$(awk '/^summary:|^totals:/ { print $2; exit }' "$out/cg")
echo "instructions: $ir for $pages pages: $((ir / pages)) per page"
rm -rf "$out"
