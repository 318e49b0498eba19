#!/bin/sh
# Runs every libFuzzer target in BUILD/fuzz side by side, each for SECONDS,
# starting from its committed seeds; an input that runs 30 s counts as a
# hang. New inputs go to BUILD/corpus/<name>, failing inputs to
# BUILD/artifacts/; the committed corpus is only read. No tide-fuzz-PID-*
# scratch folder of a target is left in $TMPDIR (or /tmp) when it ends. Every path handed to a
# fuzzer is absolute: some targets change their working folder.
# Usage: run_fuzzers.sh BUILD SECONDS [name ...]
# Exit status: 0 when no target found anything, 1 when one did (its artifact
# is named), 2 when a target could not run at all (no finding; see its log).
set -u
if [ $# -lt 2 ]; then
  echo "usage: run_fuzzers.sh BUILD SECONDS [name ...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
names=${*:-$(cd "$build/fuzz" && ls *_fuzz | sed 's/_fuzz$//')}
mkdir -p "$build/artifacts" "$build/logs"

for name in $names; do
  mkdir -p "$build/corpus/$name"
  # Artifacts of earlier runs stay; this run's are those newer than this mark.
  touch "$build/logs/$name.start"
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "$source_dir/fuzz/corpus/$name" \
    >"$build/logs/$name.log" 2>&1 &
  echo "$!" >"$build/logs/$name.pid"
done

findings=0
failures=0
scratch=${TMPDIR:-/tmp}
for name in $names; do
  pid=$(cat "$build/logs/$name.pid")
  if wait "$pid"; then
    result=ok
  else
    artifact=$(find "$build/artifacts" -name "$name-*" -newer "$build/logs/$name.start" | head -n 1)
    if [ -n "$artifact" ]; then
      result="FINDING: $artifact"
      findings=$((findings + 1))
    else
      result="did not run to its end, no finding"
      failures=$((failures + 1))
    fi
  fi
  # A target that crashed or hung ended without removing its scratch folder.
  rm -rf "$scratch/tide-fuzz-$pid-"*
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
  echo "$name: $result, ${runs:-?} executions (log: $build/logs/$name.log)"
done
if [ "$findings" -gt 0 ]; then exit 1; fi
if [ "$failures" -gt 0 ]; then exit 2; fi
exit 0
