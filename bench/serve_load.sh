#!/usr/bin/env bash
# tidepred serve under load, on loopback, with wrk (Debian's wrk): requests a
# second and latency p50/p99 for a day's events of one station and of random
# stations, at 1, 64 and 512 connections. Target: at least 5,000 requests a
# second on 4 cores for one station's day at p99 under 20 ms with 64
# connections.
#
#   bash bench/serve_load.sh build/tidepred [THREADS] [SECONDS]
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
threads=${2:-4}
seconds=${3:-10}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v wrk >/dev/null || { echo "serve_load.sh: needs wrk (apt-get install wrk)" >&2; exit 2; }

log=$(mktemp)
scripts=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$log" "$scripts"' EXIT
"$program" serve --listen 127.0.0.1:0 --threads "$threads" 2>"$log" &
server=$!
for _ in $(seq 100); do grep -q listening "$log" && break; sleep 0.05; done
port=$(sed -n 's/.*listening on http:\/\/127.0.0.1:\([0-9]*\)\/.*/\1/p' "$log")
[ -n "$port" ] || { echo "serve_load.sh: the server did not start: $(cat "$log")" >&2; exit 1; }

# Random stations: a day of events at ids drawn from the catalogue, a fresh
# station and day for every request (so that nearly nothing is answered from
# the answers kept: 500 stations on 3,360 days). One station's day is the
# same request again and again, answered from what is kept after the first.
ids=$(awk -F, 'NR > 1 && NR % 7 == 0 && n++ < 500 { print $1 }' "$here/../stations/catalogue.csv" |
  sed 's/^/"/; s/$/",/' | tr -d '\n')
cat >"$scripts/random.lua" <<LUA
local ids = { ${ids} }
-- Drawn at random, each of wrk's threads from a seed of its own: counting,
-- or one seed, would have them ask the same requests in step.
local threads = 0
setup = function(thread)
  threads = threads + 1
  thread:set("id", threads)
end
init = function(args)
  math.randomseed(id * 104729 + os.time())
end
request = function()
  local k = math.random(0, #ids * 3360 - 1)
  local id = ids[(k % #ids) + 1]:gsub("/", "%%2F")
  k = math.floor(k / #ids)
  local day = 1 + (k % 28)
  local month = 1 + math.floor(k / 28) % 12
  local year = 2020 + math.floor(k / 336) % 10
  return wrk.format("GET", string.format("/api/v1/events?station=%s&from=%d-%02d-%02d", id,
    year, month, day))
end
LUA
cat >"$scripts/latency.lua" <<'LUA'
done = function(summary, latency, requests)
  io.write(string.format("  %.0f requests/s, p50 %.2f ms, p99 %.2f ms, errors %d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, summary.errors.status + summary.errors.connect +
    summary.errors.read + summary.errors.write + summary.errors.timeout))
end
LUA
cat "$scripts/latency.lua" >>"$scripts/random.lua"

one="http://127.0.0.1:$port/api/v1/events?station=noaa%2F8443970&from=2027-01-05"
echo "tidepred serve --threads $threads, wrk for ${seconds}s each ($(nproc) cores here)"
for connections in 1 64 512; do
  wrk_threads=$(( connections < 4 ? connections : 4 ))
  echo "one station's day, $connections connections:"
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" -s "$scripts/latency.lua" "$one" |
    grep requests/s
  echo "random stations, $connections connections:"
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" -s "$scripts/random.lua" \
    "http://127.0.0.1:$port" | grep requests/s
done
