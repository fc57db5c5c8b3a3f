#!/bin/sh
# Whole-process start to the first mapped window and its first paint, on a real X server
# (Xvfb): rendo with a 100-question set against the bare Qt window of bare_window.cpp,
# alternating, ROUNDS times each. Reports the median CPU time of each (all threads, from
# the kernel's schedstat) and its median peak memory, 0.3 s after the window is mapped,
# and their ratio and difference. A question file as the third argument replaces the set.
# Needs Xvfb and xdotool (Debian xvfb, xdotool).
set -e
build="$(cd "${1:-build}" && pwd)"
rounds="${2:-11}"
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
questions="$work/set.txt"
[ -n "$3" ] && questions="$(realpath "$3")"

# Starts a program, waits for its window to be mapped, and prints "cpu_ns peak_kib".
measure() {
  "$@" > /dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" > /dev/null
  sleep 0.3
  cpu=0
  for task in /proc/"$pid"/task/*; do
    cpu=$((cpu + $(cut -d' ' -f1 "$task/schedstat")))
  done
  peak=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$cpu $peak"
}

measure "$build/bench/bare_window" > /dev/null  # warm the caches for both
measure "$build/rendo" "$questions" > /dev/null
for round in $(seq "$rounds"); do
  measure "$build/bench/bare_window" >> "$work/bare"
  measure "$build/rendo" "$questions" >> "$work/rendo"
done
# The middle value of column $2 of file $1.
median() { sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
awk -v bc="$(median "$work/bare" 1)" -v bp="$(median "$work/bare" 2)" \
    -v rc="$(median "$work/rendo" 1)" -v rp="$(median "$work/rendo" 2)" 'BEGIN {
  printf "bare:  %.1f ms CPU, peak %.1f MiB\n", bc / 1e6, bp / 1024
  printf "rendo: %.1f ms CPU, peak %.1f MiB\n", rc / 1e6, rp / 1024
  printf "CPU ratio %.2f, peak memory %+.1f MiB\n", rc / bc, (rp - bp) / 1024
}'
