/*
 * Finds the parts a speech synthesis process needs and builds its command line. FirstVoice picks a
 * voice from files and folders, and MissingPart names the first part that is absent, so an empty
 * path from the one is reported as a lacking voice by the other. The file system is asked afresh
 * on each call; nothing is remembered.
 */
#include "media/speech_engine.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Order matters: the index in this array is the voice's rank.
constexpr const char* kPreferredVoices[] = {"nitech_jp_atr503_m001.htsvoice",
                                            "mei_normal.htsvoice"};

bool IsReadableFile(const fs::path& path) {
  // Opening the file shows whether this process may read it, which its type alone does not.
  std::error_code error;
  return fs::is_regular_file(path, error) && std::ifstream(path).good();
}

// The voices of a folder, preferred ones first, then the others by name.
std::vector<fs::path> VoicesIn(const fs::path& folder) {
  std::vector<fs::path> voices;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".htsvoice") voices.push_back(entry.path());
  }
  auto rank = [](const fs::path& voice) {
    const auto* preferred = std::find(std::begin(kPreferredVoices), std::end(kPreferredVoices),
                                      voice.filename().string());
    // A name not in the list ranks 2, the array's length, and so sorts after both preferred ones.
    return preferred - std::begin(kPreferredVoices);
  };
  std::sort(voices.begin(), voices.end(), [&](const fs::path& a, const fs::path& b) {
    return std::pair(rank(a), a.filename()) < std::pair(rank(b), b.filename());
  });
  return voices;
}

}  // namespace

SpeechLack MissingPart(const SpeechEngine& engine) {
  std::error_code error;
  if (engine.program.empty() || !fs::is_regular_file(engine.program, error)) {
    return SpeechLack::kProgram;
  }
  // An empty path is tested first, as joining it with sys.dic would look in the working directory.
  if (engine.dictionary.empty() || !fs::exists(engine.dictionary / "sys.dic", error)) {
    return SpeechLack::kDictionary;
  }
  if (engine.voice.empty() || !IsReadableFile(engine.voice)) return SpeechLack::kVoice;
  return SpeechLack::kNone;
}

std::vector<std::string> EngineArguments(const SpeechEngine& engine, const fs::path& input,
                                         const fs::path& output) {
  // Each path is an element of its own, so spaces in it need no quoting.
  return {"-x",          engine.dictionary.string(),
          "-m",          engine.voice.string(),
          "-ow",         output.string(),
          input.string()};
}

fs::path FirstVoice(const std::vector<fs::path>& candidates) {
  std::error_code error;
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate, error)) {
      // A folder without a readable voice does not end the search; the next candidate is tried.
      for (const fs::path& voice : VoicesIn(candidate)) {
        if (IsReadableFile(voice)) return voice;
      }
    } else if (IsReadableFile(candidate)) {
      return candidate;
    }
  }
  return {};
}
