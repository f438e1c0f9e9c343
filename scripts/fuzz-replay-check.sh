#!/usr/bin/env bash
# Whether every seed of timed runs of the window fuzzer, and every fresh program after a main
# window's exit, replays alone: runs `window_event_fuzz SECONDS` RUNS times and, for each seed
# summary line, replays that seed for the same number of actions in a new process and compares
# the fingerprints; for each fresh program's line (program 1 on), replays the program's own seed
# for its actions and compares its fingerprint with that of the replay's first program.
#   scripts/fuzz-replay-check.sh [BINARY [RUNS [SECONDS]]]
# BINARY defaults to the normal build's, build/test/tests/ui/window_event_fuzz, RUNS to 20,
# SECONDS to 3. Prints one line per seed and per fresh program and the counts; exits 1 when any
# replay ended with another fingerprint.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/test/tests/ui/window_event_fuzz}
runs=${2:-20}
seconds=${3:-3}
export QT_QPA_PLATFORM=offscreen

seed_line=': seed ([0-9]+): ([0-9]+) actions, .* fingerprint ([0-9a-f]+), no fault$'
program_line=': seed [0-9]+ program ([0-9]+): seed ([0-9]+), ([0-9]+) actions, fingerprint ([0-9a-f]+)$'
replays=0
matched=0
seeds=0
programs=0

# Replays SEED for ACTIONS and prints the fingerprint that the line matching PATTERN gives.
replayed_fingerprint() {
  "$binary" --seed "$1" --actions "$2" | sed -En "$3"
}

# Counts a replay and prints its verdict: LABEL, the timed fingerprint, the replayed one.
verdict() {
  replays=$((replays + 1))
  local result=differs
  if [[ $3 == "$2" ]]; then
    matched=$((matched + 1))
    result=same
  fi
  echo "$1: timed $2 replay ${3:-none} $result"
}

for ((run = 1; run <= runs; run++)); do
  while IFS= read -r line; do
    if [[ $line =~ $seed_line ]]; then
      seed=${BASH_REMATCH[1]}
      actions=${BASH_REMATCH[2]}
      seeds=$((seeds + 1))
      verdict "run $run seed $seed actions $actions" "${BASH_REMATCH[3]}" \
        "$(replayed_fingerprint "$seed" "$actions" \
          "s/.*: seed $seed: [0-9]+ actions, .* fingerprint ([0-9a-f]+).*/\1/p")"
    elif [[ $line =~ $program_line ]] && ((BASH_REMATCH[1] > 0)); then
      seed=${BASH_REMATCH[2]}
      actions=${BASH_REMATCH[3]}
      programs=$((programs + 1))
      verdict "run $run program ${BASH_REMATCH[1]} seed $seed actions $actions" \
        "${BASH_REMATCH[4]}" \
        "$(replayed_fingerprint "$seed" "$actions" \
          "s/.* program 0: seed $seed, [0-9]+ actions, fingerprint ([0-9a-f]+).*/\1/p")"
    fi
  done < <("$binary" "$seconds")
done
echo "$runs runs, $seeds seeds and $programs fresh programs replayed, $matched of $replays" \
  "with the same fingerprint"
[[ $matched == "$replays" ]]
