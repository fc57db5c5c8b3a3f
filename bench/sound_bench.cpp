// From a press of Play to the first queued sample taken by the device, under SDL's disk
// driver, against the bare SDL calls on a device opened the same way.
#include <SDL.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>

#include "../tests/bmp_builder.h"
#include "media/sdl_sound_device.h"
#include "ratio_reporter.h"

namespace {

std::string g_wav;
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

// Closing a disk device takes a third of a second, so the runs are few.
BENCHMARK_CAPTURE(Floor, first_sample, 0)->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK_CAPTURE(PlayPress, first_sample, 0)->Unit(benchmark::kMicrosecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder.path() + QStringLiteral("/out.raw")).toLocal8Bit().data(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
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
  return RunWithRatios(argc, argv);
}
