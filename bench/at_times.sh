#!/usr/bin/env bash
# Values at given times from the command line, whole process, output to
# /dev/null: `tidepred at BOSTON.TXT` with 365 date-times (noon of every day of
# 2026), in CSV. Target: under 10 ms, as a year of hourly values.
#
#   bash bench/at_times.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"

times=()
for day in $(seq 0 364); do times+=("$(date -u -d "2026-01-01 +$day days" +%Y-%m-%dT12:00)"); done
time_command 10 "at, 365 times, csv" "$program" at BOSTON.TXT "${times[@]}" --format csv
