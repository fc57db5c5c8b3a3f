// Filling a blank at the end of a 1 MiB question text against a plain memchr scan of it.
#include <cstring>
#include <string>

#include "ratio_reporter.h"
#include "view/blank_filling.h"

namespace {

// 1 MiB of text with one blank at its end. Japanese prose has few ASCII spaces, so " __"
// is rarely even a candidate; the crowded text has a space and an underscore every 11 bytes
// and trail bytes that look like underscores (ダ is 0x83 0x5F).
std::string Text(bool crowded) {
  const std::string line = crowded ? "\x83\x5f\x95\x5c _\x82\xa0\x82\xa2\r\n"
                                   : "\x82\xb1\x82\xea\x82\xcd\x83\x5f\x83\x93\x83\x58\x82"
                                     "\xc5\x82\xb7\x81\x42 \x96\x7b\x82\xf0\x93\xc7\x82\xdd"
                                     "\x82\xdc\x82\xb7\x81\x42\r\n";
  std::string text;
  while (text.size() < (1u << 20)) text += line;
  return text + " ___ end.";
}

void Floor(benchmark::State& state, bool crowded) {
  const std::string text = Text(crowded);
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(text.data(), '\x01', text.size()));
}

void Fill(benchmark::State& state, bool crowded) {
  const std::string text = Text(crowded);
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = text;
    state.ResumeTiming();
    benchmark::DoNotOptimize(FillFirstBlank(copy, "caption"));
  }
}

BENCHMARK_CAPTURE(Floor, prose_1MiB, false);
BENCHMARK_CAPTURE(Fill, prose_1MiB, false);
BENCHMARK_CAPTURE(Floor, crowded_1MiB, true);
BENCHMARK_CAPTURE(Fill, crowded_1MiB, true);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
