#!/usr/bin/env bash
# A year of hourly heights for BOSTON from the command line, whole process,
# output to /dev/null: `tidepred hourly BOSTON.TXT 2026-01-01 2026-12-31`
# (8,760 values), in text and in CSV. Target: under 10 ms on an idle machine.
#
#   bash bench/hourly_year.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"

time_command 10 "hourly, a year, text" "$program" hourly BOSTON.TXT 2026-01-01 2026-12-31
time_command 10 "hourly, a year, csv " "$program" hourly BOSTON.TXT 2026-01-01 2026-12-31 \
  --format csv
