// The SDL device under SDL's disk driver, which writes what is played to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bmp_builder.h"
#include "folder_snapshot.h"
#include "media/decoded_sound.h"
#include "media/sdl_sound_device.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWavCorpus = fs::path(RENDO_CORPORA) / "wav";

// A mono 16-bit PCM WAV of a rising tone, and its samples.
std::string ToneSamples() {
  std::string samples;
  for (int i = 0; i < 2205; ++i) {
    PutLe(samples, static_cast<std::uint16_t>(1000 + 8000 * std::sin(i * i / 3000.0)), 2);
  }
  return samples;
}

std::string Wav(const std::string& samples) {
  std::string wav = "RIFF";
  PutLe(wav, 36 + samples.size(), 4);
  wav += "WAVEfmt ";
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);      // PCM
  PutLe(wav, 1, 2);      // mono
  PutLe(wav, 22050, 4);  // rate
  PutLe(wav, 44100, 4);  // bytes a second
  PutLe(wav, 2, 2);
  PutLe(wav, 16, 2);
  wav += "data";
  PutLe(wav, samples.size(), 4);
  return wav + samples;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    output = folder.path() / "played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  }

  // Waits until the device has taken every queued sample.
  void WaitUntilPlayed(const SdlSoundDevice& device) {
    for (int i = 0; i < 2000 && SDL_GetQueuedAudioSize(device.Device()) > 0; ++i) SDL_Delay(1);
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    WriteFile(folder.path() / name, bytes);
    return (folder.path() / name).string();
  }

  TemporaryFolder folder;
  fs::path output;
};

bool Contains(const std::string& haystack, const std::string& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
         haystack.end();
}

TEST_F(SoundTest, WhatIsPlayedIsTheFilesSamples) {
  const std::string samples = ToneSamples();
  SdlSoundDevice device;
  ASSERT_EQ(device.Open(Write("tone.wav", Wav(samples))), 0) << device.ErrorText(0);
  ASSERT_EQ(device.Play(), 0);
  WaitUntilPlayed(device);
  device.Close();
  EXPECT_TRUE(Contains(ReadFile(output), samples));
}

TEST_F(SoundTest, PlayingAgainStartsAfreshOnOneDevice) {
  const std::string samples = ToneSamples();
  const std::string path = Write("tone.wav", Wav(samples));
  SdlSoundDevice device;
  ASSERT_EQ(device.Open(path), 0);
  ASSERT_EQ(device.Play(), 0);
  const SDL_AudioDeviceID first = device.Device();
  device.Close();
  EXPECT_EQ(SDL_GetAudioDeviceStatus(first), SDL_AUDIO_STOPPED);  // closed: no such device
  ASSERT_EQ(device.Open(path), 0);
  ASSERT_EQ(device.Play(), 0);
  WaitUntilPlayed(device);
  device.Close();
  EXPECT_TRUE(Contains(ReadFile(output), samples));
}

TEST_F(SoundTest, RefusesAFileWhoseChunksClaimMoreThanItHolds) {
  std::string wav = Wav(ToneSamples());
  wav[40] = '\xff', wav[41] = '\xff', wav[42] = '\xff', wav[43] = '\x7f';  // data chunk size
  SdlSoundDevice device;
  EXPECT_NE(device.Open(Write("huge.wav", wav)), 0);
  EXPECT_NE(device.Open(Write("missing-dir/none.wav", "")), 0);
}

TEST_F(SoundTest, WithoutAnAudioDeviceNothingPlaysAndNothingFails) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSoundDevice device;
  EXPECT_NE(device.Open(Write("tone.wav", Wav(ToneSamples()))), 0);
  EXPECT_EQ(device.Close(), 0);
}

TEST_F(SoundTest, InvalidFilesPlayNothingAndValidFilesPlay) {
  if (!fs::exists(kWavCorpus)) GTEST_SKIP() << kWavCorpus << " is not here";
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // closing a disk device takes a third of a second
  SdlSoundDevice device;
  for (const auto& entry : fs::directory_iterator(kWavCorpus / "invalid")) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_NE(device.Open(entry.path().string()), 0) << entry.path();
  }
  for (const auto& entry : fs::directory_iterator(kWavCorpus / "valid")) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_EQ(device.Open(entry.path().string()), 0) << entry.path() << device.ErrorText(1);
    EXPECT_EQ(device.Play(), 0) << entry.path();
    device.Close();
  }
}

std::string Fixture(const std::string& name) {
  return ReadFile(fs::path(RENDO_FIXTURES) / "sound" / name);
}

std::string Bytes(const std::vector<float>& samples) {
  return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
}

// Ogg Vorbis, Opus, FLAC and MP3 are decoded whole and their samples queued as they came
// out of the decoder; FLAC, being lossless, gives the very samples of the WAV it was made
// from. Opus decodes at the nearest of its own rates, here 24 kHz.
TEST_F(SoundTest, TheFormatsBesideWavReachTheDevice) {
  for (const char* name : {"tone.ogg", "tone.opus", "tone.flac", "tone.mp3"}) {
    const std::string bytes = Fixture(name);
    const std::optional<DecodedSound> decoded = DecodeSound(bytes);
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(decoded->rate, std::string(name) == "tone.opus" ? 24000 : 22050) << name;
    EXPECT_EQ(decoded->channels, 1) << name;
    fs::remove(output);
    SdlSoundDevice device;
    ASSERT_EQ(device.Open(Write(name, bytes)), 0) << name << device.ErrorText(0);
    ASSERT_EQ(device.Play(), 0) << name;
    WaitUntilPlayed(device);
    device.Close();
    EXPECT_TRUE(Contains(ReadFile(output), Bytes(decoded->samples))) << name;
  }
  const std::string wav = Fixture("tone.wav");
  std::vector<float> tone;
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
    tone.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[i]) |
                                             static_cast<std::uint8_t>(wav[i + 1]) << 8) /
                   32768.0f);
  }
  EXPECT_EQ(DecodeSound(Fixture("tone.flac"))->samples, tone);
}

// Truncated or junk files under each extension, and a real sound under a .wav name that
// is no WAV: nothing is played. An MP3 states no length of its own, so a cut one is a
// shorter sound; Ogg and FLAC know their end.
TEST_F(SoundTest, BrokenFilesOfTheOtherFormatsPlayNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundDevice device;
  for (const char* name : {"tone.ogg", "tone.opus", "tone.flac", "tone.mp3"}) {
    const std::string bytes = Fixture(name);
    const std::string extension = fs::path(name).extension().string();
    if (extension != ".mp3") {
      EXPECT_NE(device.Open(Write("half" + extension, bytes.substr(0, bytes.size() / 2))), 0)
          << name;
    }
    EXPECT_NE(device.Open(Write("junk" + extension, std::string(4000, 'j'))), 0) << name;
    EXPECT_NE(device.Open(Write("empty" + extension, "")), 0) << name;
  }
  EXPECT_NE(device.Open(Write("ogg.wav", Fixture("tone.ogg"))), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
