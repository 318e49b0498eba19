#!/usr/bin/env bash
# Scrolling in a real terminal (tmux): after a 365-day hourly table, the bytes
# the program writes to the terminal when the view moves one row (Shift+Up),
# a page (PgUp) and back (PgDn), against a whole repaint (a resize) of the
# same screen; the same for a one-row move in an 80 x 24 window; and the
# program's resident memory with the history of rows full.
# Usage: bench/terminal_scrolling.sh path/to/tidepred
set -euo pipefail
unset TMUX TMUX_PANE  # a server of its own, even when run inside tmux

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux is not installed"
  exit 0
fi

source "$here/tmux_pane.bash"

# Bytes written to the terminal while a tmux command acts, once the pane
# shows `until`.
bytes_for() {
  local until=$1
  shift
  rm -f "$work/bytes"
  tm pipe-pane -o -t bench "cat > '$work/bytes'"
  sleep 0.1
  tm "$@"
  wait_for "$until"
  sleep 0.3  # let pipe-pane pass on the last bytes
  tm pipe-pane -t bench
  stat -c %s "$work/bytes"
}

run_year() {
  local height=$1
  socket="$work/socket-$height"  # a fresh server for each window
  tm -f /dev/null new-session -d -s bench -x 80 -y "$height" \
    "cd '$work' && exec env -u NO_COLOR LANG=C.UTF-8 TIDE_DATE=2026-12-22 '$program'"
  tm set-option -g default-terminal tmux-256color
  wait_for "HIT ANY KEY TO CONTINUE."
  first_rss=$(awk '/^VmRSS/ {print $2}' "/proc/$(tm display-message -p -t bench "#{pane_pid}")/status")
  tm send-keys -t bench " "
  wait_for "NOTICE"
  tm send-keys -t bench " "
  answer "DATA FILE NAME =" "BOSTON.TXT"
  answer "STARTING DATE" "2024/01/01"
  answer "ENDING   DATE" "2024/12/30"
  answer "DISPLAY ASTRONOMICAL FACTORS" "N"
  answer "COMPUTE HIGHS AND LOWS" "N"
  answer "COMPUTE HOURLY HEIGHTS" "Y"
  answer "PRINT HOURLY HEIGHTS" "N"
  wait_for "HIT ANY KEY TO CONTINUE."
}

run_year 25
start_rss=$first_rss
pid=$(tm display-message -p -t bench "#{pane_pid}")
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
line=$(bytes_for "SCROLLED BACK 1 ROW." send-keys -t bench S-Up)
page=$(bytes_for "SCROLLED BACK 24 ROWS." send-keys -t bench PPage)
back=$(bytes_for "SCROLLED BACK 1 ROW." send-keys -t bench NPage)
repaint=$(bytes_for "SCROLLED BACK 1 ROW." resize-window -t bench -x 81 -y 25)
tm kill-server

run_year 24
short_line=$(bytes_for "SCROLLED BACK 1 ROW." send-keys -t bench S-Up)
tm kill-server

echo "resident memory: ${rss} kB after a 365-day hourly table (history full: 10,000 rows of" \
  "80 cells), ${start_rss} kB at the title screen"
echo "bytes to the terminal, 80 x 25: one row back ${line}, a page back ${page}, a page forward ${back}"
echo "bytes to the terminal, 80 x 24: one row back ${short_line}"
echo "for comparison, the whole view again after a resize: ${repaint}"
