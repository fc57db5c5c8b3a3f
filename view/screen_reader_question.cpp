/*
 * Turns a question's marked-up text into one line by walking its ruby runs: each base goes through
 * AppendSaid, and a run with ruby then gets its reading in parentheses.
 */
#include "view/screen_reader_question.h"

#include "text/cp932.h"
#include "text/ruby.h"

namespace {

constexpr std::string_view kBlankStart = " __";
constexpr std::string_view kBlankWord = "\x8b\xf3\x97\x93";  // 空欄
constexpr std::string_view kOpen = "\x81\x69";               // （
constexpr std::string_view kClose = "\x81\x6a";              // ）

// Plain text or a base: a blank's underscores as the word, a line end as a space.
void AppendSaid(std::string_view text, std::string& said) {
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kBlankStart)) {
      said += ' ';
      said += kBlankWord;
      // Steps over the space, then the whole run of underscores, so " __" and " ____" each give
      // the word once.
      for (++i; i < text.size() && text[i] == '_';) ++i;
    } else if (rest.starts_with("\r\n")) {
      said += ' ';
      i += 2;
    } else {
      // A two-byte character is copied whole, so its second byte is not examined on its own.
      const std::size_t size = cp932::CharSize(text, i);
      said.append(rest.substr(0, size));
      i += size;
    }
  }
}

}  // namespace

std::string ScreenReaderQuestion(std::string_view text) {
  std::string said;
  for (const ruby::Run& run : ruby::Split(text)) {
    AppendSaid(run.base, said);
    if (!run.IsRuby()) continue;
    said += kOpen;
    said += run.reading;
    said += kClose;
  }
  return said;
}
