/*
 * Hashes the three parts in turn, each Fold continuing from the last one's value, so their order
 * counts.
 */
#include "history/question_identity.h"

#include "doc/rendo_doc.h"

namespace {

constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t Fold(std::uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= kPrime;
  }
  // Folding in a zero byte leaves only the multiplication to do, which marks where "ab", ""
  // differs from "a", "b".
  return (hash ^ 0) * kPrime;  // the NUL that ends each part
}

}  // namespace

std::uint64_t QuestionIdentity(std::string_view text, std::string_view choices,
                               std::string_view answers) {
  return Fold(Fold(Fold(kOffsetBasis, text), choices), answers);
}

std::uint64_t QuestionIdentity(const CRendoDoc& document, int i) {
  return QuestionIdentity(document.m_strQuestion[i], document.m_strChoices[i],
                          document.m_strAnswers[i]);
}
