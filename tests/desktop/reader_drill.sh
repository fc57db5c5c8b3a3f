# Sourced by the screen-reader drills after reader_home.sh: starts the reader and the
# program, waits for what the reader says, and stops both, writing what it said to
# $base/said. Each wait fails early when the reader or the program has stopped.

# What reached the synthesizer, as it comes: the lines after the first $1.
spoken_after() { tail -n "+$(($1 + 1))" "$base/spoken" 2> /dev/null; }
spoken_lines() { wc -l < "$base/spoken" 2> /dev/null || echo 0; }
# Waits up to $2 seconds for a line after the first $1 that holds $3 (any line when empty).
await_spoken() {
  for _ in $(seq $(($2 * 5))); do
    if spoken_after "$1" | grep -qF -- "$3"; then return 0; fi
    kill -0 "$orca" 2> /dev/null || return 1
    [ -z "$app" ] || kill -0 "$app" 2> /dev/null || return 1
    sleep 0.2
  done
  return 1
}

app=""
stop() {
  [ -z "$app" ] || kill "$app" 2> /dev/null
  kill -9 "$orca" 2> /dev/null
  pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -f "$pidfile" ] && kill -9 "$(cat "$pidfile")" 2> /dev/null
}

# Starts the reader and waits until it speaks its first words ("Screen reader on"); exits
# 77 when it stopped at once beside another reader, 1 when it never got ready.
start_reader() {
  touch "$base/spoken"
  orca --debug-file="$base/orca.debug" > "$base/orca.out" 2>&1 &
  orca=$!
  await_spoken 0 120 "" && return 0
  if ! kill -0 "$orca" 2> /dev/null && others_running; then stop; skip_beside_other; fi
  echo "FAILED: the screen reader did not get ready (not a fault of rendo's); it printed:"
  sed 's/^/  /' "$base/orca.out"
  stop
  rm -rf "$base"
  exit 1
}

# Runs the command given ("$@") on the desktop and waits for its window, then for the
# reader to say the window's name; sets app, window and focused (yes or no).
start_program() {
  QT_QPA_PLATFORM=xcb "$@" > "$base/rendo.out" 2>&1 &
  app=$!
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name 'rendo - ' 2> /dev/null | head -1)"
    [ -n "$window" ] || ! kill -0 "$app" 2> /dev/null && break
    sleep 0.2
  done
  focused=no
  [ -n "$window" ] || return 0
  for _ in $(seq 60); do
    [ "$(xdotool getwindowfocus 2> /dev/null)" = "$window" ] || xdotool windowfocus "$window"
    if await_spoken 0 1 'rendo - '; then
      focused=yes
      return 0
    fi
  done
}

# Stops both, notes in running and reader whether each was still there, writes what the
# reader said to $base/said and prints it, and prints every fault of the run itself;
# failed is 1 after one.
stop_drill() {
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
  grep -a 'SPEECH OUTPUT:' "$base/orca.debug" |
    sed "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/" > "$base/said"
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
}

# Fails the run when the reader said one of the arguments: a mark as it is written.
never_said() {
  for markup in "$@"; do
    if grep -qF -- "$markup" "$base/said"; then
      echo "FAILED: said as it is written: $markup"
      failed=1
    fi
  done
}

# Cleans up and ends with the run's result.
finish_drill() {
  rm -rf "$base"
  [ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
  exit $failed
}
