#!/bin/sh
# Draws the application icon (the character 読 on a red tile) in the hicolor sizes.
# Needs ImageMagick and the IPA Gothic font (Debian imagemagick, fonts-ipafont-gothic).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
for size in 16 32 48 64 128 256; do
  radius=$((size / 6))
  convert -size "${size}x${size}" xc:none -fill '#b02030' \
    -draw "roundrectangle 0,0,$((size - 1)),$((size - 1)),$radius,$radius" \
    -font "$font" -pointsize $((size * 3 / 4)) -fill white -gravity center -annotate +0+0 '読' \
    -strip "$root/res/icons/rendo-$size.png"
done
