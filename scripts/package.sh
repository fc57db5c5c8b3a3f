#!/bin/sh
# Installs what is missing, builds rendo in build/ and makes its Debian package there:
# build/rendo_<version>_amd64.deb.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRENDO_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build" > /dev/null
cd "$root/build" && cpack -G DEB > /dev/null
ls "$root"/build/rendo_*.deb
