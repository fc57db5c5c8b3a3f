#include "text/ruby.h"

#include "text/cp932.h"

namespace ruby {

namespace {

constexpr std::string_view kOpen = "\x81\x73";   // 《
constexpr std::string_view kClose = "\x81\x74";  // 》
constexpr std::string_view kBar = "\x81\x62";    // ｜
constexpr std::string_view kBlank = " __";

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// What the scan of one text finds: its pieces, and the marks that make none. Every byte
// is looked at a bounded number of times: the scan for the next mark remembers where it
// stopped, so a line of many "《" costs no more than its length.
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
        noClose_ = cp932::npos;
        ++i;
        continue;
      }
      if (At(i, kBar)) {
        if (bar != cp932::npos) AddFault(Fault::Kind::kStrayBar, bar);
        bar = i;
      } else if (At(i, kOpen)) {
        const std::size_t next = Reading(i, bar);
        bar = cp932::npos;  // a "《" ends what "｜" opened, reading or not
        if (next != cp932::npos) {
          starts_.clear();
          i = next;
          continue;
        }
      } else if (At(i, kClose)) {
        AddFault(Fault::Kind::kLoneClose, i);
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
  // A mark opened at open: where the text goes on after it, or npos when it has no "》"
  // on its line. A mark that makes no reading is left in the plain text.
  std::size_t Reading(std::size_t open, std::size_t bar) {
    const std::size_t from = open + kOpen.size();
    if (from >= noClose_) {
      AddFault(Fault::Kind::kUnclosed, open);
      return cp932::npos;
    }
    const std::size_t close = NextMark(from);
    if (!At(close, kClose) && !At(close, kOpen)) {
      AddFault(Fault::Kind::kUnclosed, open);
      return cp932::npos;
    }
    if (At(close, kOpen)) return Nested(open, close);
    const std::size_t end = close + kClose.size();
    const std::size_t base = bar != cp932::npos ? bar + kBar.size() : KanjiBefore(open);
    const std::string_view reading = text_.substr(from, close - from);
    const std::string_view baseText = text_.substr(base, open - base);
    if (reading.empty()) {
      AddFault(Fault::Kind::kEmpty, open);
    } else if (base == open) {
      AddFault(bar != cp932::npos ? Fault::Kind::kBarNoBase : Fault::Kind::kNoBase, open);
    } else if (cp932::Find(reading, kBlank) != cp932::npos) {
      AddFault(Fault::Kind::kBlank, open);
    } else {
      AddPlain(bar != cp932::npos ? bar : base);
      runs.push_back({baseText, reading, bar != cp932::npos ? bar : base, end});
      done_ = end;
    }
    return end;
  }

  // A "《" inside the reading opened at open: the marks up to the "》" that closes the
  // outer one (or the last of the line) stay as written. With no "》" at all on the line,
  // the outer mark is merely unclosed.
  std::size_t Nested(std::size_t open, std::size_t inner) {
    int depth = 2;
    std::size_t end = inner + kOpen.size();
    bool closed = false;
    for (std::size_t mark = NextMark(end); depth > 0 && (At(mark, kOpen) || At(mark, kClose));
         mark = NextMark(end)) {
      closed = closed || At(mark, kClose);
      depth += At(mark, kOpen) ? 1 : -1;
      end = mark + kClose.size();
    }
    AddFault(closed ? Fault::Kind::kNested : Fault::Kind::kUnclosed, open);
    if (!closed) noClose_ = inner;
    return closed ? end : cp932::npos;
  }

  // The first "《" or "》" at or after from on its line, else the line's end. from is a
  // character boundary.
  std::size_t NextMark(std::size_t from) {
    if (markFrom_ <= from && from <= mark_) return mark_;
    std::size_t i = from;
    while (i < text_.size() && !IsLineEnd(text_[i]) && !At(i, kOpen) && !At(i, kClose)) {
      i += Width(i);
    }
    markFrom_ = from;
    mark_ = i;
    return i;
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
  std::size_t Width(std::size_t i) const { return cp932::CharSize(text_, i); }

  std::string_view text_;
  std::size_t done_ = 0;                 // the bytes before it are in runs
  std::vector<std::size_t> starts_;      // character starts of this line, since the last reading
  std::size_t markFrom_ = 1, mark_ = 0;  // NextMark(f) is mark_ for f in [markFrom_, mark_]
  std::size_t noClose_ = cp932::npos;    // no "》" from here to the line's end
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
