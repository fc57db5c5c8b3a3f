#!/bin/sh
# Runs the tests of a build whose names match a pattern (ctest -R) a number of times in a
# row beside stress-ng's processor load, as a busy machine runs them, and stops at the
# first run that fails or skips one: a skipped test proves nothing here.
# Usage: scripts/test-under-load.sh BUILD PATTERN [TIMES [WORKERS]] (10 times, 15 workers)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
pattern="$2"
times="${3:-10}"
workers="${4:-15}"
[ -n "$build" ] && [ -n "$pattern" ] || { sed -n 5p "$0"; exit 2; }
"$root/scripts/install-deps.sh"
stress-ng --cpu "$workers" --timeout 4h --quiet &
stress=$!
trap 'kill "$stress" 2> /dev/null' EXIT INT TERM
log="$(mktemp)"
for run in $(seq "$times"); do
  if ! ctest --test-dir "$build" -R "$pattern" --output-on-failure > "$log" 2>&1 ||
     grep -q 'Skipped\|Not Run' "$log"; then
    cat "$log"
    echo "run $run of $times: failed or skipped, beside $workers processor workers"
    rm -f "$log"
    exit 1
  fi
  echo "run $run of $times: $(grep -o '[0-9]*% tests passed.*' "$log"), $(grep 'Total Test time' "$log" | sed 's/.*= *//'), load $(cut -d' ' -f1 /proc/loadavg)"
done
rm -f "$log"
