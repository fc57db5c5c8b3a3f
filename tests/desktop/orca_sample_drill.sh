#!/bin/sh
# The sample set drilled to its end by keys alone while the screen reader runs, as a blind
# learner drills it: each picture heard with its description, each sound said and played
# by F7 with 再生中 heard, the grid's cells walked by the arrow keys, each named "n / 4"
# and heard, the one heard by F7 chosen with Enter; a wrong answer and then right ones,
# each key found from the choices as the reader said them (some are shuffled), every
# verdict and next blank said; then 祝完了！ and 結果 walked by Tab to 閉じる. Nothing is
# heard as it is written. Sounds are heard through SDL's disk driver and told apart by
# their samples. Run on a desktop of its own (with_desktop.sh); exits 77 where a tool is
# missing or another of this user's screen readers runs.
program="$1"
samples="$2"
here="$(dirname "$0")"
for tool in orca speech-dispatcher xdotool /usr/bin/python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
. "$here/reader_home.sh"
# The learner's history is the test's own.
export XDG_DATA_HOME="$base/data"
set="$base/set/lesson1.txt"
media="$base/set/media"
mkdir -p "$base/set"
cp -r "$samples/lesson1.txt" "$samples/media" "$base/set/"
. "$here/reader_drill.sh"
start_reader
start_program env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$base/played.raw" "$program" "$set"

# The whole drill ends within five minutes, however slow the machine.
ends=$(($(date +%s) + 300))
faults=0
fault() {
  echo "FAILED: $*"
  faults=$((faults + 1))
}
# Waits up to a minute for a line after the first $1 that matches the extended expression $2.
await_matching() {
  for _ in $(seq 300); do
    if spoken_after "$1" | grep -qE -- "$2"; then return 0; fi
    kill -0 "$orca" 2> /dev/null && kill -0 "$app" 2> /dev/null || return 1
    sleep 0.2
  done
  return 1
}
# Presses the keys given (xdotool's words) and waits for the reader to say $1.
press() {
  phrase="$1"
  shift
  before="$(spoken_lines)"
  xdotool key "$@"
  await_spoken "$before" 60 "$phrase" || fault "not heard after $*: $phrase"
}
# Fails each phrase given that was not heard, as a whole utterance, since the last press;
# as the synthesizer is given it, full-width brackets and marks are plain ones.
heard_all() {
  for phrase in "$@"; do
    spoken_after "$before" | sed 's/^[a-z-]*: //' | grep -qxF -- "$phrase" ||
      fault "not heard after the last key: $phrase"
  done
}
# As press, after $1, and then sets playing to the number of the sound started by the keys
# among $files, 0 when none is heard; the one numbered $1 is waited for unless $1 is 0. The
# audio of a sound played before is gone, as each sound started writes its own file.
press_heard() {
  wanted="$1"
  shift
  rm -f "$base/played.raw"
  press "$@"
  # shellcheck disable=SC2086 # each file its own word
  playing="$(/usr/bin/python3 "$here/heard_sound.py" "$base/played.raw" 30 "$wanted" $files ||
    echo 0)"
}
# The files of question $1's sounds: its own, or for a listening question, its choices'.
sounds() { ls "$media/lesson1_$1"*.wav "$media/lesson1_$1"*.mp3 "$media/lesson1_$1"*.ogg 2> /dev/null; }

