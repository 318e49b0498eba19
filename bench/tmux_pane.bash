# A tmux server of its own for the terminal benchmarks (sourced, not run by
# itself; the script sets `here` to its folder first).
#
# After sourcing: $work is a scratch folder holding copies of the example
# station files, removed at exit together with the tmux server at $socket (a
# script may point $socket at a fresh server later); tm runs tmux on that
# server; wait_for TEXT polls the pane named bench until it shows TEXT, at
# most 60 s; answer PROMPT TEXT types TEXT and Enter once PROMPT shows.

work=$(mktemp -d)
socket="$work/socket"
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
find "$here/../stations" -maxdepth 1 -type f ! -name catalogue.csv -exec cp {} "$work/" \;
tm() { tmux -S "$socket" "$@"; }

wait_for() {
  local deadline=$((SECONDS + 60))
  until tm capture-pane -p -t bench | grep -qF -- "$1"; do
    if ((SECONDS > deadline)); then
      echo "gave up waiting for: $1" >&2
      tm capture-pane -p -t bench >&2
      exit 1
    fi
    sleep 0.01
  done
}

answer() { wait_for "$1"; tm send-keys -t bench -l "$2"; tm send-keys -t bench Enter; }
