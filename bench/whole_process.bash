# Whole-process timing for the command benchmarks (sourced, not run by itself).
#
# time_command TARGET_MS LABEL COMMAND...: runs COMMAND (output to /dev/null)
# three times to warm the caches, then RUNS times (default 50), timing each with
# bash's own clock (no extra process inside the measured span), and prints the
# median and the fastest run against the target.

time_command() {
  local target_ms=$1 label=$2
  shift 2
  local runs=${RUNS:-50} i start end
  local -a times=()
  for i in 1 2 3; do "$@" >/dev/null; done
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" >/dev/null
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" -v target="$target_ms" '
    { t[NR] = $1 }
    END {
      median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
      verdict = (median < target) ? "within" : "OVER"
      printf "%s: median %.2f ms, fastest %.2f ms over %d runs (target %d ms: %s)\n",
             label, median, t[1], NR, target, verdict
    }'
}
