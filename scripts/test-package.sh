#!/bin/sh
# Builds the Debian package twice and checks it: both builds give the same .deb files;
# lintian finds no error or warning; every compile and link line has the hardening flags
# (blhc) and the binaries have the hardening features; the desktop entry, the AppStream
# entry and the question-file type pass their tools. Then, as root on a test machine
# where rendo is not installed, autopkgtest installs the package and runs its test, the
# installed type and desktop entry are checked, rendo is started from its desktop entry
# under Xvfb, and purging the package leaves none of its files.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package"
changes="$("$root/scripts/package.sh" | tail -1)"
first="$(cd "$out" && sha256sum ./*.deb)"
"$root/scripts/package.sh" > /dev/null
second="$(cd "$out" && sha256sum ./*.deb)"
echo "first build:"; echo "$first"; echo "second build:"; echo "$second"
[ "$first" = "$second" ] || { echo "the two builds differ:"; echo "$first"; exit 1; }
deb="$(ls "$out"/rendo_*.deb)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

lintian --pedantic -E --fail-on error,warning "$changes" 2> /dev/null
blhc --all "$out/build.log"
# Debian 12 has no control-flow protection to ask for: dpkg-buildflags knows no such
# flag, and its C library's start files carry no mark of it.
hardening-check --nocfprotection "$unpacked/usr/bin/rendo"
# The module is built with _FORTIFY_SOURCE like the rest (blhc above), but none of its
# calls has a size known when compiling, so no call can be fortified.
hardening-check --nocfprotection --nofortify "$unpacked"/usr/lib/*/rendo/rendo-sound.so
desktop-file-validate "$unpacked/usr/share/applications/rendo.desktop"
appstreamcli validate --pedantic --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
"$root/scripts/test-mime.sh" "$unpacked/usr/share"
man -l "$unpacked/usr/share/man/man1/rendo.1.gz" | grep -q "rendo --check"

if [ "$(id -u)" -ne 0 ] || dpkg-query -W rendo > /dev/null 2>&1; then
  echo "package: $(basename "$deb") checked; not installed (needs root and no rendo installed)"
  exit 0
fi
"$root/scripts/test-install.sh" "$changes"
echo "package: $(basename "$deb") checked, installed, tested and purged"
