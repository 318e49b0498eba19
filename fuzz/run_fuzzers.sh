#!/bin/sh
# Runs every libFuzzer target in BUILD/fuzz side by side, each for SECONDS,
# starting from its committed seeds; an input that runs 30 s counts as a
# hang. New inputs go to BUILD/corpus/<name>,
# failing inputs to BUILD/artifacts/; the committed corpus is only read.
# Usage: run_fuzzers.sh BUILD SECONDS [name ...]
set -u
# Absolute: a target may change its folder at start (station_list enters a
# scratch folder), and libFuzzer opens the corpus folders after that.
build=$(cd "$1" && pwd)
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
names=${*:-$(cd "$build/fuzz" && ls *_fuzz | sed 's/_fuzz$//')}
mkdir -p "$build/artifacts" "$build/logs"

for name in $names; do
  mkdir -p "$build/corpus/$name"
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "$source_dir/fuzz/corpus/$name" \
    >"$build/logs/$name.log" 2>&1 &
  echo "$!" >"$build/logs/$name.pid"
done

status=0
for name in $names; do
  if wait "$(cat "$build/logs/$name.pid")"; then result=ok; else result=FAILED; status=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
  echo "$name: $result, ${runs:-?} executions (log: $build/logs/$name.log)"
done
exit $status
