#!/usr/bin/env bash
# Drawing speed in a real terminal: a 365-day hourly table at 80 x 25 in tmux,
# timed from the last answer to its continue prompt (the goal is under 2 s),
# and the bytes the program writes to the terminal per 1,000 output lines.
# Usage: bench/terminal_drawing.sh path/to/tidepred
set -euo pipefail
unset TMUX TMUX_PANE  # a server of its own, even when run inside tmux

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux is not installed"
  exit 0
fi

source "$here/tmux_pane.bash"

tm -f /dev/null new-session -d -s bench -x 80 -y 25 \
  "cd '$work' && exec env -u NO_COLOR LANG=C.UTF-8 TIDE_DATE=2026-12-22 '$program'"
tm set-option -g default-terminal tmux-256color
wait_for "HIT ANY KEY TO CONTINUE."
tm send-keys -t bench " "
wait_for "NOTICE"
tm send-keys -t bench " "
answer "DATA FILE NAME =" "BOSTON.TXT"
answer "STARTING DATE" "2024/01/01"
answer "ENDING   DATE" "2024/12/30"
answer "DISPLAY ASTRONOMICAL FACTORS" "N"
answer "COMPUTE HIGHS AND LOWS" "N"
answer "COMPUTE HOURLY HEIGHTS" "Y"
wait_for "PRINT HOURLY HEIGHTS"
tm pipe-pane -o -t bench "cat > '$work/terminal.bytes'"
tm send-keys -t bench -l "N"
start=$(date +%s%N)
tm send-keys -t bench Enter
wait_for "HIT ANY KEY TO CONTINUE."
stop=$(date +%s%N)
sleep 0.2  # let pipe-pane pass on the last bytes
tm pipe-pane -t bench
bytes=$(stat -c %s "$work/terminal.bytes")

# The same table printed, in script mode: its lines are the screen's lines.
printf '  BOSTON.TXT\r2024/01/01\r2024/12/30\rN\rN\rY\rY\r' |
  (cd "$work" && TIDE_DATE=2026-12-22 TIDE_PRINTER=table.prn "$program" >/dev/null || true)
lines=$(grep -c $'\r$' "$work/table.prn")

ms=$(((stop - start) / 1000000))
echo "hourly table, 365 days, 80 x 25 in tmux: ${ms} ms to the continue prompt (goal: under 2000 ms)"
echo "output lines: ${lines}; bytes to the terminal: ${bytes}; per 1,000 lines: $((bytes * 1000 / lines))"
if ((ms >= 2000)); then
  echo "SLOWER THAN 2 s" >&2
  exit 1
fi
