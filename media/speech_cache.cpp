#include "media/speech_cache.h"

#include <algorithm>
#include <cstdio>

namespace {

// FNV-1a from two starting points, 128 bits in all: a cache of a few thousand sentences
// is not to meet two of one name.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace

std::string SpeechCacheName(std::string_view text, std::string_view voice) {
  std::string key(voice);
  key += '\0';
  key += text;
  char name[64];
  std::snprintf(name, sizeof name, "%016llx%016llx.wav",
                static_cast<unsigned long long>(Fnv1a(key, 0xcbf29ce484222325ULL)),
                static_cast<unsigned long long>(Fnv1a(key, 0x84222325cbf29ce4ULL)));
  return name;
}

std::vector<std::string> CacheEvictions(std::vector<CachedSound> sounds, std::uint64_t maxBytes) {
  std::sort(sounds.begin(), sounds.end(),
            [](const CachedSound& a, const CachedSound& b) { return a.lastUsed > b.lastUsed; });
  std::vector<std::string> evicted;
  std::uint64_t kept = 0;
  for (const CachedSound& sound : sounds) {
    if (kept + sound.bytes <= maxBytes) {
      kept += sound.bytes;
    } else {
      evicted.push_back(sound.name);
    }
  }
  return evicted;
}
