#!/usr/bin/env bash
# tidepred-print as a whole process: a printer stream of 20 years of printed
# hourly heights (the program's own bytes, a year printed and repeated),
# turned into text and into a PDF, each timed, with iconv's code page
# conversion of the same bytes (the old recipe, which leaves the codes in)
# timed in the same run for comparison.
# Usage: bench/print_filter.sh path/to/tidepred (tidepred-print next to it)
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
filter="$(dirname "$program")/tidepred-print"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$here/../stations" -maxdepth 1 -type f -exec cp {} "$work/" \;

printf '  BOSTON.TXT\r2024/01/01\r2024/12/31\rN\rN\rY\rY\r N\r' |
  (cd "$work" && TIDE_DATE=2026-12-22 TIDE_PRINTER=year.prn "$program" >/dev/null || true)
for _ in $(seq 20); do cat "$work/year.prn"; done >"$work/stream.prn"
bytes=$(stat -c %s "$work/stream.prn")
feeds=$(tr -cd '\f' <"$work/stream.prn" | wc -c)

milliseconds() {
  local start stop
  start=$(date +%s%N)
  "$@"
  stop=$(date +%s%N)
  echo $(((stop - start) / 1000000))
}

text_ms=$(milliseconds sh -c "'$filter' '$work/stream.prn' >'$work/stream.txt'")
pdf_ms=$(milliseconds "$filter" --pdf "$work/stream.pdf" "$work/stream.prn")
iconv_ms=$(milliseconds sh -c "iconv -f CP437 -t UTF-8 '$work/stream.prn' >'$work/iconv.txt'")
pages=$(command -v pdfinfo >/dev/null && pdfinfo "$work/stream.pdf" | awk '/^Pages:/ {print $2}' || echo "?")

echo "stream: ${bytes} bytes, ${feeds} form feeds (20 years of printed hourly heights)"
echo "tidepred-print to text: ${text_ms} ms; iconv -f CP437 in the same run: ${iconv_ms} ms"
echo "tidepred-print --pdf: ${pdf_ms} ms, ${pages} pages, $(stat -c %s "$work/stream.pdf") bytes"
