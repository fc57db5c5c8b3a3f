#!/bin/sh
# Takes screenshots/first-question.png: rendo on the sample set under a virtual X server, showing a
# question with its picture. Needs Xvfb and ImageMagick (Debian xvfb, imagemagick).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
display=:97
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
server=$!
trap 'kill $program $server 2>/dev/null' EXIT
sleep 1
DISPLAY="$display" "$root/build/rendo" "$root/samples/lesson1.txt" &
program=$!
sleep 3
DISPLAY="$display" import -window root -trim +repage "$root/screenshots/first-question.png"
