#!/bin/sh
# Checks the question-file type and the desktop entry of an installed tree (its share
# folder, e.g. /usr/share or an unpacked package's usr/share) with the desktop's own tools,
# in a database of their own: shared-mime-info's update-mime-database, then xdg-mime and
# GLib's gio. Question files are the new type by their start marker, whatever their name;
# other text files stay text/plain, and text/plain keeps the default it had.
set -e
share="$1"
type=application/x-rendo-questions
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages" "$tmp/applications" "$tmp/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$tmp/mime/packages/"
cat > "$tmp/applications/editor.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Editor
Exec=editor %f
MimeType=text/plain;
ENTRY
export XDG_DATA_DIRS="$tmp" XDG_DATA_HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
  XDG_CONFIG_DIRS="$tmp/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
update() {
  update-mime-database "$tmp/mime"
  update-desktop-database "$tmp/applications"
}
update
before="$(xdg-mime query default text/plain)"
cp "$share/mime/packages/rendo.xml" "$tmp/mime/packages/"
cp "$share/applications/rendo.desktop" "$tmp/applications/"
update
after="$(xdg-mime query default text/plain)"
echo "xdg-mime query default text/plain: before '$before', after '$after'"
[ "$before" = "$after" ]
# The desktop entry claims question files and nothing else.
claims="$(grep rendo.desktop "$tmp/applications/mimeinfo.cache" | cut -d= -f1)"
echo "rendo.desktop claims: $claims"
[ "$claims" = "$type" ]
default="$(xdg-mime query default "$type")"
echo "xdg-mime query default $type: '$default'"
[ "$default" = rendo.desktop ]

files="$tmp/files"
cp "$share/rendo/samples/lesson1.txt" "$files/lesson1.txt"
cp "$files/lesson1.txt" "$files/lesson1.dat"
printf '\357\273\277<<## Top ##>>\r\nUTF-8\r\nmedia/x\r\n' > "$files/utf8.txt"
printf 'milk\neggs\n' > "$files/notes.txt"
printf '<<## Top ##>> is the first line of a question file\n' > "$files/about.txt"
printf ' <<## Top ##>>\n' > "$files/indented.txt"
: > "$files/empty.txt"
failed=0
for case in lesson1.txt:$type lesson1.dat:$type utf8.txt:$type notes.txt:text/plain \
  about.txt:text/plain indented.txt:text/plain empty.txt:text/plain; do
  file="$files/${case%%:*}"
  want="${case#*:}"
  by_xdg="$(xdg-mime query filetype "$file")"
  by_gio="$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')"
  echo "${case%%:*}: xdg-mime $by_xdg, gio $by_gio"
  [ "$by_xdg" = "$want" ] && [ "$by_gio" = "$want" ] || { echo "  expected $want"; failed=1; }
done
exit $failed
