#!/bin/sh
# Instructions from the start of the process to its first mapped and painted window (a
# second after the map, which an idle program spends waiting), counted by
# callgrind on a real X server (Xvfb): rendo with a question file (the sample set unless
# given) against the bare Qt window of bare_window.cpp. Prints both totals and their ratio;
# the profiles stay in OUT (a temporary folder unless given) for callgrind_annotate.
# Needs Xvfb, xdotool and valgrind (Debian xvfb, xdotool, valgrind).
set -e
build="$(cd "${1:-build}" && pwd)"
questions="$(realpath "${2:-$(dirname "$0")/../samples/lesson1.txt}")"
out="${3:-$(mktemp -d)}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" XDG_CONFIG_HOME="$work"

# Runs a program under callgrind until its window is mapped and painted; prints its total.
count() {
  name="$1"
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind" "$@" > /dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" > /dev/null
  sleep 1
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk '/^totals:/ { print $2 }' "$out/$name.callgrind"
}

bare=$(count bare "$build/bench/bare_window")
rendo=$(count rendo "$build/rendo" "$questions")
awk -v b="$bare" -v r="$rendo" -v out="$out" 'BEGIN {
  printf "bare:  %.1f M instructions\nrendo: %.1f M instructions\nratio %.2f (profiles in %s)\n",
         b / 1e6, r / 1e6, r / b, out
}'
