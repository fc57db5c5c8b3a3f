#!/bin/sh
# Builds the Debian source and binary packages of the last commit: exports it with
# git archive into build/package/rendo-VERSION/, makes the upstream tarball from the same
# export without debian/, installs the build dependencies that are missing and runs
# dpkg-buildpackage there. The packages (.deb, .dsc, .changes and the rest) are left in
# build/package/; the last line printed is the .changes file.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cd "$root"
version="$(dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
out="$root/build/package"
tree="$out/rendo-$upstream"
rm -rf "$out"
mkdir -p "$out"
git archive --format=tar --prefix="rendo-$upstream/" HEAD ':!debian' |
  xz -T1 -6 > "$out/rendo_$upstream.orig.tar.xz"
git archive --format=tar --prefix="rendo-$upstream/" HEAD | tar -x -C "$out"

cd "$tree"
if ! dpkg-checkbuilddeps 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing the build dependencies"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./ > /dev/null
fi
# Eight jobs at most: other builds share the machine.
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=8}" dpkg-buildpackage -us -uc > "$out/build.log" 2>&1 ||
  { tail -40 "$out/build.log"; exit 1; }
ls "$out"/rendo_"$version"_*.changes
