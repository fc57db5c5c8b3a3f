#include "text/reading_guess.h"

#include <algorithm>

#include "text/counted_reading.h"
#include "text/cp932.h"
#include "text/cp932_text.h"
#include "text/ruby.h"
#include "text/textbook_readings.h"

namespace {

constexpr std::size_t kLongestNumber = 16;  // characters: 九千九百九十九万九千九百九十九

// One character of a line as analysed: where it is in the text, its UTF-8, and whether a
// reading of the text already stands over it.
struct Character {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t utf8 = 0;  // its offset in the line's UTF-8
  bool kanji = false;
  bool covered = false;
};

std::u32string Decoded(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = size == 1 ? lead : lead & (0x7F >> size);
    for (int k = 1; k < size && i + k < utf8.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c >= 0x30A1 && c <= 0x30F6 ? c - 0x60 : c);  // katakana as hiragana
    i += size;
  }
  return out;
}

// Hiragana and ー: what a reading is made of. The dictionary gives some symbols themselves
// as their reading (々 for 々).
bool AllKana(std::u32string_view reading) {
  for (char32_t c : reading) {
    if (!((c >= 0x3041 && c <= 0x3096) || c == 0x30FC)) return false;
  }
  return true;
}

std::string Cp932Of(std::u32string_view text) {
  std::u16string units;
  for (char32_t c : text) units.push_back(static_cast<char16_t>(c));
  return cp932::FromUtf16(units);
}

// One line (no line end) of a text, with what it is made of.
class Line {
 public:
  Line(std::vector<Character> characters, std::string utf8)
      : characters_(std::move(characters)), utf8_(std::move(utf8)) {}

  void Guess(const ReadingDictionary& dictionary, std::vector<GuessedReading>& out) const {
    const std::vector<DictionaryWord> words = dictionary.Words(utf8_);
    std::vector<std::size_t> starts;  // the first character of each word, and the end
    std::vector<std::string_view> readings;
    for (const DictionaryWord& word : words) {
      const std::size_t first = CharacterAt(word.begin);
      const std::size_t last = CharacterAt(word.end);
      if (first == last || (!starts.empty() && first < starts.back())) continue;
      if (!starts.empty() && starts.back() != first) {
        starts.push_back(first);  // what lies between is no word
        readings.emplace_back();
      }
      if (starts.empty()) starts.push_back(first);
      starts.push_back(last);
      readings.push_back(word.reading);
    }
    for (std::size_t w = 0; w + 1 < starts.size();) {
      std::size_t next = w + 1;
      std::u32string reading = Decoded(readings[w]);
      if (std::u32string counted = Counted(starts, w, next); !counted.empty()) {
        reading = std::move(counted);
      } else if (const TextbookReading* textbook = Textbook(starts, w, next)) {
        reading = Decoded(textbook->reading);
      }
      Place(starts[w], starts[next], reading, out);
      w = next;
    }
  }

