#!/bin/sh
# Cold start of the main window with a 100-question set against a bare QMainWindow with as
# many widgets, each in a process of its own: mean wall time of 20 starts, and peak memory.
set -e
bench="${1:-build/bench/window_bench}"
for mode in bare rendo; do
  start=$(date +%s%N)
  for i in $(seq 20); do "$bench" --peak=$mode > /dev/null 2>&1; done
  end=$(date +%s%N)
  peak=$(/usr/bin/time -v "$bench" --peak=$mode 2>&1 | sed -n 's/.*Maximum resident set size (kbytes): //p')
  echo "$mode: $(( (end - start) / 20000000 )) ms a start, peak $peak KiB"
done
