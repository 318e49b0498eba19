#!/usr/bin/env bash
# A year of events and of hourly values for a station file, one build against
# another, as whole processes in one run: each pair runs alternately RUNS times
# (default 40) and the median of the per-pair time ratios is printed (with
# quartiles); with CALLGRIND=1 also each side's instructions under callgrind,
# the whole process's and those of `main` alone (without the start-up's
# dynamic loading), the figures to trust on a loaded machine.
#
#   bash bench/year_listings.sh build/tidepred BASELINE/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
baseline=$(realpath "${2:?give the baseline build}")
runs=${RUNS:-40}
cd "$(dirname "${BASH_SOURCE[0]}")/../stations"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

micros() {
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%d", (b - a) * 1e6 }'
}

# The whole process's instructions and main's, in millions.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" >/dev/null 2>"$work/log" || true
  local whole main
  whole=$(sed -n 's/.*Collected : //p' "$work/log" | tail -1)
  callgrind_annotate --inclusive=yes "$work/out" >"$work/annotated" 2>/dev/null || true
  main=$(awk '$3 == "???:main" { gsub(",", "", $1); print $1; exit }' "$work/annotated")
  awk -v w="$whole" -v m="${main:-0}" 'BEGIN { printf "%.1f M (main %.1f M)", w / 1e6, m / 1e6 }'
}

# pair LABEL ARGUMENTS...: this build against the baseline with the same arguments.
pair() {
  local label=$1
  shift
  local i ratios=()
  for i in 1 2 3; do "$program" "$@" >/dev/null 2>&1 || true; "$baseline" "$@" >/dev/null 2>&1 || true; done
  for ((i = 0; i < runs; i++)); do
    local a b
    if ((i % 2)); then a=$(micros "$program" "$@"); b=$(micros "$baseline" "$@")
    else b=$(micros "$baseline" "$@"); a=$(micros "$program" "$@"); fi
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f %d %d", a / b, a, b }')")
  done
  printf '%s\n' "${ratios[@]}" | sort -n | awk -v label="$label" '
    { r[NR] = $1; a[NR] = $2; b[NR] = $3 }
    END { m = int((NR + 1) / 2); printf "%-22s time ratio median %.3f (quartiles %.3f-%.3f)\n",
          label, r[m], r[int(NR / 4) + 1], r[int(3 * NR / 4)] }'
  if [ "${CALLGRIND:-0}" = 1 ]; then
    printf '%-22s instructions %s against %s\n' "" "$(instructions "$program" "$@")" \
      "$(instructions "$baseline" "$@")"
  fi
}

pair "events, a year" events BOSTON.TXT 2026-01-01 2026-12-31
pair "hourly, a year" hourly BOSTON.TXT 2026-01-01 2026-12-31
pair "events, a year, csv" events BOSTON.TXT 2026-01-01 2026-12-31 --format csv
pair "hourly, a year, csv" hourly BOSTON.TXT 2026-01-01 2026-12-31 --format csv
