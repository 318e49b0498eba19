#!/usr/bin/env bash
# A year of hourly values for subordinate stations against their reference
# stations, whole process, output to /dev/null: the hourly twin of
# subordinate_year.sh (the same three pairs). The subordinate's curve needs a
# year of its reference's events besides the hourly values, so the target
# printed for a subordinate is its reference's hourly median plus its
# reference's year of events, both from the runs just before it.
#
#   bash bench/subordinate_hourly.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"
export TIDE_DATE=2027-01-01 TIDE_STATIONS=${TIDE_STATIONS:-$PWD}

median_of() { sed -E 's/.*median ([0-9.]+) ms.*/\1/' <<<"$1"; }

for pair in noaa/1611401:noaa/1611400 noaa/1613077:noaa/1612340 noaa/ACT0101:noaa/EPT0003@11; do
  sub=${pair%%:*} ref=${pair#*:}
  hourly=$(time_command 1000 "hourly, a year, reference $ref" "$program" hourly "$ref" \
    2027-01-01 2027-12-31)
  echo "$hourly"
  events=$(time_command 1000 "events, a year, reference $ref" "$program" events "$ref" \
    2027-01-01 2027-12-31)
  echo "$events"
  target=$(awk -v h="$(median_of "$hourly")" -v e="$(median_of "$events")" \
    'BEGIN { printf "%d", h + e + 0.999 }')
  time_command "$target" "hourly, a year, subordinate $sub" "$program" hourly "$sub" \
    2027-01-01 2027-12-31
done
