#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media/media_files.h"

// Pictures and sounds in today's formats, tried only where the .bmp or .wav of a name is
// not there, in this order; each extension as written, then in upper case.
inline constexpr const char* kPictureFallbacks[] = {".png", ".jpg", ".jpeg", ".webp", ".gif"};
inline constexpr const char* kSoundFallbacks[] = {".ogg", ".opus", ".flac", ".mp3"};

// The names tried for a media name built as "..._NN.bmp" or "..._NN.wav", in order: the
// name itself, then its stem with each fallback. Another name is tried as it stands.
std::vector<std::string> MediaCandidates(const std::string& name);

// The first candidate that can be opened; nothing when none can.
std::optional<std::string> FindMediaFile(MediaFiles& files, const std::string& name);
