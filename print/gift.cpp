/*
 * Turns question sets into GIFT text. Gift asks GiftLeftOut about each question first: a question
 * that passes goes to Question, which relies on that check, and any other becomes a comment line
 * plus an entry in the result's omitted list.
 */
#include "print/gift.h"

#include <cstdio>
#include <string_view>

namespace {

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // The backslash is in the set too, so that one in the text is not read as an escape: a=b\c
    // becomes a\=b\\c.
    if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// A comment runs to the end of its line.
std::string CommentLine(std::string_view text) {
  std::string line = "// ";
  // A line break left in would end the comment and let the rest be read as a question.
  for (const char c : text) line += c == '\n' || c == '\r' ? ' ' : c;
  return line + "\n";
}

// Needs exactly one blank and the text on both sides of it. Choices am and is with right 0 come
// out as { =am ~is}.
std::string Question(const ExportedQuestion& question) {
  char name[16];
  std::snprintf(name, sizeof name, "%.2d", question.number);
  const ExportedBlank& blank = question.blanks.front();
  std::string line = "::" + std::string(name) + "::[html]<p>" + Escaped(question.text[0]) + "{";
  for (std::size_t i = 0; i < blank.choices.size(); ++i) {
    line += i == blank.right ? " =" : " ~";
    line += Escaped(blank.choices[i]);
  }
  return line + "}" + Escaped(question.text[1]) + "</p>\n\n";
}

}  // namespace

std::optional<LeftOut> GiftLeftOut(const ExportedQuestion& question) {
  if (question.leftOut) return question.leftOut;
  if (!question.variants.empty()) return LeftOut{LeftOut::Reason::kListening};
  if (question.blanks.size() != 1) {
    return LeftOut{LeftOut::Reason::kSeveralBlanks, static_cast<int>(question.blanks.size())};
  }
  if (question.picture || question.sound) return LeftOut{LeftOut::Reason::kFiles};
  if (!question.shuffled) return LeftOut{LeftOut::Reason::kFixedOrder};
  return std::nullopt;
}

Export Gift(const std::vector<ExportedSet>& sets, const OmissionText& describe) {
  Export result;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    result.bytes += "$CATEGORY: " + CategoryPath(sets[s].title) + "\n\n";
    for (const ExportedQuestion& question : sets[s].questions) {
      if (const std::optional<LeftOut> why = GiftLeftOut(question)) {
        const Omission omission{s, question.number, question.line, *why};
        result.bytes += CommentLine(describe(omission));
        result.omitted.push_back(omission);
        continue;
      }
      result.bytes += Question(question);
    }
  }
  return result;
}
