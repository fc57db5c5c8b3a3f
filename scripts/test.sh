#!/bin/sh
# Installs what is missing, builds from scratch and runs every test headless.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-test"
options="-DRENDO_WERROR=ON"
if [ "$1" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options="$options -DRENDO_SANITIZE=ON -DRENDO_BENCHMARKS=OFF"
fi
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $options > /dev/null
cmake --build "$build" > /dev/null
# Leaks inside the audio libraries, not rendo's, are not reported.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --output-log "$build/tests.log" && exit 0
# LeakSanitizer's own tracer can crash as a process exits on a busy machine ("LeakSanitizer
# has encountered a fatal error", after the test itself passed): then the failed tests run
# once more, one at a time. Any other failure stands.
[ "$1" = "--sanitize" ] && grep -q "LeakSanitizer has encountered a fatal error" "$build/tests.log" ||
  exit 1
echo "LeakSanitizer's tracer failed; the failed tests run once more:"
ctest --rerun-failed --output-on-failure
