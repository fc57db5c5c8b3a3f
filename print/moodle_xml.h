#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/exported_question.h"

// The text of a comment that tells, in the file, of a question left out; UTF-8.
using OmissionText = std::function<std::string(const Omission&)>;

// A set's category in the question bank: the path under the course's top, its "/" doubled.
std::string CategoryPath(const std::string& title);

// The sets as one quiz of Moodle XML: a category for each set, then a cloze question for
// each question, its picture and sound inside it; a listening question's variants as
// multiple-choice questions in a category of its own under the set's, or where a picture
// grid shows the choices, as drag-and-drop-markers questions with the right cell the zone.
Export MoodleXml(const std::vector<ExportedSet>& sets, const OmissionText& describe);
