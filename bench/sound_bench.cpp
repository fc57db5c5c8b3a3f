// From a press of Play to the first queued sample taken by the device, under SDL's disk
// driver, against the bare SDL calls on a device opened the same way; and the same press,
// opening included, for an MP3 against a WAV of the same sound; and decoding a minute of
// FLAC, Ogg and MP3 through the device's stream against a bare read loop. With --first-play it
// times, in a fresh process, the first press through the sound module (which loads it)
// against the second. With --play FILE it times how long a press of Play on the file holds
// the caller (the window), lets it play three seconds, and times the close; run it under
// /usr/bin/time -v for the memory that playing takes.
#include <SDL.h>
#include <fcntl.h>

#include <sndfile.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "../tests/bmp_builder.h"
#include "media/sdl_sound_device.h"
#include "media/sndfile_stream.h"
#include "media/sound_module.h"
#include "ratio_reporter.h"

namespace {

std::string g_wav, g_mp3, g_output;
std::string g_samples;

void WaitForFirstSample(SDL_AudioDeviceID device, Uint32 queued) {
  while (SDL_GetQueuedAudioSize(device) >= queued) SDL_Delay(0);
}

void Floor(benchmark::State& state, int) {
  SDL_AudioSpec format{};
  format.freq = 22050, format.format = AUDIO_S16LSB, format.channels = 1, format.samples = 4096;
  for (auto _ : state) {
    state.PauseTiming();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    state.ResumeTiming();
    SDL_QueueAudio(device, g_samples.data(), static_cast<Uint32>(g_samples.size()));
    SDL_PauseAudioDevice(device, 0);
    WaitForFirstSample(device, static_cast<Uint32>(g_samples.size()));
    state.PauseTiming();
    SDL_CloseAudioDevice(device);
    state.ResumeTiming();
  }
}

void PlayPress(benchmark::State& state, int) {
  SdlSoundDevice sound;
  for (auto _ : state) {
    state.PauseTiming();
    sound.Open(g_wav);
    state.ResumeTiming();
    sound.Play();
    WaitForFirstSample(sound.Device(), static_cast<Uint32>(g_samples.size()));
    state.PauseTiming();
    sound.Close();
    state.ResumeTiming();
  }
}

// Open and Play, as a press of Play does, to the first sample taken.
void OpenAndPlay(benchmark::State& state, const std::string* file) {
  SdlSoundDevice sound;
  for (auto _ : state) {
    sound.Open(*file);
    sound.Play();
    while (!sound.Started()) SDL_Delay(0);
    state.PauseTiming();
    sound.Close();
    state.ResumeTiming();
  }
}

// Closing a disk device takes a third of a second, so the runs are few.
BENCHMARK_CAPTURE(Floor, first_sample, 0)->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK_CAPTURE(PlayPress, first_sample, 0)->Unit(benchmark::kMicrosecond)->Iterations(8);

// The same sound as an MP3, written by the decoder's own library.
void WriteMp3(const std::string& path) {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<short> samples(g_samples.size() / 2);
  std::memcpy(samples.data(), g_samples.data(), g_samples.size());
  sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
}

// A minute of a tone in a format beside WAV, written by the decoder's own library.
std::string WriteMinute(const std::string& folder, const char* name, int format) {
  const std::string path = folder + "/" + name;
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<float> frames(2 * 44100);
  for (int second = 0; second < 60; ++second) {
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = 0.3f * std::sin(i / (7.0 + second));
    sf_writef_float(file, frames.data(), 44100);
  }
  sf_close(file);
  return path;
}

// A bare libsndfile read of the whole file into one block sized once.
void FloorDecode(benchmark::State& state, const std::string* path) {
  for (auto _ : state) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path->c_str(), SFM_READ, &info);
    std::vector<float> block(SoundStream::kBlockFrames * info.channels);
    while (sf_readf_float(file, block.data(), SoundStream::kBlockFrames) > 0) {
      benchmark::DoNotOptimize(block.data());
    }
    sf_close(file);
  }
}

