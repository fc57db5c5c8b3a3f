/*
 * Splits a choices line into its mode and choices, and an answer line into numbers, both stopping
 * early at an empty field and leaving the remainder in the last piece.
 */
#include "view/question_lines.h"

#include "text/ascii_number.h"
#include "text/cp932.h"

ChoicesLine SplitChoicesLine(std::string_view line) {
  ChoicesLine result;
  std::string_view rest = line.empty() ? line : line.substr(1);
  if (!rest.empty() && rest[0] == '$') {
    result.mode = ChoiceMode::kFixed;
    rest.remove_prefix(1);
  } else if (!rest.empty() && rest[0] == '#') {
    result.mode = ChoiceMode::kListening;
    rest.remove_prefix(1);
  }

  int p = 1;
  // For #$a#b the mode is kFixed and the pieces are a and b. The limit on p leaves further # marks
  // inside the last piece.
  for (std::size_t hash = cp932::Find(rest, "#");
       hash != cp932::npos && hash > 0 && p < kChoiceButtons; hash = cp932::Find(rest, "#")) {
    result.choice[p++] = rest.substr(0, hash);
    rest.remove_prefix(hash + 1);
  }
  result.choice[p] = rest;
  result.pieces = p;

  result.count = p;
  if (result.mode == ChoiceMode::kListening && result.choice[p].size() == kGridSpecLength) {
    result.count = p - 1;
    result.gridSpec = result.choice[p];
  }
  return result;
}

int ReadAnswerLine(std::string_view line, int (&key)[kBlankTableSize]) {
  int m = 1;
  for (std::size_t comma = cp932::Find(line, ",");
       comma != cp932::npos && comma > 0 && m < kMaxAnswers; comma = cp932::Find(line, ",")) {
    key[m++] = ReadNumber(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  // Runs for an empty line too, so the count is at least 1.
  key[m] = ReadNumber(line);
  return m;
}
