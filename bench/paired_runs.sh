#!/usr/bin/env bash
# Two builds of a program compared on one command, whole processes paired and
# alternating (so that a loaded machine slows both alike): the median wall
# time of each, the fastest, and the median of the pairs' ratios (second over
# first); then, where perf is installed, the task clock and page faults of
# each (perf stat, 20 runs, twice, alternating). Output to /dev/null.
#
#   bash bench/paired_runs.sh OLD_PROGRAM NEW_PROGRAM [RUNS] -- ARGUMENTS...
#   e.g. (in stations/) bash ../bench/paired_runs.sh /tmp/old/build/tidepred \
#          ../build/tidepred 100 -- events BOSTON.TXT 2026-01-02
set -euo pipefail

old=$1 new=$2
shift 2
runs=100
if [ "$1" != "--" ]; then runs=$1; shift; fi
shift  # --
args=("$@")

milliseconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) * 1000 }'; }
for _ in 1 2 3; do "$old" "${args[@]}" >/dev/null 2>&1 || true; "$new" "${args[@]}" >/dev/null 2>&1 || true; done
old_times=() new_times=() ratios=()
for ((i = 0; i < runs; i++)); do
  s=$EPOCHREALTIME; "$old" "${args[@]}" >/dev/null 2>&1 || true; e=$EPOCHREALTIME
  a=$(milliseconds "$s" "$e")
  s=$EPOCHREALTIME; "$new" "${args[@]}" >/dev/null 2>&1 || true; e=$EPOCHREALTIME
  b=$(milliseconds "$s" "$e")
  old_times+=("$a") new_times+=("$b")
  ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", b / a }')")
done
summary() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "median %.3f, fastest %.3f", m, t[1] }'
}
echo "${args[*]} ($runs pairs, load $(cut -d' ' -f1 /proc/loadavg)):"
echo "  old: $(summary "${old_times[@]}") ms"
echo "  new: $(summary "${new_times[@]}") ms"
echo "  new/old: $(summary "${ratios[@]}")"
if command -v perf >/dev/null 2>&1; then
  for _ in 1 2; do
    for program in "$old" "$new"; do
      perf stat -r 20 -x, -e task-clock,page-faults "$program" "${args[@]}" 2>&1 >/dev/null |
        awk -F, -v p="$program" '$3 == "task-clock" { c = $1 } $3 == "page-faults" { f = $1 }
          END { printf "  %s: task clock %.2f ms, %d page faults\n", p, c, f }'
    done
  done
fi
