#pragma once

#include <optional>
#include <vector>

#include "print/exported_question.h"
#include "print/moodle_xml.h"

// Why GIFT cannot hold a question: one blank a question, in shuffled order, with no files.
std::optional<LeftOut> GiftLeftOut(const ExportedQuestion& question);

// The sets as GIFT: a category line for each set, then a missing-word question for each
// question that GIFT can hold, and a comment line for each other.
Export Gift(const std::vector<ExportedSet>& sets, const OmissionText& describe);
