#!/usr/bin/env bash
# A year of events for subordinate stations against their reference stations,
# whole process, output to /dev/null: a tide subordinate with ratios (Waimea
# Bay, of Nawiliwili), one with a height difference (Kamalo Harbor, of
# Honolulu) and a current (Western Passage, of Estes Head). Target: each at
# most 1.2 times its reference's median; the target printed for a subordinate
# is that, from the reference's run just before it.
#
#   bash bench/subordinate_year.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"
export TIDE_DATE=2027-01-01

for pair in noaa/1611401:noaa/1611400 noaa/1613077:noaa/1612340 noaa/ACT0101:noaa/EPT0003@11; do
  sub=${pair%%:*} ref=${pair#*:}
  line=$(time_command 1000 "events, a year, reference $ref" "$program" events "$ref" \
    2027-01-01 2027-12-31)
  echo "$line"
  median=$(sed -E 's/.*median ([0-9.]+) ms.*/\1/' <<<"$line")
  target=$(awk -v m="$median" 'BEGIN { printf "%d", m * 1.2 + 0.999 }')
  time_command "$target" "events, a year, subordinate $sub" "$program" events "$sub" \
    2027-01-01 2027-12-31
done
