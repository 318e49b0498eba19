#!/usr/bin/env bash
# The whole program in script mode on a 1365-day case (the longest a 16-bit
# hour count could hold), answering yes to all four products with printing on:
# highs and lows, the hourly table, the plot at 1-hour intervals and a few given
# times. Reports wall time and peak memory against 1 s and 16 MB.
#
#   bash bench/whole_case.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$source_dir/stations" -maxdepth 1 -type f ! -name catalogue.csv -exec cp {} "$work"/ \;

# Every byte is a key; each answer ends with CR. 2024/01/01 to 2027/09/26 is
# 1365 days, so the case has 32760 hours.
{
  printf '  '                                        # title and notice screens
  printf '%s\r' BOSTON.TXT 2024/01/01 2027/09/26 N   # station, dates, no factors
  printf '%s\r' Y Y; printf ' '                      # highs and lows, printed
  printf '%s\r' Y Y; printf ' '                      # hourly table, printed
  printf '%s\r' Y Y 1; printf ' '                    # plot every hour, printed
  printf '%s\r' Y Y 2024/01/01/00:00 2025/06/15/12:30 2027/09/26/23:59 2030/01/01/00:00 Q
  printf '%s\r' N                                    # no other case
} >"$work/keys"

export TIDE_DATE=2026-12-22 TIDE_PRINTER="$work/PRINTER.PRN"
cd "$work"
if [ -x /usr/bin/time ]; then
  started=$(date +%s%N)
  status=0
  /usr/bin/time -v -o "$work/rusage" "$program" <keys >screens || status=$?
  ended=$(date +%s%N)
  peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/rusage")
  memory_note=""
else
  # Without GNU time: a child of python carries python's own pages into its
  # peak, so this figure is an upper bound.
  read -r status started ended peak_kb < <(python3 - "$program" <<'PY'
import resource, subprocess, sys, time
with open("keys", "rb") as keys, open("screens", "wb") as screens:
    start = time.time_ns()
    status = subprocess.run([sys.argv[1]], stdin=keys, stdout=screens).returncode
    end = time.time_ns()
print(status, start, end, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
)
  memory_note=" (upper bound: measured through python)"
fi

printed=$(stat -c %s PRINTER.PRN 2>/dev/null || echo 0)
form_feeds=$(grep -c $'\f' PRINTER.PRN 2>/dev/null || true)
wall_ms=$(((ended - started) / 1000000))
echo "whole case, 1365 days, all four products printed: exit status $status," \
  "$printed bytes printed, $form_feeds form feeds"
awk -v ms="$wall_ms" -v kb="$peak_kb" -v note="$memory_note" 'BEGIN {
  printf "  wall time   %8.3f s    (target < 1 s)%s\n", ms / 1000, (ms >= 1000 ? "   OVER TARGET" : "")
  printf "  peak memory %8.1f MB   (target < 16 MB)%s%s\n", kb / 1024, note, (kb >= 16384 ? "   OVER TARGET" : "")
}'
# A run that did not reach the end of the case measures nothing.
[ "$status" -eq 0 ] && [ "$form_feeds" -eq 4 ]
