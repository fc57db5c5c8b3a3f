#!/bin/sh
# A two-question set drilled by keys 1/2 and Enter while the screen reader runs, as a blind
# learner drills: the speech it sends (its debug file's "SPEECH OUTPUT:" lines) must hold
# the question, the filled choice, the next question and the completion. Run on a desktop
# of its own (with_desktop.sh); exits 77 where the screen reader is not installed, or cannot
# run here because another one of this user's runs (it allows one a user). Each step waits
# for what it needs, as the reader says it: the reader ready, the window focused, each key's
# effect; a busy machine only makes it slower.
program="$1"
for tool in orca speech-dispatcher xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (apt-get install orca speech-dispatcher xdotool)"
    exit 77
  fi
done
. "$(dirname "$0")/reader_home.sh"

# What reached the synthesizer, as it comes: the lines after the first $1.
spoken_after() { tail -n "+$(($1 + 1))" "$base/spoken" 2> /dev/null; }
spoken_lines() { wc -l < "$base/spoken" 2> /dev/null || echo 0; }
# Waits up to $2 seconds for a line after the first $1 that holds $3 (any line when empty);
# fails when the reader or rendo has stopped meanwhile.
await_spoken() {
  for _ in $(seq $(($2 * 5))); do
    if spoken_after "$1" | grep -qF -- "$3"; then return 0; fi
    kill -0 "$orca" 2> /dev/null || return 1
    [ -z "$app" ] || kill -0 "$app" 2> /dev/null || return 1
    sleep 0.2
  done
  return 1
}

touch "$base/spoken"
orca --debug-file="$base/orca.debug" > "$base/orca.out" 2>&1 &
orca=$!
app=""
stop() {
  [ -z "$app" ] || kill "$app" 2> /dev/null
  kill -9 "$orca" 2> /dev/null
  pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -f "$pidfile" ] && kill -9 "$(cat "$pidfile")" 2> /dev/null
}
# Ready when it speaks its first words ("Screen reader on").
if ! await_spoken 0 120 ""; then
  if ! kill -0 "$orca" 2> /dev/null && others_running; then stop; skip_beside_other; fi
  echo "FAILED: the screen reader did not get ready (not a fault of rendo's); it printed:"
  sed 's/^/  /' "$base/orca.out"
  stop
  rm -rf "$base"
  exit 1
fi

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" "$base/s.txt" > "$base/rendo.out" 2>&1 &
app=$!
window=""
for _ in $(seq 300); do
  window="$(xdotool search --name 'rendo - ' 2> /dev/null | head -1)"
  [ -n "$window" ] || ! kill -0 "$app" 2> /dev/null && break
  sleep 0.2
done
# Focused when the reader has said the window's name.
focused=no
if [ -n "$window" ]; then
  for _ in $(seq 60); do
    [ "$(xdotool getwindowfocus 2> /dev/null)" = "$window" ] || xdotool windowfocus "$window"
    if await_spoken 0 1 'rendo - '; then
      focused=yes
      break
    fi
  done
fi
# Each key with what it must make the reader say: the choice filled, the next question,
# the choice filled, the score with the completion; the last key closes the box.
steps="1:ペン Return:東京 2:y. Return:祝完了 Return:"
unheard=""
if [ "$focused" = yes ]; then
  for step in $steps; do
    key="${step%%:*}"
    before="$(spoken_lines)"
    xdotool key "$key"
    await_spoken "$before" 60 "${step#*:}" || unheard="$unheard $key"
  done
fi
running=yes
kill -0 "$app" 2> /dev/null || running=no
reader=yes
kill -0 "$orca" 2> /dev/null || reader=no
kill -INT "$orca"  # it writes out its debug file as it stops
for _ in $(seq 20); do
  kill -0 "$orca" 2> /dev/null || break
  sleep 0.5
done
stop

grep -a 'SPEECH OUTPUT:' "$base/orca.debug" | sed "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/" > "$base/said"
echo "What the screen reader said:"
sed 's/^/  /' "$base/said"
if [ -s "$base/spoken" ]; then
  echo "What reached the speech synthesizer (language: text):"
  sed 's/^/  /' "$base/spoken"
fi
failed=0
[ "$running" = yes ] || { echo "FAILED: rendo stopped during the drill"; failed=1; }
if [ "$reader" = no ]; then
  echo "FAILED: the screen reader exited during the drill, so what rendo said is unknown; it printed:"
  sed 's/^/  /' "$base/orca.out"
  failed=1
fi
[ -n "$window" ] || { echo "FAILED: rendo's window did not appear"; failed=1; }
[ "$focused" = yes ] || { echo "FAILED: the screen reader did not tell rendo's window focused"; failed=1; }
[ -z "$unheard" ] || echo "no effect heard within a minute of the keys:$unheard"
for phrase in 'これは __ です。' '空欄' 'ペン' '東京（とうきょう）' 'y' '2/2 正解' '祝完了！'; do
  if ! grep -qF "$phrase" "$base/said"; then
    echo "FAILED: not said: $phrase"
    failed=1
  fi
done
rm -rf "$base"
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
