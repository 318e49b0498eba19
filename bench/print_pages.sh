#!/usr/bin/env bash
# tidepred-print --pdf of streams of form feeds alone (a page each): the time
# and the peak memory for 100k and 200k pages, and their ratios; the time
# must grow with the length of the stream, not faster.
# The peak memory needs GNU time (/usr/bin/time); without it only the times.
# Usage: bench/print_pages.sh path/to/tidepred (tidepred-print next to it)
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
filter="$(dirname "$program")/tidepred-print"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # prints "seconds kilobytes" of one run (GNU time gives the memory)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%e %M" -o "$work/time" "$filter" --pdf - <"$work/ff$1" >/dev/null
    cat "$work/time"
  else
    local start stop
    start=$(date +%s%N)
    "$filter" --pdf - <"$work/ff$1" >/dev/null
    stop=$(date +%s%N)
    awk -v ns=$((stop - start)) 'BEGIN { printf "%.2f 0\n", ns / 1e9 }'
  fi
}

for feeds in 100000 200000; do
  head -c "$feeds" /dev/zero | tr '\0' '\f' >"$work/ff$feeds"
done
read -r small_s small_kb < <(measure 100000)
read -r large_s large_kb < <(measure 200000)
echo "100k form feeds: ${small_s} s, ${small_kb} KB peak"
echo "200k form feeds: ${large_s} s, ${large_kb} KB peak"
awk -v a="$small_s" -v b="$large_s" -v c="$small_kb" -v d="$large_kb" \
  'BEGIN { printf "ratio 200k/100k: time %.2f, memory %s\n", b / a, (c > 0 ? sprintf("%.2f", d / c) : "?") }'
