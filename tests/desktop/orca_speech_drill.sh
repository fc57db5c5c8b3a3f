#!/bin/sh
# The drill of orca_drill.sh with View > 問題を自動で読み上げる on: while the screen reader
# speaks the interface, rendo says each question and verdict in Japanese through its own
# audio (SDL's disk driver here). Passes when nothing crashes, the screen reader said the
# interface, rendo made a sound for each question and verdict, and the last verdict that
# rendo played is, sample for sample, what the engine makes of 正解. Exits 77 where the
# screen reader or the speech engine is not installed.
program="$1"
for tool in orca speech-dispatcher xdotool open_jtalk python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
dictionary=/var/lib/mecab/dic/open-jtalk/naist-jdic
voice=""
for candidate in /usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice \
  /usr/local/share/rendo/voices/nitech_jp_atr503_m001.htsvoice \
  /usr/share/rendo/voices/nitech_jp_atr503_m001.htsvoice; do
  [ -r "$candidate" ] && { voice="$candidate"; break; }
done
if [ -z "$voice" ] || [ ! -d "$dictionary" ]; then
  echo "skipped: no speech voice or dictionary (scripts/install-deps.sh places them)"
  exit 77
fi
. "$(dirname "$0")/reader_home.sh"
export XDG_CACHE_HOME="$base/cache"
mkdir -p "$XDG_CONFIG_HOME/rendo"
printf '[Settings]\nSpeakQuestions=true\n' > "$XDG_CONFIG_HOME/rendo/rendo.conf"

orca --debug-file="$base/orca.debug" > "$base/orca.out" 2>&1 &
orca=$!
sleep 5
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$base/played.raw" \
  "$program" "$base/s.txt" > "$base/rendo.out" 2>&1 &
app=$!
sleep 5
window="$(xdotool search --name 'rendo - ' | head -1)"
[ -n "$window" ] && xdotool windowfocus "$window"
sleep 3
for key in 1 Return 2 Return Return; do
  xdotool key "$key"
  sleep 4
done
running=yes
kill -0 "$app" 2> /dev/null || running=no
kill -INT "$orca"
for _ in $(seq 20); do
  kill -0 "$orca" 2> /dev/null || break
  sleep 0.5
done
kill -9 "$orca" 2> /dev/null
kill "$app" 2> /dev/null
pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
[ -f "$pidfile" ] && kill -9 "$(cat "$pidfile")" 2> /dev/null

echo '正解' > "$base/right.txt"
open_jtalk -x "$dictionary" -m "$voice" -ow "$base/right.wav" "$base/right.txt"
failed=0
[ "$running" = yes ] || { echo "FAILED: rendo stopped during the drill"; failed=1; }
grep -a 'SPEECH OUTPUT:' "$base/orca.debug" > "$base/said" 2> /dev/null
echo "What the screen reader said: $(wc -l < "$base/said") lines"
for phrase in 'これは 空欄 です。' '2/2 正解' '祝完了！'; do
  grep -qF "$phrase" "$base/said" || { echo "FAILED: the screen reader did not say $phrase"; failed=1; }
done
# Question 1, its verdict, question 2 and its verdict: three sentences, as the two verdicts
# are one.
made=$(ls "$base/cache/rendo/"*.wav 2> /dev/null | wc -l)
echo "Sentences rendo made: $made"
[ "$made" -ge 3 ] || { echo "FAILED: rendo did not say each question and verdict"; failed=1; }
python3 - "$base/right.wav" "$base/played.raw" << 'PY' || failed=1
import sys
wav, played = (open(name, "rb").read() for name in sys.argv[1:])
samples = wav[wav.index(b"data") + 8:]
if not samples or samples not in played:
    print("FAILED: the last verdict played is not the engine's 正解")
    sys.exit(1)
print("The last sound played is the engine's 正解, %d bytes" % len(samples))
PY
rm -rf "$base"
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
