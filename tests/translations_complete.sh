#!/bin/sh
# Fails when a translation lacks a text of the program's sources, holds a text that the
# sources no longer have, or has one left unfinished.
# Usage: translations_complete.sh LUPDATE TS_FILE... -- SOURCE...
set -e
lupdate="$1"
shift
ts=""
while [ "$1" != "--" ]; do ts="$ts $1"; shift; done
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for file in $ts; do
  copy="$work/$(basename "$file")"
  cp "$file" "$copy"
  "$lupdate" -silent -no-obsolete -locations none "$@" -ts "$copy"
  if ! cmp -s "$file" "$copy"; then
    echo "$file: not up to date with the sources (build the update_translations target):"
    diff "$file" "$copy" | head -20
    status=1
  fi
  if grep -nE 'type="(unfinished|obsolete|vanished)"' "$copy"; then
    echo "$file: unfinished or obsolete entries above"
    status=1
  fi
done
exit $status
