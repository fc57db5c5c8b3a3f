#include "text/cp932.h"

#include <cstring>

namespace cp932 {
namespace {

// Whether candidate starts a character, knowing that boundary (<= candidate) does.
// Every byte that is not a lead byte ends a character, so only the run of lead-range
// bytes right before the candidate decides: they pair up as lead and trail.
bool StartsCharacter(std::string_view text, std::size_t boundary, std::size_t candidate) {
  std::size_t leads = 0;
  for (std::size_t i = candidate; i > boundary && IsLeadByte(text[i - 1]); --i) ++leads;
  return leads % 2 == 0;
}

}  // namespace

std::size_t Find(std::string_view text, std::string_view needle, std::size_t start) {
  if (needle.empty() || start > text.size() || needle.size() > text.size() - start) return npos;
  const std::size_t last = text.size() - needle.size();
  std::size_t boundary = start;
  std::size_t pos = start;
  while (pos <= last) {
    const void* hit = std::memchr(text.data() + pos, needle[0], last - pos + 1);
    if (hit == nullptr) return npos;
    const std::size_t candidate = static_cast<const char*>(hit) - text.data();
    const bool starts = StartsCharacter(text, boundary, candidate);
    if (starts && text.compare(candidate, needle.size(), needle) == 0) return candidate;
    // The byte after a trail byte or a single-byte character starts the next character.
    boundary = candidate + ((starts && IsLeadByte(text[candidate])) ? 2 : 1);
    pos = candidate + 1;
    if (boundary > pos) pos = boundary;
  }
  return npos;
}

}  // namespace cp932
