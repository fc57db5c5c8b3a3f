/*
 * Writes a multiple-choice blank in Moodle's cloze syntax, escaping each choice so that its
 * characters do not end or split the blank.
 */
#include "print/cloze.h"

#include <string_view>

std::string ClozeAnswer(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  for (const char c : html) {
    if (std::string_view("}#~/\"\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string ClozeBlank(const ExportedBlank& blank, bool shuffled) {
  std::string out = shuffled ? "{1:MCS:" : "{1:MC:";
  for (std::size_t i = 0; i < blank.choices.size(); ++i) {
    if (i > 0) out += '~';
    // With right at 1, choices a and b become {1:MC:a~=b}.
    if (i == blank.right) out += '=';
    out += ClozeAnswer(blank.choices[i]);
  }
  out += '}';
  return out;
}
