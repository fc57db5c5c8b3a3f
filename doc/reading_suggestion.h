#pragma once

#include <string>
#include <string_view>

#include "text/reading_dictionary.h"
#include "text/utf8_text.h"

// A question file with a reading written after every run of kanji in its question text that
// has none (text/reading_guess.h), in the file's own encoding and line ends; every other
// byte, and every reading the file gives, stays. Only question text lines change: the
// title, the media prefix, comments, choices and answers are left as they are.
// cp932 is the file as the loader reads it, original the file's own bytes.
std::string SuggestReadings(std::string_view original, std::string_view cp932,
                            utf8::Encoding encoding, const ReadingDictionary& dictionary);
