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
# The general harmonic model (a catalogue station with more than the 37)
# beside BOSTON's id: Anchorage with 59 constituents, Alesund with 49, Nantes
# with 46 (the slowest of them: its walk evaluates the curve most often).
# Target: within 1.8 times BOSTON's (27 ms).
time_command 15 "events, a year, noaa/8443970 (37)" "$program" events noaa/8443970 \
  2026-01-01 2026-12-31
time_command 27 "events, a year, noaa/9455920 (59)" "$program" events noaa/9455920 \
  2026-01-01 2026-12-31
time_command 27 "events, a year, kartverket/AES (49)" "$program" events kartverket/AES \
  2026-01-01 2026-12-31
time_command 27 "events, a year, ticon/nantes_usine_brulee-399-fra-refmar (46)" "$program" \
  events ticon/nantes_usine_brulee-399-fra-refmar 2026-01-01 2026-12-31 --quiet
