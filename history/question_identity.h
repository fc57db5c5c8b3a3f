#pragma once

#include <cstdint>
#include <string_view>

class CRendoDoc;

// What names a question in the learner's history: FNV-1a 64 over its text, choices line
// and answer line (each ended by a NUL byte, so that no two splits of the same bytes
// meet). The same question keeps its history in a moved, renamed or copied file, and a
// changed one starts afresh. FNV-1a is a few lines that give the same value on every
// machine and fit SQLite's 64-bit integer key; among a learner's questions (even a
// million) the chance of two sharing a value is below 1 in 30 million.
std::uint64_t QuestionIdentity(std::string_view text, std::string_view choices,
                               std::string_view answers);

// Identity of question i (1..m_nCount) of the document.
std::uint64_t QuestionIdentity(const CRendoDoc& document, int i);
