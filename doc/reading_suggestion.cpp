/*
 * Finds where marks belong in the CP932 bytes, as character counts, then copies the original
 * character by character, writing each mark when its count is reached. The copy never goes back,
 * so marks must come in file order.
 */
#include "doc/reading_suggestion.h"

#include <vector>

#include "doc/question_text_lines.h"
#include "text/cp932.h"
#include "text/cp932_text.h"
#include "text/reading_marks.h"

namespace {

// A mark to write after character `at` of the file, counted in characters, which are the
// same in both encodings.
struct Insert {
  std::size_t at;
  std::string text;  // CP932
};

std::size_t CharactersIn(std::string_view cp932) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cp932.size(); i += cp932::CharSize(cp932, i)) ++count;
  return count;
}

std::vector<Insert> Inserts(std::string_view cp932, const ReadingDictionary& dictionary) {
  std::vector<Insert> inserts;
  std::size_t counted = 0, characters = 0;  // characters in the first counted bytes
  for (const QuestionTextLine& line : QuestionTextLines(cp932)) {
    const std::size_t start = static_cast<std::size_t>(line.text.data() - cp932.data());
    // Only the bytes since the last place are counted, which keeps this one pass over the file; a
    // place before counted would wrap the unsigned length.
    characters += CharactersIn(cp932.substr(counted, start - counted));
    counted = start;
    for (ReadingMark& mark : ReadingMarks(line.text, GuessReadings(line.text, dictionary))) {
      characters += CharactersIn(cp932.substr(counted, start + mark.at - counted));
      counted = start + mark.at;
      inserts.push_back({characters, std::move(mark.text)});
    }
  }
  return inserts;
}

// Lead byte 0xE3 gives 3. The caller must stand on a character's first byte.
std::size_t Utf8Size(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::string SuggestReadings(std::string_view original, std::string_view cp932,
                            utf8::Encoding encoding, const ReadingDictionary& dictionary) {
  const std::vector<Insert> inserts = Inserts(cp932, dictionary);
  const bool utf8 = encoding != utf8::Encoding::kCp932;
  // The byte-order mark is copied up front and not counted as a character.
  std::size_t i = encoding == utf8::Encoding::kUtf8WithMark ? 3 : 0;
  std::string out(original.substr(0, i));
  std::size_t character = 0;
  for (const Insert& insert : inserts) {
    // With insert.at 5, characters 0 to 4 are copied before the mark.
    for (; character < insert.at && i < original.size(); ++character) {
      const std::size_t size =
          utf8 ? Utf8Size(static_cast<unsigned char>(original[i])) : cp932::CharSize(original, i);
      out += original.substr(i, size);
      i += size;
    }
    out += utf8 ? cp932::ToUtf8(Cp932(insert.text)) : insert.text;
  }
  // A character cut short at the end can carry i past the size, where substr would throw.
  out += original.substr(std::min(i, original.size()));
  return out;
}
