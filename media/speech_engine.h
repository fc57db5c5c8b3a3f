#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The speech engine run as a process: its program, its dictionary and a voice.
struct SpeechEngine {
  std::filesystem::path program;
  std::filesystem::path dictionary;
  std::filesystem::path voice;
};

// What is missing for speech, in the order it is looked for.
enum class SpeechLack { kNone, kProgram, kDictionary, kVoice };

// The first that is missing; a voice must be a readable regular file.
SpeechLack MissingPart(const SpeechEngine& engine);

// The engine's arguments, as a list: text read from input, the sound written to output.
std::vector<std::string> EngineArguments(const SpeechEngine& engine,
                                         const std::filesystem::path& input,
                                         const std::filesystem::path& output);

// The first voice file among candidates: a file is itself, a folder gives its voices in the
// order preferred (the male nitech voice, then Mei's normal one, then any other by name).
std::filesystem::path FirstVoice(const std::vector<std::filesystem::path>& candidates);
