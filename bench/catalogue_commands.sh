#!/usr/bin/env bash
# tidepred-station find and add over the whole shipped catalogue, as whole
# processes: each command is run RUNS times (default 20) and the median and the
# slowest wall time are reported against 50 ms, with the peak memory of one run.
#
#   bash bench/catalogue_commands.sh build/tidepred     (tidepred-station beside it)
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
tool="$(dirname "$program")/tidepred-station"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
catalogue="$source_dir/stations/catalogue.csv"
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds of each of RUNS runs of the command, one a line, sorted.
times_of() {
  for _ in $(seq "$runs"); do
    local started ended
    started=$(date +%s%N)
    "$@" >/dev/null 2>&1 || [ $? -eq 1 ]
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000))
  done | sort -n
}

report() {
  local label=$1
  shift
  local times peak_kb
  times=$(times_of "$@")
  peak_kb=0
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/rusage" "$@" >/dev/null 2>&1 || true
    peak_kb=$(tail -1 "$work/rusage")
  fi
  awk -v label="$label" -v kb="$peak_kb" '{ t[NR] = $1 } END {
    median = t[int((NR + 1) / 2)] / 1000; slowest = t[NR] / 1000
    printf "  %-34s median %6.1f ms  slowest %6.1f ms  peak %5.1f MB  (target < 50 ms)%s\n",
      label, median, slowest, kb / 1024, (median >= 50 ? "   OVER TARGET" : "")
  }' <<<"$times"
}

stations=$(($(wc -l <"$catalogue") - 1))
echo "catalogue: $stations stations, $(stat -c %s "$catalogue") bytes"
report "find boston" "$tool" find boston --catalogue "$catalogue"
report "find san francisco --kind current" "$tool" find san francisco --kind current \
  --catalogue "$catalogue"
report "find --near 42.35,-71.05" "$tool" find --near 42.35,-71.05 --catalogue "$catalogue"
report "find atlantis (no match)" "$tool" find atlantis --catalogue "$catalogue"
report "add noaa/8443970" "$tool" add noaa/8443970 --dir "$work" --catalogue "$catalogue"
