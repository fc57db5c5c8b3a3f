#pragma once

#include <string_view>
#include <vector>

// The lines of a set's question texts, as readings may stand in them: after the three lines
// of the head, each question's lines up to its choices line; comments, choices and answer
// lines are none of them.
struct QuestionTextLine {
  int number = 0;         // counted from 1
  std::string_view text;  // without its line end
};

std::vector<QuestionTextLine> QuestionTextLines(std::string_view cp932);
