/*
 * Turns a media name into an ordered list of file names and picks the first that opens, so the
 * order of the list is the order of preference.
 */
#include "view/media_lookup.h"

#include <cctype>
#include <span>

namespace {

std::string UpperCase(std::string text) {
  // toupper is defined only for unsigned char values and EOF, hence the inner cast.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<std::string> MediaCandidates(const std::string& name) {
  std::vector<std::string> candidates{name};
  std::span<const char* const> fallbacks;
  if (IsBmpName(name)) fallbacks = kPictureFallbacks;
  if (IsWavName(name)) fallbacks = kSoundFallbacks;
  // Drops an extension of four characters: "a_01.bmp" gives "a_01", then "a_01.png", "a_01.PNG"
  // and so on.
  const std::string stem = name.substr(0, name.size() - 4);
  for (const char* extension : fallbacks) {
    candidates.push_back(stem + extension);
    candidates.push_back(stem + UpperCase(extension));
  }
  return candidates;
}

std::optional<std::string> FindMediaFile(MediaFiles& files, const std::string& name) {
  for (const std::string& candidate : MediaCandidates(name)) {
    if (files.CanOpen(candidate)) return candidate;
  }
  return std::nullopt;
}
