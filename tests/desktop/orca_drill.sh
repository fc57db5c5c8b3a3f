#!/bin/sh
# A two-question set drilled by keys 1/2 and Enter while the screen reader runs, as a blind
# learner drills: the speech it sends (its debug file's "SPEECH OUTPUT:" lines) must hold
# the question, the filled choice, the next question and the completion. Run on a desktop
# of its own (with_desktop.sh); exits 77 where the screen reader is not installed.
program="$1"
for tool in orca speech-dispatcher xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (apt-get install orca speech-dispatcher xdotool)"
    exit 77
  fi
done
base="$(mktemp -d)"
export HOME="$base" XDG_CONFIG_HOME="$base/config" XDG_RUNTIME_DIR="$base/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech goes to a file through the generic module, its sound to libao's null device, so
# that nothing waits for a sound server.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
echo "default_driver=null" > "$HOME/.libao"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" << CONF
AudioOutputMethod "libao"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
CONF
cat > "$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" << CONF
GenericExecuteSynth "echo \\'\$LANGUAGE:\\' \\'\$DATA\\' >> $base/spoken"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
# これは __ です。 / ペン 本, then 東京《とうきょう》 __ / x y, in file order.
printf '<<## Top ##>>\nT\nset\n\202\261\202\352\202\315 __ \202\305\202\267\201\102\n' > "$base/s.txt"
printf '#$\203\171\203\223#\226\173\n1\n' >> "$base/s.txt"
printf '\223\214\213\236\201\163\202\306\202\244\202\253\202\345\202\244\201\164 __\n#$x#y\n2\n' \
  >> "$base/s.txt"

orca --debug-file="$base/orca.debug" > "$base/orca.out" 2>&1 &
orca=$!
sleep 5
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" "$base/s.txt" > "$base/rendo.out" 2>&1 &
app=$!
sleep 5
window="$(xdotool search --name 'rendo - ' | head -1)"
[ -n "$window" ] && xdotool windowfocus "$window"
sleep 3
# The screen reader sees every key first, so each press takes its time to arrive.
for key in 1 Return 2 Return Return; do
  xdotool key "$key"
  sleep 4
done
running=yes
kill -0 "$app" 2> /dev/null || running=no
kill -INT "$orca"  # it writes out its debug file as it stops
for _ in $(seq 20); do
  kill -0 "$orca" 2> /dev/null || break
  sleep 0.5
done
kill -9 "$orca" 2> /dev/null
kill "$app" 2> /dev/null
pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
[ -f "$pidfile" ] && kill -9 "$(cat "$pidfile")" 2> /dev/null

grep -a 'SPEECH OUTPUT:' "$base/orca.debug" | sed "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/" > "$base/said"
echo "What the screen reader said:"
sed 's/^/  /' "$base/said"
if [ -s "$base/spoken" ]; then
  echo "What reached the speech synthesizer (language: text):"
  sed 's/^/  /' "$base/spoken"
fi
failed=0
[ "$running" = yes ] || { echo "FAILED: rendo stopped during the drill"; failed=1; }
for phrase in 'これは __ です。' '空欄' 'ペン' '東京（とうきょう）' 'y' '2/2 正解' '祝完了！'; do
  if ! grep -qF "$phrase" "$base/said"; then
    echo "FAILED: not said: $phrase"
    failed=1
  fi
done
rm -rf "$base"
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
