#!/usr/bin/env bash
# A year of high and low waters for BOSTON from the command line, whole
# process, output to /dev/null: `tidepred events BOSTON.TXT 2026-01-01
# 2026-12-31` (about 1,410 turning points), in text and in CSV. Target: under
# 15 ms on an idle machine.
#
#   bash bench/events_year.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"

time_command 15 "events, a year, text" "$program" events BOSTON.TXT 2026-01-01 2026-12-31
time_command 15 "events, a year, csv " "$program" events BOSTON.TXT 2026-01-01 2026-12-31 \
  --format csv
