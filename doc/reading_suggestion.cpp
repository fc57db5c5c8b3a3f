#include "doc/reading_suggestion.h"

#include <vector>

#include "text/cp932.h"
#include "text/cp932_text.h"
#include "text/reading_marks.h"

namespace {

constexpr std::string_view kEndMarker = "<<## End ##>>";

// A mark to write after character `at` of the file, counted in characters, which are the
// same in both encodings.
struct Insert {
  std::size_t at;
  std::string text;  // CP932
};

// The lines of the question texts: after the three lines of the head, up to each choices
// line; the line after a choices line is its answer line.
bool IsQuestionText(std::string_view line, int number, bool& answerNext) {
  if (number <= 3 || line.starts_with(kEndMarker)) return false;
  if (answerNext) {
    answerNext = line.starts_with("/");
    return false;
  }
  if (line.starts_with("/")) return false;
  if (line.starts_with("#")) {
    answerNext = true;
    return false;
  }
  return true;
}

std::size_t CharactersIn(std::string_view cp932) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cp932.size(); i += cp932::CharSize(cp932, i)) ++count;
  return count;
}

std::vector<Insert> Inserts(std::string_view cp932, const ReadingDictionary& dictionary) {
  std::vector<Insert> inserts;
  bool answerNext = false;
  int number = 0;
  std::size_t characters = 0;  // before the line
  for (std::size_t start = 0; start < cp932.size();) {
    std::size_t end = cp932.find('\n', start);
    end = end == std::string_view::npos ? cp932.size() : end + 1;
    std::string_view line = cp932.substr(start, end - start);
    ++number;
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (IsQuestionText(text, number, answerNext)) {
      std::size_t done = 0, count = characters;
      for (ReadingMark& mark : ReadingMarks(text, GuessReadings(text, dictionary))) {
        count += CharactersIn(text.substr(done, mark.at - done));
        inserts.push_back({count, std::move(mark.text)});
        done = mark.at;
      }
    }
    characters += CharactersIn(line);
    start = end;
  }
  return inserts;
}

std::size_t Utf8Size(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::string SuggestReadings(std::string_view original, std::string_view cp932,
                            utf8::Encoding encoding, const ReadingDictionary& dictionary) {
  const std::vector<Insert> inserts = Inserts(cp932, dictionary);
  const bool utf8 = encoding != utf8::Encoding::kCp932;
  std::size_t i = encoding == utf8::Encoding::kUtf8WithMark ? 3 : 0;
  std::string out(original.substr(0, i));
  std::size_t character = 0;
  for (const Insert& insert : inserts) {
    for (; character < insert.at && i < original.size(); ++character) {
      const std::size_t size =
          utf8 ? Utf8Size(static_cast<unsigned char>(original[i])) : cp932::CharSize(original, i);
      out += original.substr(i, size);
      i += size;
    }
    out += utf8 ? cp932::ToUtf8(Cp932(insert.text)) : insert.text;
  }
  out += original.substr(std::min(i, original.size()));
  return out;
}
