#!/bin/sh
# Compares two generated sites (bench_sitegen --keep DIR) file by file. The numbers in the button rollover
# scripts are random in every run, so they are set aside before comparing.
#   bench/sitegen/compare-sites.sh SITE_A SITE_B
set -e
a=${1:?first site}
b=${2:?second site}
tmp=$(mktemp -d /tmp/kcompare-XXXXXX)
cp -r "$a" "$tmp/a"
cp -r "$b" "$tmp/b"
for d in "$tmp/a" "$tmp/b"; do
  grep -rlE "'#[0-9]+'" "$d" | while read -r f; do sed -i -E "s/'#[0-9]+'/'#N'/g" "$f"; done
done
if diff -r "$tmp/a" "$tmp/b"; then echo "The sites are identical ($(find "$a" -type f | wc -l) files)."; status=0; else status=1; fi
rm -rf "$tmp"
exit $status
