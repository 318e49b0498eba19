#!/usr/bin/env bash
# The catalogue's look-up paths against their baselines, as whole processes in
# one run: each pair of commands runs alternately RUNS times (default 40) and
# the median of the per-pair time ratios is printed, with the peak memory of
# each side and, with CALLGRIND=1, the instruction counts of one run of each
# (the figure to trust on a loaded machine).
#
#   bash bench/catalogue_paths.sh build/tidepred
#
# The pairs: station words against the id (events Boston / events
# noaa/8443970, one day), a search against the id, a year of events for a file
# `add` wrote with --utc against without, and the dialog's station question
# answered with a catalogue id against the same station's file.
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TIDE_STATIONS="$source_dir/stations" TIDE_DATE=2026-12-22
cp "$source_dir/stations/BOSTON.TXT" "$work/"

# The dialog with STATION typed at the station question: one day of highs and
# lows on the screen, nothing printed.
dialog_keys() {
  printf '  '
  printf '%s\r' "$1" 2026/01/01 2026/01/02 N
  printf '%s\r' Y N; printf ' '
  printf '%s\r' N N N N
}
dialog_keys noaa/8443970 >"$work/keys-id"
dialog_keys BOSTON.TXT >"$work/keys-file"
# A command of its own, so that time and callgrind measure the program.
cat >"$work/dialog" <<SCRIPT
#!/usr/bin/env bash
cd "$work" && exec "$program" <"\$1"
SCRIPT
chmod +x "$work/dialog"

# Microseconds of one run of the command.
micros() {
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%d", (b - a) * 1e6 }'
}

peak_kb() {
  /usr/bin/time -f %M -o "$work/rusage" "$@" >/dev/null 2>&1 || true
  tail -1 "$work/rusage"
}

instructions() {
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : //p' | tail -1
}

# pair LABEL -- COMMAND... -- BASELINE...
pair() {
  local label=$1
  shift 2
  local -a first=() second=()
  while [ "$1" != -- ]; do first+=("$1"); shift; done
  shift
  second=("$@")
  local i ratios=()
  for i in 1 2 3; do "${first[@]}" >/dev/null 2>&1 || true; "${second[@]}" >/dev/null 2>&1 || true; done
  for ((i = 0; i < runs; i++)); do
    local a b
    if ((i % 2)); then a=$(micros "${first[@]}"); b=$(micros "${second[@]}")
    else b=$(micros "${second[@]}"); a=$(micros "${first[@]}"); fi
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f %d %d", a / b, a, b }')")
  done
  printf '%s\n' "${ratios[@]}" | sort -n | awk -v label="$label" '
    { r[NR] = $1; a[NR] = $2; b[NR] = $3 }
    END { m = int((NR + 1) / 2); printf "%-28s ratio median %.2f (quartiles %.2f-%.2f)\n",
          label, r[m], r[int(NR / 4) + 1], r[int(3 * NR / 4)] }'
  printf '%-28s peak %d KB against %d KB\n' "" "$(peak_kb "${first[@]}")" "$(peak_kb "${second[@]}")"
  if [ "${CALLGRIND:-0}" = 1 ]; then
    local ia ib
    ia=$(instructions "${first[@]}"); ib=$(instructions "${second[@]}")
    awk -v a="$ia" -v b="$ib" -v l="" 'BEGIN { printf "%-28s instructions %d against %d: %.2f\n", l, a, b, a / b }'
  fi
}

pair "events Boston / id" -- "$program" events Boston 2026-01-02 --quiet \
  -- "$program" events noaa/8443970 2026-01-02
pair "stations boston / id" -- "$program" stations boston \
  -- "$program" events noaa/8443970 2026-01-02
pair "events file --utc / without" -- "$program" events "$work/BOSTON.TXT" 2026-01-01 2026-12-31 --utc \
  -- "$program" events "$work/BOSTON.TXT" 2026-01-01 2026-12-31
pair "dialog id / file" -- "$work/dialog" "$work/keys-id" -- "$work/dialog" "$work/keys-file"
