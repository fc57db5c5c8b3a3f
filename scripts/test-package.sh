#!/bin/sh
# Builds the Debian package, checks it with lintian, desktop-file-validate and appstreamcli,
# unpacks it into a temporary root and runs the installed program from there: its
# version, the checker on the installed sample set, and its manual page.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$("$root/scripts/package.sh" | tail -1)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

# lintian's errors fail the run; its warnings are listed.
lintian --fail-on error "$deb"
desktop-file-validate "$unpacked/usr/share/applications/rendo.desktop"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

"$unpacked/usr/bin/rendo" --version
"$unpacked/usr/bin/rendo" --check "$unpacked/usr/share/rendo/samples/lesson1.txt"
man -l "$unpacked/usr/share/man/man1/rendo.1.gz" | grep -q "rendo --check"
echo "package: $(basename "$deb") checked"
