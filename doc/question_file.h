#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "doc/file_bytes.h"
#include "text/utf8_text.h"

// A question file as the loader reads it: its bytes in CP932, whether it was saved in CP932
// or in UTF-8, so that everything after the reading sees the same bytes either way.
struct QuestionFile : FileBytes {
  utf8::Encoding encoding = utf8::Encoding::kCp932;
  // What kept a UTF-8 file from being turned into CP932 (at most maxFaults characters):
  // such a file cannot be read.
  std::vector<utf8::Fault> faults;
};

QuestionFile ReadQuestionFile(const std::filesystem::path& path, std::size_t maxFaults);

// The same for bytes in hand.
QuestionFile QuestionFileOf(std::string bytes, std::size_t maxFaults);
