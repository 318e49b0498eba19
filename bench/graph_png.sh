#!/usr/bin/env bash
# The whole program drawing a 7-day PNG of Boston (1200 x 500, the default),
# run 20 times: reports the median and the fastest wall time against the
# target of 150 ms, and the peak memory of one run. Where XTide's client
# (Debian package xtide) is installed, its own 1200 x 500 PNG of the same week
# is timed in the same run, the peer to be faster than.
#
#   bash bench/graph_png.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
station="$source_dir/stations/BOSTON.TXT"
runs=20

args=(graph "$station" 2026-12-01 2026-12-07 -o "$work/week.png")
"$program" "${args[@]}"  # once before timing: fontconfig's cache and the disk are warm
times=()
for _ in $(seq "$runs"); do
  started=$(date +%s%N)
  "$program" "${args[@]}"
  ended=$(date +%s%N)
  times+=($(((ended - started) / 1000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median_us=$(echo "$sorted" | sed -n "$((runs / 2))p")
fastest_us=$(echo "$sorted" | head -1)

peak=""
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v -o "$work/rusage" "$program" "${args[@]}"
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/rusage")
fi

echo "graph, 7 days of BOSTON as a 1200 x 500 PNG ($(stat -c %s "$work/week.png") bytes), $runs runs:"
awk -v m="$median_us" -v f="$fastest_us" -v kb="$peak" 'BEGIN {
  printf "  median wall time %7.1f ms   (target < 150 ms)%s\n", m / 1000, (m >= 150000 ? "   OVER TARGET" : "")
  printf "  fastest          %7.1f ms\n", f / 1000
  if (kb != "") printf "  peak memory      %7.1f MB\n", kb / 1024
}'

median_of() {
  local -a runs_us=()
  for _ in $(seq "$runs"); do
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1
    e=$(date +%s%N)
    runs_us+=($(((e - s) / 1000)))
  done
  printf '%s\n' "${runs_us[@]}" | sort -n | sed -n "$((runs / 2))p"
}

if command -v tide >/dev/null 2>&1; then
  peer=(tide -l "Boston, Massachusetts" -b "2026-12-01 00:00" -e "2026-12-08 00:00" -m g -f p
        -gw 1200 -gh 500 -o "$work/xtide.png")
  "${peer[@]}" >/dev/null 2>&1 || true
  peer_us=$(median_of "${peer[@]}")
  awk -v p="$peer_us" -v m="$median_us" 'BEGIN {
    printf "  XTide client     %7.1f ms   (same run; ours %s)\n", p / 1000, (m < p ? "faster" : "SLOWER")
  }'
else
  echo "  XTide client     not installed (Debian package xtide): compare with the 34.5 ms"
  echo "                   this program took before its PNGs were written by libpng directly"
fi
[ "$median_us" -lt 150000 ]
