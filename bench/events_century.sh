#!/usr/bin/env bash
# Events over one, ten and a hundred years, whole process, output to
# /dev/null, in text and JSON: the peak memory of one run (/usr/bin/time -v's
# maximum resident set) and the median time. The events are written a year at
# a time as they are settled, so a hundred years should peak within 1 MB of
# one year. A station file, a catalogue station, a subordinate tide station
# and a subordinate current station.
#
#   bash bench/events_century.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
cd "$here/../stations"
export TIDE_DATE=2027-01-01 TIDE_STATIONS=${TIDE_STATIONS:-$PWD}
export RUNS=${RUNS:-10}

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

for station in BOSTON.TXT noaa/8443970 noaa/1611401 noaa/ACT0101; do
  for last in 2000 2009 2099; do
    for format in text json; do
      args=(events "$station" 2000-01-01 "$last-12-31" --format "$format")
      kb=$(peak_kb "$program" "${args[@]}")
      line=$(time_command 100000 "$station to $last, $format" "$program" "${args[@]}")
      echo "${line%% (target*}, peak $kb kB"
    done
  done
done
