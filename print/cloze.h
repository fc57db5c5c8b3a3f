#pragma once

#include <string>
#include <string_view>

#include "print/exported_question.h"

// A blank in the cloze syntax of Moodle's embedded answers: {1:MCS:=right~wrong~...}, a
// menu of its choices, shuffled or in file order.
std::string ClozeBlank(const ExportedBlank& blank, bool shuffled);

// An answer with the characters that the syntax reads (} # ~ / " \) escaped.
std::string ClozeAnswer(std::string_view html);
