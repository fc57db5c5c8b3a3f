/*
 * Checks the pieces around speech that need no sound to be played: which part of an engine is
 * absent, its argument list, the choice of a voice, and the naming, trimming and length of cached
 * sounds. The file checks run on tiny files made by Touch in a temporary folder, while the WAV
 * checks build their bytes in memory with Le and Wav.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "folder_snapshot.h"
#include "media/speech_cache.h"
#include "media/speech_engine.h"
#include "media/wav_length.h"

namespace fs = std::filesystem;

namespace {

// The parent folders come first because an ofstream does not create them. The file gets one byte
// and no execute permission, so a plain file counts as a present program below.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

TEST(SpeechEngineTest, TheFirstPartMissingIsTold) {
  TemporaryFolder folder;
  const fs::path program = folder.path() / "bin/open_jtalk";
  const fs::path dictionary = folder.path() / "dic";
  const fs::path voice = folder.path() / "v.htsvoice";
  Touch(program);
  Touch(dictionary / "sys.dic");
  Touch(voice);
  // Each row after the first spoils one part. An empty path counts as missing like a wrong one,
  // and folder.path() fails as a dictionary because sys.dic lies a level deeper, in dic.
  const struct {
    SpeechEngine engine;
    SpeechLack lack;
  } cases[] = {
      {{program, dictionary, voice}, SpeechLack::kNone},
      {{{}, dictionary, voice}, SpeechLack::kProgram},
      {{folder.path() / "none", dictionary, voice}, SpeechLack::kProgram},
      {{program, folder.path(), voice}, SpeechLack::kDictionary},
      {{program, dictionary, {}}, SpeechLack::kVoice},
      {{program, dictionary, folder.path() / "none.htsvoice"}, SpeechLack::kVoice},
      {{program, dictionary, folder.path()}, SpeechLack::kVoice},  // a folder is no voice
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MissingPart(c.engine), c.lack) << c.engine.program << " " << c.engine.voice;
  }
}

TEST(SpeechEngineTest, ArgumentsAreAListWithTheTextLast) {
  // The spaces and the semicolon must come through unquoted, each path staying one element of the
  // list.
  const SpeechEngine engine{"/usr/bin/open_jtalk", "/dic dir", "/v; rm -rf.htsvoice"};
  EXPECT_EQ(EngineArguments(engine, "/in put.txt", "/out.wav"),
            (std::vector<std::string>{"-x", "/dic dir", "-m", "/v; rm -rf.htsvoice", "-ow",
                                      "/out.wav", "/in put.txt"}));
}

// Files are added from the least preferred to the most, since a better one would hide the rest. An
// earlier place beats a later one, and within a folder the name decides: mei_normal wins over
// a_other although it sorts after it.
TEST(SpeechEngineTest, VoicesAreFoundInTheirOrder) {
  TemporaryFolder folder;
  const fs::path setting = folder.path() / "mine.htsvoice";
  const fs::path debian = folder.path() / "debian";
  const fs::path data = folder.path() / "data";
  Touch(data / "a_other.htsvoice");
  Touch(data / "mei_normal.htsvoice");
  Touch(data / "README");
  EXPECT_EQ(FirstVoice({setting, debian, data}), data / "mei_normal.htsvoice");
  Touch(data / "nitech_jp_atr503_m001.htsvoice");
  EXPECT_EQ(FirstVoice({setting, debian, data}), data / "nitech_jp_atr503_m001.htsvoice");
  Touch(debian / "nitech_jp_atr503_m001.htsvoice");
  EXPECT_EQ(FirstVoice({setting, debian, data}), debian / "nitech_jp_atr503_m001.htsvoice");
  Touch(setting);
  EXPECT_EQ(FirstVoice({setting, debian, data}), setting);
  EXPECT_EQ(FirstVoice({folder.path() / "none"}), fs::path());
}

// In the last check, voice followed directly by text would give "cab" for both pairs, so plain
// joining is not enough to tell them apart.
TEST(SpeechCacheTest, NamedByTextAndVoice) {
  const std::string name = SpeechCacheName("text", "voice");
  EXPECT_EQ(name, SpeechCacheName("text", "voice"));
  EXPECT_EQ(name.size(), 32u + 4u);
  EXPECT_TRUE(name.ends_with(".wav"));
  EXPECT_NE(name, SpeechCacheName("text ", "voice"));
  EXPECT_NE(name, SpeechCacheName("text", "voice2"));
  // the boundary between voice and text counts
  EXPECT_NE(SpeechCacheName("ab", "c"), SpeechCacheName("b", "ca"));
}

TEST(SpeechCacheTest, TheLeastRecentlyUsedGoFirst) {
  // Each entry is name, size and time of use. The results fit a walk from newest to oldest that
  // keeps what still fits: with 100, new is kept (40), big would make 140 and goes, mid is kept
  // (80), old would make 120 and goes. With 180 the first three fill the bound exactly and stay.
  const std::vector<CachedSound> sounds = {
      {"old", 40, 1}, {"new", 40, 9}, {"mid", 40, 5}, {"big", 100, 7}};
  EXPECT_EQ(CacheEvictions(sounds, 1000), std::vector<std::string>{});
  EXPECT_EQ(CacheEvictions(sounds, 180), std::vector<std::string>{"old"});
  EXPECT_EQ(CacheEvictions(sounds, 100), (std::vector<std::string>{"big", "old"}));
  EXPECT_EQ(CacheEvictions(sounds, 0), (std::vector<std::string>{"new", "big", "mid", "old"}));
}

// Lowest byte first: Le(0x0102, 2) gives 02 01. Higher bytes that do not fit are dropped.
std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// The data chunk's size field takes claimed while dataBytes zero bytes follow, so a header can
// promise more than the file holds.
std::string Wav(std::uint32_t rate, std::uint32_t dataBytes, std::uint32_t claimed) {
  return "RIFF" + Le(36 + dataBytes, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) +
         Le(rate, 4) + Le(rate * 2, 4) + Le(2, 2) + Le(16, 2) + "data" + Le(claimed, 4) +
         std::string(dataBytes, '\0');
}

TEST(WavLengthTest, FromTheFormatAndTheData) {
  // Mono 16-bit takes two bytes a sample: 96000 / (48000 * 2) is one second.
  EXPECT_EQ(WavMilliseconds(Wav(48000, 96000, 96000)), 1000);
  EXPECT_EQ(WavMilliseconds(Wav(48000, 9600, 9600)), 100);
  EXPECT_EQ(WavMilliseconds(Wav(48000, 0, 0)), std::nullopt);      // no samples
  EXPECT_EQ(WavMilliseconds(Wav(48000, 100, 200)), std::nullopt);  // claims more
  EXPECT_EQ(WavMilliseconds(Wav(0, 100, 100)), std::nullopt);      // no rate
  EXPECT_EQ(WavMilliseconds("RIFF"), std::nullopt);
  EXPECT_EQ(WavMilliseconds(""), std::nullopt);
}

}  // namespace