 private:
  // The character that begins at a UTF-8 offset, or the one it falls in.
  std::size_t CharacterAt(std::size_t offset) const {
    std::size_t low = 0, high = characters_.size();
    while (low < high) {
      const std::size_t mid = (low + high) / 2;
      if (characters_[mid].utf8 < offset)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }

  std::string_view Utf8(std::size_t from, std::size_t to) const {
    const std::size_t begin = characters_[from].utf8;
    const std::size_t end = to < characters_.size() ? characters_[to].utf8 : utf8_.size();
    return std::string_view(utf8_).substr(begin, end - begin);
  }

  std::u32string Word(const std::vector<std::size_t>& starts, std::size_t w) const {
    return Decoded(Utf8(starts[w], starts[w + 1]));
  }

  // A number from word w on, read with the counter of the next word or two after it, or
  // alone when it was split into several words; next is then the word after it.
  std::u32string Counted(const std::vector<std::size_t>& starts, std::size_t w,
                         std::size_t& next) const {
    std::u32string number;
    std::size_t end = w;
    for (; end + 1 < starts.size(); ++end) {
      const std::u32string word = Word(starts, end);
      const bool numerals = std::all_of(word.begin(), word.end(), IsNumeral);
      if (!(numerals || (end == w && word == U"何"))) break;
      number += word;
      // A longer run is no number read aloud; a cap keeps a line of numerals from being
      // scanned again from each of its words.
      if (number.size() > kLongestNumber) return {};
      if (!numerals) {
        ++end;
        break;
      }
    }
    if (end == w) return {};
    const bool afterMonth = starts[w] > 0 && Decoded(Utf8(starts[w] - 1, starts[w])) == U"月";
    for (std::size_t words = 2; words >= 1; --words) {
      if (end + words >= starts.size()) continue;
      std::u32string counter;
      for (std::size_t k = end; k < end + words; ++k) counter += Word(starts, k);
      std::u32string reading = CountedReading(number, counter, afterMonth);
      if (!reading.empty()) {
        next = end + words;
        return reading;
      }
    }
    std::u32string reading = end - w >= 2 ? NumberReading(number) : std::u32string();
    if (!reading.empty()) next = end;
    return reading;
  }

  // The textbook reading of the words from w on, if one ends on a word's end; next is then
  // the word after it.
  const TextbookReading* Textbook(const std::vector<std::size_t>& starts, std::size_t w,
                                  std::size_t& next) const {
    for (const TextbookReading& entry : TextbookReadings()) {
      for (std::size_t end = w + 1; end < starts.size(); ++end) {
        const std::string_view word = Utf8(starts[w], starts[end]);
        if (word.size() > entry.word.size()) break;
        if (word != entry.word || !Follows(starts[end], entry.followers)) continue;
        next = end;
        return &entry;
      }
    }
    return nullptr;
  }

  bool Follows(std::size_t at, std::string_view followers) const {
    if (followers.empty()) return true;
    const std::string_view rest = Utf8(at, characters_.size());
    while (!followers.empty()) {
      const std::size_t bar = followers.find('|');
      if (rest.starts_with(followers.substr(0, bar))) return true;
      if (bar == std::string_view::npos) break;
      followers.remove_prefix(bar + 1);
    }
    return false;
  }

  // Gives the kanji runs of characters [from, to) their parts of reading, the kana between
  // them matched against it; nothing when they do not match.
  void Place(std::size_t from, std::size_t to, std::u32string_view reading,
             std::vector<GuessedReading>& out) const {
    struct Part {
      std::size_t from, to;
      std::u32string kana;  // empty for a run of kanji
    };
    std::vector<Part> parts;
    bool anyKanji = false;
    for (std::size_t c = from; c < to; ++c) {
      const bool kanji = characters_[c].kanji;
      anyKanji |= kanji;
      if (parts.empty() || parts.back().kana.empty() != kanji) {
        parts.push_back({c, c + 1, {}});
      } else {
        parts.back().to = c + 1;
      }
      if (!kanji) parts.back().kana += Decoded(Utf8(c, c + 1));
    }
    if (!anyKanji || reading.empty() || !AllKana(reading)) return;
    std::vector<std::size_t> split(parts.size() + 1, 0);
    if (!Match(parts, 0, reading, 0, split)) return;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      if (!parts[p].kana.empty() || Covered(parts[p].from, parts[p].to)) continue;
      out.push_back({characters_[parts[p].from].begin, characters_[parts[p].to - 1].end,
                     Cp932Of(reading.substr(split[p], split[p + 1] - split[p]))});
    }
  }

  template <typename Parts>
  static bool Match(const Parts& parts, std::size_t p, std::u32string_view reading, std::size_t at,
                    std::vector<std::size_t>& split) {
    split[p] = at;
    if (p == parts.size()) return at == reading.size();
    if (!parts[p].kana.empty()) {
      return reading.substr(at).starts_with(parts[p].kana) &&
             Match(parts, p + 1, reading, at + parts[p].kana.size(), split);
    }
    if (p + 1 == parts.size())
      return at < reading.size() && Match(parts, p + 1, reading, reading.size(), split);
    for (std::size_t end = at + 1; end < reading.size(); ++end) {
      if (Match(parts, p + 1, reading, end, split)) return true;
    }
    return false;
  }

  bool Covered(std::size_t from, std::size_t to) const {
    for (std::size_t c = from; c < to; ++c)
      if (characters_[c].covered) return true;
    return false;
  }

  std::vector<Character> characters_;
  std::string utf8_;
};

// The lines of a text as the dictionary reads them: plain text and the bases of its
// readings, the bases marked as covered.
std::vector<Line> LinesOf(std::string_view text, GivenReadings given) {
  std::vector<Line> lines;
  std::vector<Character> characters;
  std::string utf8;
  auto endLine = [&] {
    if (!characters.empty()) lines.emplace_back(std::move(characters), std::move(utf8));
    characters.clear();
    utf8.clear();
  };
  for (const ruby::Run& run : ruby::Split(text)) {
    const std::string_view base = run.base;
    const std::size_t offset = static_cast<std::size_t>(base.data() - text.data());
    for (std::size_t i = 0; i < base.size();) {
      const std::size_t size = cp932::CharSize(base, i);
      if (base[i] == '\r' || base[i] == '\n') {
        endLine();
      } else {
        const auto lead = static_cast<unsigned char>(base[i]);
        const bool kanji =
            size == 2 && ruby::IsKanji(lead, static_cast<unsigned char>(base[i + 1]));
        characters.push_back({offset + i, offset + i + size, utf8.size(), kanji,
                              run.IsRuby() && given == GivenReadings::kKept});
        utf8 += cp932::ToUtf8(Cp932(base.substr(i, size)));
      }
      i += size;
    }
  }
  endLine();
  return lines;
}

}  // namespace

std::vector<GuessedReading> GuessReadings(std::string_view text,
                                          const ReadingDictionary& dictionary,
                                          GivenReadings given) {
  std::vector<GuessedReading> out;
  for (const Line& line : LinesOf(text, given)) line.Guess(dictionary, out);
  return out;
}
