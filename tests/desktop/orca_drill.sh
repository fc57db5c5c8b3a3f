#!/bin/sh
# A two-question set drilled by keys while the screen reader runs, as a blind learner drills:
# the speech it sends (its debug file's "SPEECH OUTPUT:" lines) must hold each question with
# its blanks as 空欄, each verdict, right and wrong, the blank that comes next, the text after
# a wrong choice as the reader reviews it, the score and the completion; and each question,
# shown at start, from the recent-file menu, by Next, or with the focus left on its text, is
# heard once. Run on a desktop of its own (with_desktop.sh); exits 77 where the screen reader
# is not installed, or cannot run here because another one of this user's runs (it allows
# one a user). Each step waits for what it needs, as the reader says it: the reader ready,
# the window focused, each key's effect; a busy machine only makes it slower.
program="$1"
for tool in orca speech-dispatcher xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (apt-get install orca speech-dispatcher xdotool)"
    exit 77
  fi
done
. "$(dirname "$0")/reader_home.sh"
# これは ____ です。 / ペン 本, then two lines of two blanks / x y, in file order.
printf '<<## Top ##>>\nT\nset\nこれは ____ です。\n#$ペン#本\n1\n%b\n#$x#y\n1,2\n' \
  '東京《とうきょう》 __ と __\n二行目です。' | iconv -f UTF-8 -t CP932 > "$base/s.txt"
# The same set under another name, the second entry of the recent-file menu once s.txt opens.
cp "$base/s.txt" "$base/again.txt"
mkdir -p "$XDG_CONFIG_HOME/rendo"
printf '[Recent%%20File%%20List]\nFile1=%s\n' "$base/again.txt" \
  > "$XDG_CONFIG_HOME/rendo/rendo.conf"

. "$(dirname "$0")/reader_drill.sh"
start_reader
start_program env SDL_AUDIODRIVER=dummy "$program" "$base/s.txt"
# Each step: its keys, as xdotool's commands (none for the start), what the reader says last
# once they have taken effect, and the start of the question's text where it must be heard
# once in the step, as the speech synthesizer is given it. Alt+F 2 opens the set again from the
# recent-file menu (Alt held a moment, as a hand holds it, for the reader passes each key
# on); three Shift+Tabs bring the focus back to the question text, where Return presses Next.
steps="|これは 空欄 です|これは
keydown alt sleep 0.3 key f sleep 0.3 keyup alt|新規作成|
key 2|[1] 選択肢 1 ペン、2 本|これは
key 2|本 不正解|
key shift+Tab sleep 0.5 key shift+Tab sleep 0.5 key shift+Tab|これは 本(不正解) です|
key Return|選択肢 1 x、2 y|東京
key 1|x 正解。空欄 2|
key 2|y 正解|
key Return|[1] 選択肢 1 ペン、2 本|これは
key 1|ペン 正解|
key Return|祝完了|
key Return||"
unheard=""
heard_twice=""
if [ "$focused" = yes ]; then
  echo "$steps" > "$base/steps"
  while IFS='|' read -r keys last once; do
    before="$(spoken_lines)"
    [ -n "$keys" ] || before=0  # the start: all since the window appeared
    # shellcheck disable=SC2086 # each command and key its own word
    [ -z "$keys" ] || xdotool $keys
    await_spoken "$before" 60 "$last" || unheard="$unheard ${keys:-start}"
    sleep 1  # anything the step says after
    if [ -n "$once" ] && [ "$(spoken_after "$before" | grep -cF -- "$once")" -ne 1 ]; then
      heard_twice="$heard_twice ${keys:-start}"
    fi
  done < "$base/steps"
fi
stop_drill
[ -z "$unheard" ] || echo "no effect heard within a minute of the keys:$unheard"
if [ -n "$heard_twice" ]; then
  echo "FAILED: a question not heard exactly once after:$heard_twice"
  failed=1
fi
for phrase in 'これは 空欄 です。' '本 不正解' 'これは 本（不正解） です。' \
  '東京（とうきょう） 空欄 と 空欄' '二行目です。' 'x 正解。空欄 2' 'y 正解' 'ペン 正解' \
  '2/2 正解' '祝完了！'; do
  if ! grep -qF "$phrase" "$base/said"; then
    echo "FAILED: not said: $phrase"
    failed=1
  fi
done
never_said '__' '[[' 'underline'
finish_drill
