#!/bin/sh
# Writes the sample question set and draws and speaks its media. The results are committed,
# so running rendo needs none of this. Needs iconv, ImageMagick, espeak-ng and sox with its
# Ogg and MP3 formats (Debian imagemagick, espeak-ng, sox, libsox-fmt-all,
# fonts-ipafont-gothic).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
samples="$root/samples"
media="$samples/media"
mkdir -p "$media"
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf

# The set, in the code page that question files use.
iconv -f UTF-8 -t CP932 > "$samples/lesson1.txt" <<'SET'
<<## Top ##>>
はじめての日本語
media/lesson1
/ 写真と音は media/lesson1_NN.bmp (.png) と media/lesson1_NN.wav (.ogg, .mp3) です。
これは __ です。
#りんご#みかん#ぶどう
1
わたしは がっこうへ __ 。
#$いきます#たべます#のみます
1
あさ __ を たべて、 __ を のみます。
#ごはん#おちゃ#くつ#ほん
1,2
あれは __?
#やま#うみ#そら
1
/ 聞きとり: 絵の ます目を おすと、その ひらがなの 音が 出ます。
きこえた ひらがなは __ です。
##あ#い#う#え#0404060060
1
きこえた ことばは __ 。
##いぬ#ねこ#とり
1
いち、 __ 、さん、 __ 、 __ 。
#$に#し#ご
1,2,3
そらに __ が でて います。
#たいよう#つき#ほし
1
「山」は __ と よみます。
#やま#かわ#き
1
「ありがとう」は えいごで ____.
#Thank you#Hello#Sorry
1
ダンスが __ です。
#$すき#たかい#あおい
1
よるの そらに
きれいな __ が ひかって います。
#ほし#くも#あめ
1
「おはよう」は __ の あいさつです。
#$あさ#ひる#よる
1
/ ふりがな: 漢字《かんじ》の 上に よみが 出ます。表示メニューで かくせます。
東京《とうきょう》は 日本《にほん》の __ です。
#$首都《しゅと》#港《みなと》#島《しま》
1
<<## End ##>>
SET
# Its twin as today's editors save it, to show that both encodings read the same.
iconv -f CP932 -t UTF-8 "$samples/lesson1.txt" > "$samples/lesson1-utf8.txt"

picture() {  # file name, then ImageMagick drawing arguments
  name=$1
  shift
  case $name in
    *.bmp) out="BMP3:$media/$name" ;;
    *) out="$media/$name" ;;
  esac
  convert -size 200x140 xc:'#fffaf0' "$@" -type TrueColor "$out"
}
picture lesson1_01.bmp -fill '#d02020' -draw 'circle 100,80 100,30' -fill '#3a7d20' -draw 'ellipse 112,28 14,7 0,360' \
  -stroke '#5a3a10' -strokewidth 4 -draw 'line 100,34 96,14'
picture lesson1_04.bmp -fill '#4a8a3a' -draw 'polygon 10,130 80,30 150,130' -fill '#6aaa4a' \
  -draw 'polygon 90,130 140,60 190,130' -fill white -draw 'polygon 66,50 80,30 94,50'
picture lesson1_08.bmp -fill '#ffcc00' -draw 'circle 100,70 100,35' -stroke '#ffaa00' -strokewidth 5 \
  -draw 'line 100,5 100,22' -draw 'line 100,118 100,135' -draw 'line 35,70 52,70' \
  -draw 'line 148,70 165,70' -draw 'line 55,25 66,36' -draw 'line 145,25 134,36' \
  -draw 'line 55,115 66,104' -draw 'line 145,115 134,104'
# Question 12 shows a PNG: the .bmp is missing, so the same stem is found as .png.
picture lesson1_12.png -fill '#102050' -draw 'rectangle 0,0 200,140' -fill '#ffe060' \
  -draw 'polygon 100,15 114,55 156,55 122,80 135,122 100,97 65,122 78,80 44,55 86,55'
# The listening grid: four cells of 60 x 60 pixels, one kana each, in an 8-bit picture.
convert -size 240x60 xc:white -stroke '#808080' -fill none \
  -draw 'rectangle 0,0 59,59' -draw 'rectangle 60,0 119,59' -draw 'rectangle 120,0 179,59' \
  -draw 'rectangle 180,0 239,59' -stroke none -fill '#203080' -font "$font" -pointsize 40 \
  -annotate +10+45 'あ' -annotate +70+45 'い' -annotate +130+45 'う' -annotate +190+45 'え' \
  -type Palette -colors 16 "BMP3:$media/lesson1_05.bmp"

# What each picture shows, for a learner who cannot see it: one line beside it, in the
# set's code page.
describe() {  # picture's stem, then the words
  printf '%s\r\n' "$2" | iconv -f UTF-8 -t CP932 > "$media/$1.txt"
}
describe lesson1_01 '赤い りんごが 一つ。緑の 葉と 茶色の 軸が ついて います。'
describe lesson1_04 '緑の 山が 二つ。左の 高い 山の 上は 白い 雪です。'
describe lesson1_05 '四つの ます目に、左から あ、い、う、え と 書いて あります。'
describe lesson1_08 '黄色い 太陽。まわりに 光の 線が 八本 出て います。'
describe lesson1_12 '夜の 青い 空に、黄色い 星が 一つ。'

sound() {  # file name (.wav, .ogg or .mp3), then the words
  espeak-ng -v ja -s 120 -w "$media/raw.wav" "$2"
  sox -q "$media/raw.wav" -r 22050 -c 1 -b 16 "$media/$1"
  rm "$media/raw.wav"
}
# Question 13 plays an Ogg Vorbis sound and the words of question 6 are MP3s.
sound lesson1_01.wav 'りんご'
sound lesson1_08.wav 'たいよう'
sound lesson1_13.ogg 'おはよう'
sound lesson1_05-01.wav 'あ'
sound lesson1_05-02.wav 'い'
sound lesson1_05-03.wav 'う'
sound lesson1_05-04.wav 'え'
sound lesson1_06-01.mp3 'いぬ'
sound lesson1_06-02.mp3 'ねこ'
sound lesson1_06-03.mp3 'とり'
