#!/bin/sh
# The terminal commands in the desktop's language: English findings under an English
# locale, the same lines and exit codes as the Japanese ones in the C locale.
# Usage: english_commands.sh RENDO
set -u
rendo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 run
export XDG_RUNTIME_DIR="$work/run"
printf 'Top\r\nT\r\nP\r\n' > bad.txt
status=0
expect() {  # LANG, expected output, expected exit code, command...
  lang="$1" want="$2" code="$3"
  shift 3
  got="$(env -u LANGUAGE -u LC_ALL LANG="$lang" "$@" 2>&1)"
  rc=$?
  if [ "$got" != "$want" ] || [ "$rc" != "$code" ]; then
    printf 'LANG=%s %s\n  got (%s): %s\n  want (%s): %s\n' "$lang" "$*" "$rc" "$got" "$code" "$want"
    status=1
  fi
}
expect en_US.UTF-8 'bad.txt:1: Line 1 is "Top", not "<<## Top ##>>". The file cannot be read as a question file' 1 \
  "$rendo" --check bad.txt
for lang in C.UTF-8 C ja_JP.UTF-8 xx_YY.UTF-8; do
  expect "$lang" 'bad.txt:1: 1 行目が "<<## Top ##>>" ではなく "Top" です。問題ファイルとして読めません' 1 \
    "$rendo" --check bad.txt
done
expect en_US.UTF-8 'The paper b5 is not possible. Give a4 or letter' 1 \
  "$rendo" --worksheet --paper b5 bad.txt
expect en_US.UTF-8 'rendo: cannot connect to a display. --check and --worksheet work without one.' 1 \
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$rendo" bad.txt
expect en_US.UTF-8 'rendo: --worksheet needs one question file or more
Usage: rendo [--check [--verbose] [--readings] | --progress | --worksheet [-o DIR|NAME.pdf] [--paper a4|letter] [--furigana on|off] [--scale PERCENT] [--force] | --export moodle|gift [-o FILE] [--force] | --suggest-readings [-o FILE] [--force]] [--] [FILE...]' 1 \
  "$rendo" --worksheet
exit $status
