#!/bin/sh
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer,
# replays every seed corpus, then runs each target for the given seconds (default 30).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$root/scripts/install-deps.sh"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DRENDO_FUZZ=ON -DRENDO_SANITIZE=ON -DRENDO_WERROR=ON > /dev/null
cmake --build "$build" > /dev/null
corpora="$root/../shared/corpora"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
for target in loader drill grid bmp wav sound ruby utf8; do
  seeds="$root/fuzz/corpus/$target"
  extra=""
  options=""
  case "$target" in
    bmp) extra="$corpora/bmpsuite-2.8/g $corpora/bmpsuite-2.8/b $corpora/bmpsuite-2.8/q" ;;
    wav) extra="$corpora/wav/valid $corpora/wav/invalid $corpora/wav/unsupported" ;;
    loader | utf8) extra="$root/samples" ;;
    # Short inputs, many of them: every text goes through the marks' scanner three times,
    # and every question shown looks for its media. Long lines of marks are the
    # linear-time test's and the benchmark's; a short text that takes seconds is stuck.
    ruby) options="-max_len=512 -timeout=2" ;;
    drill) options="-max_len=256" ;;
  esac
  existing=""
  for dir in $extra; do [ -d "$dir" ] && existing="$existing $dir"; done
  work="$build/corpus-$target"
  cd "$build"  # crash and leak reports land here
  mkdir -p "$work"
  echo "fuzz_$target: replaying seeds, then ${seconds}s"
  log="$build/fuzz_$target.log"
  if ! "$build/fuzz/fuzz_$target" -runs=0 $options "$seeds" $existing > "$log" 2>&1 ||
     ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 $options \
       "$work" "$seeds" $existing >> "$log" 2>&1; then
    tail -40 "$log"
    exit 1
  fi
  grep -E "stat::number_of_executed_units" "$log"
done