// The device's stream over the same file, opened and checked as Play opens it.
void StreamDecode(benchmark::State& state, const std::string* path) {
  for (auto _ : state) {
    const auto stream = SoundStream::FromDescriptor(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    std::vector<float> block(SoundStream::kBlockFrames * stream->Channels());
    while (stream->Read(block.data(), SoundStream::kBlockFrames) > 0) {
      benchmark::DoNotOptimize(block.data());
    }
  }
}

// The first press through the module, which loads it and starts the audio library, and
// the second, in microseconds.
int FirstPlay() {
  SilentMessageBox box;
  ModuleSoundDevice sound(box);
  double times[2];
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    sound.Open(g_wav);
    sound.Play();
    // The module's device is not reachable from here: wait for the disk file to grow.
    while (std::filesystem::file_size(g_output) == 0) std::this_thread::yield();
    time =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    sound.Close();
    std::filesystem::resize_file(g_output, 0);
  }
  std::printf("first play %.0f us, second %.0f us: %.1f times\n", times[0], times[1],
              times[0] / times[1]);
  return 0;
}

// A press of Play on the file, as the view makes it, then the next press's close.
int PlayFile(const char* file) {
  SdlSoundDevice sound;
  const auto start = std::chrono::steady_clock::now();
  const int opened = sound.Open(file);
  const int played = opened == 0 ? sound.Play() : opened;
  const auto held = std::chrono::steady_clock::now() - start;
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const auto closing = std::chrono::steady_clock::now();
  sound.Close();
  const auto closed = std::chrono::steady_clock::now() - closing;
  std::printf("%s: %s, Play held the caller %.1f ms, the close %.1f ms\n", file,
              played == 0 ? "played" : "refused",
              std::chrono::duration<double, std::milli>(held).count(),
              std::chrono::duration<double, std::milli>(closed).count());
  return played == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--play") == 0) return PlayFile(argv[2]);
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder.path() + QStringLiteral("/out.raw")).toLocal8Bit().data(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  g_output = (folder.path() + QStringLiteral("/out.raw")).toStdString();
  for (int i = 0; i < 22050; ++i)
    PutLe(g_samples, static_cast<std::uint16_t>(8000 * std::sin(i / 10.0)), 2);
  std::string wav = "RIFF";
  PutLe(wav, 36 + g_samples.size(), 4);
  wav += "WAVEfmt ";
  for (auto [value, bytes] :
       {std::pair{16, 4}, {1, 2}, {1, 2}, {22050, 4}, {44100, 4}, {2, 2}, {16, 2}}) {
    PutLe(wav, static_cast<std::uint64_t>(value), bytes);
  }
  wav += "data";
  PutLe(wav, g_samples.size(), 4);
  g_wav = (folder.path() + QStringLiteral("/tone.wav")).toStdString();
  std::ofstream(g_wav, std::ios::binary) << wav << g_samples;
  g_mp3 = (folder.path() + QStringLiteral("/tone.mp3")).toStdString();
  WriteMp3(g_mp3);
  if (argc == 2 && std::strcmp(argv[1], "--first-play") == 0) return FirstPlay();
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  // The WAV is the floor of the MP3 of the same sound.
  benchmark::RegisterBenchmark("Floor/open_and_play", OpenAndPlay, &g_wav)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(8);
  benchmark::RegisterBenchmark("Mp3/open_and_play", OpenAndPlay, &g_mp3)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(8);
  // Decoding a minute of each format, against a bare read loop.
  static std::vector<std::pair<std::string, std::string>> minutes;
  const std::string where = folder.path().toStdString();
  minutes = {{"flac", WriteMinute(where, "minute.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16)},
             {"ogg", WriteMinute(where, "minute.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS)},
             {"mp3", WriteMinute(where, "minute.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)}};
  for (const auto& [format, path] : minutes) {
    benchmark::RegisterBenchmark(("Floor/decode_" + format + "_60s").c_str(), FloorDecode, &path)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Stream/decode_" + format + "_60s").c_str(), StreamDecode, &path)
        ->Unit(benchmark::kMillisecond);
  }
  return RunWithRatios(argc, argv);
}
