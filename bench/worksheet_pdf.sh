#!/bin/sh
# Whole-process cost of rendo --worksheet on a 100-question set against bare_pdf.cpp
# writing the same pages with QPdfWriter, alternating, ROUNDS times ten runs each: CPU time (user
# and system), elapsed time and peak memory of each, and their ratios.
# Usage: bench/worksheet_pdf.sh [BUILD [ROUNDS [RENDO]]]; RENDO defaults to BUILD/rendo.
set -e
build="$(cd "${1:-build}" && pwd)"
rounds="${2:-20}"
rendo="${3:-$build/rendo}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen
{
  printf '<<## Top ##>>\r\nHundred\r\nset\r\n'
  i=1
  while [ $i -le 100 ]; do printf 'question %d __\r\n#a#b#c#d\r\n2\r\n' $i; i=$((i + 1)); done
} > "$work/set.txt"

# Runs a program ten times over and prints "cpu_s elapsed_s peak_kib" of one run.
measure() {
  /usr/bin/time -f '%U %S %e %M' -o "$work/time" sh -c \
    'for i in 1 2 3 4 5 6 7 8 9 10; do "$@" || exit 1; done' sh "$@" > /dev/null 2>&1
  awk '{ printf "%f %f %d\n", ($1 + $2) / 10, $3 / 10, $4 }' "$work/time"
}

pages() { grep -ac '/Type /Page\b' "$1" || true; }

measure "$build/bench/bare_pdf" "$work/bare.pdf" 100 > /dev/null  # warm the caches
measure "$rendo" --worksheet --force -o "$work/rendo.pdf" "$work/set.txt" > /dev/null
echo "pages: bare $(pages "$work/bare.pdf"), rendo $(pages "$work/rendo.pdf")"
for round in $(seq "$rounds"); do
  measure "$build/bench/bare_pdf" "$work/bare.pdf" 100 >> "$work/bare"
  measure "$rendo" --worksheet --force -o "$work/rendo.pdf" "$work/set.txt" >> "$work/rendo"
done
paste "$work/bare" "$work/rendo" | awk -v n="$rounds" '
  { bc += $1; be += $2; bp += $3; rc += $4; re += $5; rp += $6 }
  END {
    printf "bare:  %.1f ms CPU, %.1f ms elapsed, peak %.1f MiB\n", bc / n * 1e3, be / n * 1e3, bp / n / 1024
    printf "rendo: %.1f ms CPU, %.1f ms elapsed, peak %.1f MiB\n", rc / n * 1e3, re / n * 1e3, rp / n / 1024
    printf "CPU ratio %.2f, elapsed ratio %.2f, peak memory %+.1f MiB\n", rc / bc, re / be, (rp - bp) / n / 1024
  }'
