#include "text/cp932.h"

namespace cp932 {
namespace {

// Whether candidate starts a character, knowing that boundary (<= candidate) does.
// Every byte that is not a lead byte ends a character, so only the run of lead-range
// bytes right before the candidate decides: they pair up as lead and trail.
// A line end is never a trail byte: a lead byte before it stands alone.
bool StartsCharacter(std::string_view text, std::size_t boundary, std::size_t candidate) {
  if (text[candidate] == '\r' || text[candidate] == '\n') return true;
  std::size_t leads = 0;
  for (std::size_t i = candidate; i > boundary && IsLeadByte(text[i - 1]); --i) ++leads;
  return leads % 2 == 0;
}

}  // namespace

std::size_t Find(std::string_view text, std::string_view needle, std::size_t start) {
  if (needle.empty() || start > text.size() || needle.size() > text.size() - start) return npos;
  std::size_t boundary = start;
  std::size_t pos = start;
  for (;;) {
    const std::size_t candidate = text.find(needle, pos);
    if (candidate == npos) return npos;
    if (StartsCharacter(text, boundary, candidate)) return candidate;
    // The candidate is a trail byte, and the byte after a trail byte starts a character.
    boundary = pos = candidate + 1;
  }
}

std::string_view Prefix(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + CharSize(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace cp932
