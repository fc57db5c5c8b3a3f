// The SDL device under SDL's disk driver, which writes what is played to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <malloc.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "bmp_builder.h"
#include "folder_snapshot.h"
#include "media/sdl_sound_device.h"
#include "media/sndfile_stream.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the runtime's own
#endif

namespace fs = std::filesystem;

namespace {

// The bytes the program holds allocated, as its allocator counts them.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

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

  // Waits until the device has taken every sample.
  void WaitUntilPlayed(const SdlSoundDevice& device) {
    for (int i = 0; i < 2000 && !device.Finished(); ++i) SDL_Delay(1);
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

// Every sample of the sound, a block at a time.
std::vector<float> Decoded(const std::string& bytes, int* rate = nullptr, int* channels = nullptr) {
  const std::unique_ptr<SoundStream> stream = SoundStream::FromBytes(bytes);
  if (!stream) return {};
  if (rate != nullptr) *rate = stream->Rate();
  if (channels != nullptr) *channels = stream->Channels();
  std::vector<float> samples;
  std::vector<float> block(SoundStream::kBlockFrames * stream->Channels());
  while (const std::size_t got = stream->Read(block.data(), SoundStream::kBlockFrames)) {
    samples.insert(samples.end(), block.begin(), block.begin() + got * stream->Channels());
  }
  EXPECT_FALSE(stream->Failed());
  return samples;
}

// Ogg Vorbis, Opus, FLAC and MP3 are decoded as the device takes them, and played as they
// come out of the decoder; FLAC, being lossless, gives the very samples of the WAV it was
// made from. Opus decodes at the nearest of its own rates, here 24 kHz.
TEST_F(SoundTest, TheFormatsBesideWavReachTheDevice) {
  for (const char* name : {"tone.ogg", "tone.opus", "tone.flac", "tone.mp3"}) {
    const std::string bytes = Fixture(name);
    int rate = 0, channels = 0;
    const std::vector<float> decoded = Decoded(bytes, &rate, &channels);
    ASSERT_FALSE(decoded.empty()) << name;
    EXPECT_EQ(rate, std::string(name) == "tone.opus" ? 24000 : 22050) << name;
    EXPECT_EQ(channels, 1) << name;
    fs::remove(output);
    SdlSoundDevice device;
    ASSERT_EQ(device.Open(Write(name, bytes)), 0) << name << device.ErrorText(0);
    ASSERT_EQ(device.Play(), 0) << name;
    WaitUntilPlayed(device);
    device.Close();
    EXPECT_TRUE(Contains(ReadFile(output), Bytes(decoded))) << name;
  }
  const std::string wav = Fixture("tone.wav");
  std::vector<float> tone;
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
    tone.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[i]) |
                                             static_cast<std::uint8_t>(wav[i + 1]) << 8) /
                   32768.0f);
  }
  EXPECT_EQ(Decoded(Fixture("tone.flac")), tone);
}

// Truncated or junk files under each extension, and a real sound under a .wav name that
// is no WAV: nothing is played. A FLAC knows its end, so a cut one is refused; a cut MP3
// or Ogg stream is a shorter sound, as its end is not sought.
TEST_F(SoundTest, BrokenFilesOfTheOtherFormatsPlayNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundDevice device;
  for (const char* name : {"tone.ogg", "tone.opus", "tone.flac", "tone.mp3"}) {
    const std::string bytes = Fixture(name);
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".flac") {
      EXPECT_NE(device.Open(Write("half" + extension, bytes.substr(0, bytes.size() / 2))), 0)
          << name;
    }
    EXPECT_NE(device.Open(Write("junk" + extension, std::string(4000, 'j'))), 0) << name;
    EXPECT_NE(device.Open(Write("empty" + extension, "")), 0) << name;
  }
  EXPECT_NE(device.Open(Write("ogg.wav", Fixture("tone.ogg"))), 0);
}

// A rate that the library loads but no device opens at is no WAV to play.
TEST_F(SoundTest, AWavAtARateNoDeviceTakesIsRefused) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string wav = Wav(ToneSamples());
  SdlSoundDevice device;
  for (std::uint32_t rate : {0u, 4194303u, 268481604u}) {
    wav.replace(24, 4,
                std::string{static_cast<char>(rate), static_cast<char>(rate >> 8),
                            static_cast<char>(rate >> 16), static_cast<char>(rate >> 24)});
    EXPECT_EQ(device.Open(Write("rate.wav", wav)), SoundDevice::kCannotOpen) << rate;
  }
  const std::uint32_t high = 192000;
  wav.replace(24, 4,
              std::string{static_cast<char>(high), static_cast<char>(high >> 8),
                          static_cast<char>(high >> 16), static_cast<char>(high >> 24)});
  EXPECT_EQ(device.Open(Write("rate.wav", wav)), 0);
}

// Five minutes of silence compress to a few KiB of FLAC; decoded whole they would be 53 MB.
// Opening and playing it holds a block at a time.
TEST_F(SoundTest, ALongSoundIsDecodedAsItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string path = (folder.path() / "silence.flac").string();
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 1;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  const std::vector<short> second(44100, 0);
  for (int i = 0; i < 300; ++i) sf_write_short(file, second.data(), 44100);
  sf_close(file);
  ASSERT_LT(fs::file_size(path), 1u << 20);

  const std::size_t before = HeapInUse();
  SdlSoundDevice device;
  ASSERT_EQ(device.Open(path), 0);
  ASSERT_EQ(device.Play(), 0);
  for (int i = 0; i < 2000 && !device.Started(); ++i) SDL_Delay(1);
  EXPECT_TRUE(device.Started());
  EXPECT_FALSE(device.Finished());
  EXPECT_LT(HeapInUse() - before, std::size_t{4} << 20);
  device.Close();
}

// The audio library would take SIGTERM for its own quit event: after a Play the program
// still ends on it, as a session's stop or a logout asks.
TEST_F(SoundTest, SigtermEndsTheProgramAfterAPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string path = Write("tone.ogg", Fixture("tone.ogg"));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SdlSoundDevice device;
    const bool played = device.Open(path) == 0 && device.Play() == 0;
    const char done = played ? 'y' : 'n';
    if (::write(ready[1], &done, 1) != 1) ::_exit(3);
    for (;;) ::pause();
  }
  char played = 0;
  ASSERT_EQ(::read(ready[0], &played, 1), 1);
  EXPECT_EQ(played, 'y');
  ::kill(child, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 200 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "SIGTERM did not end the program";
  }
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
