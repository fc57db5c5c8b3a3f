#!/bin/sh
# Installs what is missing, builds rendo and starts it on the bundled sample set.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target rendo > /dev/null
exec "$root/build/rendo" "$root/samples/lesson1.txt"
