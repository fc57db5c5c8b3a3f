#include "text/ruby.h"

#include "text/cp932.h"

namespace ruby {

namespace {

constexpr std::string_view kOpen = "\x81\x73";   // 《
constexpr std::string_view kClose = "\x81\x74";  // 》
constexpr std::string_view kBar = "\x81\x62";    // ｜

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// What the scan of one text finds: its pieces, and the marks that make none.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void Scan() {
    std::size_t bar = cp932::npos;  // the open "｜" of this line, if any
    for (std::size_t i = 0; i < text_.size();) {
      if (IsLineEnd(text_[i])) {
        if (bar != cp932::npos) AddFault(Fault::Kind::kStrayBar, bar);
        bar = cp932::npos;
        starts_.clear();
        closeAhead_ = true;
        ++i;
        continue;
      }
      if (At(i, kBar)) {
        if (bar != cp932::npos) AddFault(Fault::Kind::kStrayBar, bar);
        bar = i;
      } else if (At(i, kOpen)) {
        if (const std::size_t next = Reading(i, bar); next != cp932::npos) {
          bar = cp932::npos;
          starts_.clear();
          i = next;
          continue;
        }
      }
      starts_.push_back(i);
      i += Width(i);
    }
    if (bar != cp932::npos) AddFault(Fault::Kind::kStrayBar, bar);
    AddPlain(text_.size());
  }

  std::vector<Run> runs;
  std::vector<Fault> faults;

 private:
  // A reading opened at open; where the text goes on after it, or npos when it is none.
  std::size_t Reading(std::size_t open, std::size_t bar) {
    const std::size_t from = open + kOpen.size();
    std::size_t close = from;
    while (closeAhead_ && close < text_.size() && !IsLineEnd(text_[close]) && !At(close, kClose)) {
      close += Width(close);
    }
    if (!closeAhead_ || close >= text_.size() || !At(close, kClose)) {
      closeAhead_ = false;  // nor for any later "《" of this line: the scan stays linear
      AddFault(Fault::Kind::kUnclosed, open);
      return cp932::npos;
    }
    if (close == from) {
      AddFault(Fault::Kind::kEmpty, open);
      return cp932::npos;
    }
    const std::size_t base = bar != cp932::npos ? bar + kBar.size() : KanjiBefore(open);
    if (base == open) {
      AddFault(Fault::Kind::kNoBase, open);
      return cp932::npos;
    }
    const std::size_t begin = bar != cp932::npos ? bar : base;
    AddPlain(begin);
    const std::size_t end = close + kClose.size();
    runs.push_back({text_.substr(base, open - base), text_.substr(from, close - from), begin, end});
    done_ = end;
    return end;
  }

  // The start of the run of kanji that ends at end, within the plain text not yet taken.
  std::size_t KanjiBefore(std::size_t end) const {
    std::size_t start = end;
    for (auto it = starts_.rbegin(); it != starts_.rend() && *it >= done_; ++it) {
      if (Width(*it) != 2 || !IsKanji(Byte(*it), Byte(*it + 1))) break;
      start = *it;
    }
    return start;
  }

  void AddPlain(std::size_t end) {
    if (end > done_) runs.push_back({text_.substr(done_, end - done_), {}, done_, end});
    done_ = end;
  }

  void AddFault(Fault::Kind kind, std::size_t position) { faults.push_back({kind, position}); }

  bool At(std::size_t i, std::string_view mark) const { return text_.substr(i, 2) == mark; }
  unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }
  std::size_t Width(std::size_t i) const {
    return cp932::IsLeadByte(Byte(i)) && i + 1 < text_.size() ? 2 : 1;
  }

  std::string_view text_;
  std::size_t done_ = 0;             // the bytes before it are in runs
  std::vector<std::size_t> starts_;  // character starts of this line, since the last reading
  bool closeAhead_ = true;           // false once this line is known to hold no more "》"
};

}  // namespace

bool IsKanji(unsigned char lead, unsigned char trail) {
  const unsigned code = lead << 8 | trail;
  return (code >= 0x889F && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEAA4) ||
         (code >= 0xED40 && code <= 0xEEFC) || (code >= 0xFA5C && code <= 0xFC4B) ||
         code == 0x8158 || code == 0x8159 || code == 0x8396;
}

std::vector<Run> Split(std::string_view text) {
  Scanner scanner(text);
  scanner.Scan();
  return std::move(scanner.runs);
}

std::string BaseText(std::string_view text) {
  std::string base;
  for (const Run& run : Split(text)) base += run.base;
  return base;
}

std::vector<Fault> Faults(std::string_view text) {
  Scanner scanner(text);
  scanner.Scan();
  return std::move(scanner.faults);
}

}  // namespace ruby
