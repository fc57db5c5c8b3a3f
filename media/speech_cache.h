#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Spoken sentences kept as sound files, named by what made them, so that a second press
// plays at once.

// The file name of the sound of text (the engine's own input, readings already in it)
// in voice (the voice file's name, size and time, so that a changed voice makes anew).
std::string SpeechCacheName(std::string_view text, std::string_view voice);

struct CachedSound {
  std::string name;
  std::uint64_t bytes = 0;
  std::int64_t lastUsed = 0;  // any clock; larger is later
};

// The files to delete so that the rest hold at most maxBytes: the least recently used first.
std::vector<std::string> CacheEvictions(std::vector<CachedSound> sounds, std::uint64_t maxBytes);