# Drills what is shown, from the question said after the first $before lines, until
# 祝完了！, each question as the set has it; fails when more than $1 questions are shown.
drill() {
  shown=0
  while [ "$(date +%s)" -lt $ends ] || { fault "the drill did not end in five minutes"; false; }; do
    await_matching "$before" '選択肢|祝完了' || { fault "no question or completion heard"; break; }
    spoken_after "$before" | grep -qF '祝完了' && break
    shown=$((shown + 1))
    [ $shown -le "$1" ] || { fault "a question came back that was answered right"; break; }
    announcement="$(spoken_after "$before" | grep -F '選択肢' | head -1)"
    number="$(echo "$announcement" | sed -n 's/.*\[\([0-9]*\)\].*/\1/p')"
    nn="$(printf %02d "$number")"
    echo "question $number: $announcement"
    [ "$(echo "$announcement" | grep -o '選択肢' | wc -l)" -eq 1 ] ||
      fault "question $number: announced more than once"
    # What the question has, said as the set has it.
    picture=no
    [ -f "$media/lesson1_$nn.bmp" ] || [ -f "$media/lesson1_$nn.png" ] && picture=yes
    said_picture=no
    echo "$announcement" | grep -qF '絵があります' && said_picture=yes
    [ $picture = $said_picture ] || fault "question $number: a picture ($picture) said as $said_picture"
    # Each picture of the sample is described, and heard with its description.
    if [ $picture = yes ] && [ ! -f "$media/lesson1_$nn.txt" ]; then
      fault "question $number: its picture has no description"
    elif [ $picture = yes ]; then
      description="$(iconv -f CP932 -t UTF-8 "$media/lesson1_$nn.txt" | tr -d '\r')"
      echo "$announcement" | grep -qF "絵があります。$description" ||
        fault "question $number: its picture not said with its description: $description"
    fi
    files="$(sounds "$nn")"
    said_sound=no
    echo "$announcement" | grep -qF '音声があります' && said_sound=yes
    [ -n "$files" ] && sound=yes || sound=no
    [ $sound = $said_sound ] || fault "question $number: a sound ($sound) said as $said_sound"
    # Its sound, played from the keyboard and heard: for a listening question, the sound of
    # its answer.
    right=0
    if [ $sound = yes ]; then
      press_heard 0 '再生中' F7
      right="$playing"
      [ "$right" -gt 0 ] || fault "question $number: F7 played none of: $files"
    fi
    grid="$(echo "$announcement" | sed -n 's/.*ます目が \([0-9]*\) つ.*/\1/p')"
    if [ -n "$grid" ]; then
      # Each cell, named by its place, plays its own sound as the focus comes to it.
      for cell in $(seq "$grid"); do
        [ "$cell" -eq 1 ] && move=Tab || move=Right
        press_heard "$cell" "$cell / $grid" "$move"
        [ "$playing" = "$cell" ] || fault "cell $cell / $grid did not play its sound"
      done
      # F7 from the grid, to hear the question's sound again beside the cells'.
      press_heard "$right" '再生中' F7
      [ "$playing" = "$right" ] || fault "F7 in the grid did not play its sound again"
      press_heard "$grid" 'space' space
      [ "$playing" = "$grid" ] || fault "Space on cell $grid / $grid did not play its sound"
      press "1 / $grid" Home
      for cell in $(seq 2 "$right"); do press "$cell / $grid" Right; done
      keys=Return
    elif echo "$files" | grep -q -- "-01\."; then  # the sounds of its choices
      keys="$right"
    elif [ $answered_wrong = no ]; then
      keys="$(/usr/bin/python3 "$here/answer_keys.py" wrong "$set" "$number" "$announcement")"
      answered_wrong=now
    else
      keys="$(/usr/bin/python3 "$here/answer_keys.py" "$set" "$number" "$announcement")"
    fi
    # Each key fills the next blank; every verdict is said, and the blank that comes next.
    blank=1
    count="$(echo "$keys" | wc -w)"
    for key in $keys; do
      blank=$((blank + 1))
      if [ $answered_wrong = now ]; then
        press ' 不正解' "$key"
        wrong_choice="$(spoken_after "$before" | sed -n 's/.*notification \(.*\) 不正解.*/\1/p')"
        answered_wrong=yes
      elif [ $blank -le "$count" ]; then
        press " 正解。空欄 $blank" "$key"
      else
        press ' 正解' "$key"
        spoken_after "$before" | grep -qF '不正解' && fault "question $number: a right answer said 不正解"
      fi
    done
    # Heard again once answered, with the focus on Next.
    if [ $sound = yes ] && [ -z "$grid" ]; then
      press_heard "$right" '再生中' F7
      [ "$playing" = "$right" ] || fault "question $number: F7 on Next played no sound"
    fi
    before="$(spoken_lines)"
    xdotool key Return
  done
  echo "questions shown: $shown"
  [ "$shown" -eq "$1" ] || fault "not every question shown until answered right: $shown shown"
}
# Closes 祝完了！ and gives 結果 the focus (the desktop has no window manager to give it),
# where the reader says its table; sets results to its window, empty when it did not open.
open_results() {
  xdotool key Return
  results=""
  for _ in $(seq 100); do
    results="$(xdotool search --name '^結果$' 2> /dev/null | head -1)"
    [ -n "$results" ] && break
    sleep 0.2
  done
  [ -n "$results" ] || { fault "結果 did not open after the drill"; return; }
  before="$(spoken_lines)"
  xdotool windowfocus "$results"
  await_spoken "$before" 60 '問題ごとの結果' || fault "結果 not heard opening on its table"
}
# Waits for 結果 to close.
closed_results() {
  for _ in $(seq 50); do
    [ -z "$(xdotool search --name '^結果$' 2> /dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}

answered_wrong=no
before=0
if [ "$focused" = yes ]; then
  # Fourteen questions, and the one answered wrong once more.
  drill 15
  open_results
  if [ -n "$results" ]; then
    # Each row in words: its number, its question as the drill says it, the result, the
    # choices that were wrong.
    press '秒' Down
    heard_all 1. 'これは 空欄 です。' 不正解. "$wrong_choice."
    press '秒' Down
    heard_all 2. 'わたしは がっこうへ 空欄 。' 正解.
    for _ in $(seq 3 14); do press '秒' Down; done
    heard_all 14. '東京(とうきょう)は 日本(にほん)の 空欄 です。' 正解.
    press '%' Tab
    heard_all 'この問題集の初回正答率 (過去 30 日) chart.' "$(date +%-m月%-d日) 93%"
    press '間違えた問題をもう一度 push button' Tab
    press '閉じる push button' Tab
    # The missed question again, heard once with its keys as shown, and answered right.
    press '間違えた問題をもう一度 push button' shift+Tab
    before="$(spoken_lines)"
    xdotool key Return
    closed_results || fault "間違えた問題をもう一度 left 結果 open"
    xdotool windowfocus "$window"
    drill 1
    # Nothing missed this time: Tab passes 間違えた問題をもう一度, and Return closes 結果.
    open_results
    press '%' Tab
    press '閉じる push button' Tab
    xdotool key Return
    closed_results || fault "Return on 閉じる left 結果 open"
  fi
fi
stop_drill
failed=$((failed + faults > 0))
# The end, as the reader said it (the synthesizer is given its ！ as !).
for phrase in 'notification 14/14 正解.' '祝完了！'; do
  grep -qxF -- "$phrase" "$base/said" || { echo "FAILED: not said: $phrase"; failed=1; }
done
never_said '__' '[[' 'underline' 'white circle' '《' '<TAB>' '\t'
finish_drill
