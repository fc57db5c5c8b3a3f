#!/bin/sh
# As root on a test machine without rendo: autopkgtest installs the packages of the given
# .changes and runs their test; then the installed question-file type and desktop entry
# are checked, rendo is started from its desktop entry on the sample set under Xvfb, and
# apt purge is checked to leave none of the package's files.
set -e
changes="$1"
deb="$(ls "$(dirname "$changes")"/rendo_*.deb)"
type=application/x-rendo-questions
sample=/usr/share/rendo/samples/lesson1.txt
text_default="$(xdg-mime query default text/plain)"
paths="$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's|\(.\)/$|\1|')"
existed="$(for path in $paths; do [ ! -e "$path" ] || echo "$path"; done)"

autopkgtest "$changes" -- null
echo "xdg-mime query filetype $sample: $(xdg-mime query filetype "$sample")"
[ "$(xdg-mime query filetype "$sample")" = "$type" ]
echo "xdg-mime query default $type: $(xdg-mime query default "$type")"
[ "$(xdg-mime query default "$type")" = rendo.desktop ]
echo "xdg-mime query default text/plain: before '$text_default', after '$(xdg-mime query default text/plain)'"
[ "$(xdg-mime query default text/plain)" = "$text_default" ]

# Started as a desktop starts it: the entry's Exec line with the file in place of %f.
xvfb-run -a sh -c '
  gio launch /usr/share/applications/rendo.desktop "$1"
  window="$(timeout 20 xdotool search --sync --onlyvisible --class rendo | head -1)"
  pid="$(xdotool getwindowpid "$window")"
  echo "rendo started from its desktop entry: window \"$(xdotool getwindowname "$window")\""
  tr "\0" " " < "/proc/$pid/cmdline"; echo
  kill "$pid"' sh "$sample"

apt-get purge -y -qq rendo > /dev/null
left=""
for path in $paths; do
  if [ -e "$path" ] && ! echo "$existed" | grep -qx "$path"; then left="$left $path"; fi
done
[ -z "$left" ] || { echo "left after apt purge rendo:$left"; exit 1; }
echo "apt purge rendo left none of its files"
