#pragma once

#include <string>
#include <string_view>

#include "view/drill_state.h"
#include "view/form.h"

enum class ChoiceMode { kShuffled, kFixed, kListening };

// A choices line as the view reads it.
struct ChoicesLine {
  ChoiceMode mode = ChoiceMode::kShuffled;
  std::string choice[kChoiceButtons + 1];  // pieces 1..pieces; the rest empty
  int pieces = 0;
  int count = 0;         // the pieces that are choices
  std::string gridSpec;  // a listening question's ten-byte last piece, or empty
};

inline constexpr std::size_t kGridSpecLength = 10;

ChoicesLine SplitChoicesLine(std::string_view line);

// Fills key[1..] with the answer line's numbers and returns how many it holds (at most
// kMaxAnswers: a longer line has its further numbers ignored).
int ReadAnswerLine(std::string_view line, int (&key)[kBlankTableSize]);
