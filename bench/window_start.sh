#!/bin/sh
# Whole-process start to the first mapped window, on a real X server (Xvfb): rendo with a
# 100-question set against the bare Qt window of bare_window.cpp, alternating, ROUNDS
# times each. Reports the CPU time of each (all threads, from the kernel's schedstat) and
# its peak memory when the window is mapped, and their ratio and difference.
# Needs Xvfb and xdotool (Debian xvfb, xdotool).
set -e
build="$(cd "${1:-build}" && pwd)"
rounds="${2:-20}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A display of its own, on whatever number is free.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" XDG_CONFIG_HOME="$work"
{
  printf '<<## Top ##>>\r\nHundred\r\nset\r\n'
  i=1
  while [ $i -le 100 ]; do printf 'question %d __\r\n#a#b#c#d\r\n2\r\n' $i; i=$((i + 1)); done
} > "$work/set.txt"

# Starts a program, waits for its window to be mapped, and prints "cpu_ns peak_kib".
measure() {
  "$@" > /dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" > /dev/null
  cpu=0
  for task in /proc/"$pid"/task/*; do
    cpu=$((cpu + $(cut -d' ' -f1 "$task/schedstat")))
  done
  peak=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$cpu $peak"
}

bare_cpu=0 bare_peak=0 rendo_cpu=0 rendo_peak=0
measure "$build/bench/bare_window" > /dev/null  # warm the caches for both
measure "$build/rendo" "$work/set.txt" > /dev/null
for round in $(seq "$rounds"); do
  set -- $(measure "$build/bench/bare_window")
  bare_cpu=$((bare_cpu + $1)) bare_peak=$((bare_peak + $2))
  set -- $(measure "$build/rendo" "$work/set.txt")
  rendo_cpu=$((rendo_cpu + $1)) rendo_peak=$((rendo_peak + $2))
done
awk -v bc="$bare_cpu" -v bp="$bare_peak" -v rc="$rendo_cpu" -v rp="$rendo_peak" -v n="$rounds" 'BEGIN {
  printf "bare:  %.1f ms CPU, peak %.1f MiB\n", bc / n / 1e6, bp / n / 1024
  printf "rendo: %.1f ms CPU, peak %.1f MiB\n", rc / n / 1e6, rp / n / 1024
  printf "CPU ratio %.2f, peak memory %+.1f MiB\n", rc / bc, (rp - bp) / n / 1024
}'
