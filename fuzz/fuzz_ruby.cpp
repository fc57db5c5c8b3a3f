// Any bytes through the reading notation's parser and layout: no crash; the pieces cover
// the input exactly once, in order, each starting on a character boundary with its base and
// reading inside it; and no laid-out reading meets another or runs past its line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/cp932.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"

namespace {

// A kanji twice as wide as a byte, readings at half the size.
class ByteWidths : public ruby::WidthMeasure {
 public:
  double BaseWidth(std::string_view text) override { return static_cast<double>(text.size()); }
  double ReadingWidth(std::string_view text) override { return text.size() / 2.0; }
};

// A line may break before any character.
class EveryCharacter : public LineBreaks {
 public:
  std::vector<std::size_t> Opportunities(std::string_view text) override {
    std::vector<std::size_t> every;
    for (std::size_t i = 0; i < text.size(); i += cp932::CharSize(text, i)) {
      if (i > 0) every.push_back(i);
    }
    return every;
  }
};

bool Within(std::string_view part, std::string_view text, std::size_t begin, std::size_t end) {
  return part.data() >= text.data() + begin && part.data() + part.size() <= text.data() + end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<bool> boundary(size + 1, false);
  for (std::size_t i = 0; i < size; i += cp932::CharSize(text, i)) boundary[i] = true;
  boundary[size] = true;
  std::size_t covered = 0;
  for (const ruby::Run& run : ruby::Split(text)) {
    if (run.begin != covered || run.end <= run.begin || !boundary[run.begin]) __builtin_trap();
    if (!Within(run.base, text, run.begin, run.end)) __builtin_trap();
    if (run.IsRuby() && !Within(run.reading, text, run.begin, run.end)) __builtin_trap();
    covered = run.end;
  }
  if (covered != size) __builtin_trap();
  for (const ruby::Fault& fault : ruby::Faults(text)) {
    if (fault.position >= size) __builtin_trap();
  }
  const std::size_t lineEnd = cp932::Find(text, "\r\n");
  ByteWidths widths;
  EveryCharacter breaks;
  const ruby::RubyLayout layout = ruby::LayOutRuby(
      text.substr(0, lineEnd == cp932::npos ? size : lineEnd), widths, breaks, true, 40);
  for (const ruby::LaidLine& line : layout.lines) {
    double right = 0;
    for (const ruby::PlacedReading& reading : line.readings) {
      if (reading.left < right - 1e-6 || reading.right > line.width + 1e-6) __builtin_trap();
      right = reading.right;
    }
  }
  return 0;
}
