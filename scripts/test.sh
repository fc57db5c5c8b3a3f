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
# Leaks inside the audio libraries, not rendo's, are not reported. The sanitizers' record of
# the thread-local blocks of libraries loaded at run time misreads this glibc's block sizes,
# and the leak check then scans a bogus range and crashes at exit: it is not kept.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export ASAN_OPTIONS=intercept_tls_get_addr=0
cd "$build" && ctest --output-on-failure -j "$(nproc)"
