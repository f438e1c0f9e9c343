#!/usr/bin/env bash
# Whether every seed of timed runs of the window fuzzer replays alone: runs
# `window_event_fuzz SECONDS` RUNS times and, for each seed summary line, replays that seed for
# the same number of actions in a fresh process and compares the fingerprints.
#   scripts/fuzz-replay-check.sh [BINARY [RUNS [SECONDS]]]
# BINARY defaults to the normal build's, build/test/tests/ui/window_event_fuzz, RUNS to 20,
# SECONDS to 3. Prints one line per seed and a count; exits 1 when any replay ended with another
# fingerprint.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/test/tests/ui/window_event_fuzz}
runs=${2:-20}
seconds=${3:-3}
export QT_QPA_PLATFORM=offscreen

summary='seed ([0-9]+): ([0-9]+) actions, .* fingerprint ([0-9a-f]+)'
seeds=0
matched=0
for ((run = 1; run <= runs; run++)); do
  while IFS= read -r line; do
    [[ $line =~ $summary ]] || continue
    seed=${BASH_REMATCH[1]}
    actions=${BASH_REMATCH[2]}
    timed=${BASH_REMATCH[3]}
    replayed=$("$binary" --seed "$seed" --actions "$actions" | sed -En "s/.*fingerprint ([0-9a-f]+).*/\1/p")
    seeds=$((seeds + 1))
    verdict=differs
    if [[ $replayed == "$timed" ]]; then
      matched=$((matched + 1))
      verdict=same
    fi
    echo "run $run seed $seed actions $actions: timed $timed replay ${replayed:-none} $verdict"
  done < <("$binary" "$seconds")
done
echo "$runs runs, $seeds seeds, $matched replays with the same fingerprint"
[[ $matched == "$seeds" ]]
