#!/bin/sh
# Builds the Debian package twice, running its tests and then without them (the nocheck
# option and build profile), and checks it: both builds give the same .deb files;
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
DEB_BUILD_OPTIONS="nocheck parallel=8" DEB_BUILD_PROFILES=nocheck "$root/scripts/package.sh" > /dev/null
second="$(cd "$out" && sha256sum ./*.deb)"
echo "build with the tests:"; echo "$first"; echo "build without them:"; echo "$second"
[ "$first" = "$second" ] || { echo "the two builds differ:"; echo "$first"; exit 1; }
deb="$(ls "$out"/rendo_*.deb)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

lintian --pedantic -E --fail-on error,warning "$changes" 2> /dev/null
blhc --all "$out/build.log"
# Every compile line also asks for control-flow protection and stack-clash probes, which
# blhc does not look for.
compiles="$(grep -E '/usr/bin/(c\+\+|g\+\+|cc|gcc)(-[0-9]+)? .* -c ' "$out/build.log")"
[ -n "$compiles" ] || { echo "no compile line in the build log"; exit 1; }
for flag in -fcf-protection -fstack-clash-protection; do
  if echo "$compiles" | grep -v -e "$flag" | grep -q .; then
    echo "compiled without $flag:"
    echo "$compiles" | grep -v -e "$flag" | head -3
    exit 1
  fi
done
# rendo's code is built with control-flow protection, but Debian 12's C library start
# files (Scrt1.o, crti.o, crtn.o) carry no mark of it, so the linker leaves every binary
# unmarked. hardening-check knows stack-clash probes only as the loop of a frame of many
# pages; rendo's largest frames are of a few, probed page by page, so it reports them
# unknown, and the loop below looks for a frame of a page or more that is not probed.
# The sound and chart modules are built with _FORTIFY_SOURCE like the rest (blhc above),
# but none of their calls has a size known when compiling, so none can be fortified.
hardening-check --nocfprotection "$unpacked/usr/bin/rendo" "$unpacked"/usr/lib/*/rendo/rendo-print.so
hardening-check --nocfprotection --nofortify "$unpacked"/usr/lib/*/rendo/rendo-sound.so \
  "$unpacked"/usr/lib/*/rendo/rendo-chart.so
for binary in "$unpacked/usr/bin/rendo" "$unpacked"/usr/lib/*/rendo/*.so; do
  code="$(objdump -d --no-show-raw-insn -M intel "$binary")"
  unprobed="$(echo "$code" | grep -E 'sub +rsp,0x[1-9a-f][0-9a-f]{3,6}$' |
    grep -v 'rsp,0x1000$'; echo "$code" | grep -A1 -E 'sub +rsp,0x1000$' |
    grep -vE 'sub +rsp,0x1000$|or +QWORD PTR \[rsp\],0x0$|^--$')" || true
  [ -z "$unprobed" ] || { echo "$binary: stack frames without probes:"; echo "$unprobed"; exit 1; }
done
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
