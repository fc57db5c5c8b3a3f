#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/reading_dictionary.h"

// What the speech engine is given for a question, CP932 bytes on one line: the engine
// reads no further than a line's end. With guesses, the dictionary's readings are said
// where the text gives none, as the form shows them.

// The question text as it stands on the form: each reading the file gives in place of its
// base, each unfilled blank as the word 空欄 between pauses, each filled blank as what
// fills it (a wrong choice without its brackets), the lines joined by pauses.
std::string SpokenQuestion(std::string_view text, const ReadingDictionary* guesses = nullptr);

// The choices in order, each after its number: "1、東京。2、大阪。".
std::string SpokenChoices(const std::vector<std::string>& captions,
                          const ReadingDictionary* guesses = nullptr);
