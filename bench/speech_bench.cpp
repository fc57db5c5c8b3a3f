// Speech of a 20-character question through the machine's engine. Synthesis: the time to
// make the sound against the sound's own length (manual time: the floor is the length of
// the sound made). Key to first sample: from Say to the first sample taken by the device
// (SDL's disk driver), uncached and cached, against the bare SDL calls on the same sound.
// Each case also counts the longest time the caller's thread was held (held_ms) and the
// longest gap of its event loop (gap_ms) while the sound was made.
#include <SDL.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "../tests/folder_snapshot.h"
#include "media/qt_media_files.h"
#include "media/qt_speaker.h"
#include "media/qt_speech_engine.h"
#include "media/sdl_sound_device.h"
#include "media/wav_length.h"
#include "ratio_reporter.h"
#include "text/qt_cp932.h"

namespace {

using Clock = std::chrono::steady_clock;

// 今日は東京の大学で日本語を勉強します。 and two more: twenty characters.
const QString kQuestion = QStringLiteral("今日は東京の大学で日本語を勉強しますね。");

QString g_cache;
SpeechEngine g_engine;
int g_text = 0;  // a fresh text for each uncached round

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Says text and runs the event loop until the sound is handed over; the time the caller was
// held by Say, and the longest gap of the event loop meanwhile, go to the counters.
std::string SayAndWait(EngineSpeaker& speaker, const QString& text, double& held, double& gap) {
  std::string sound;
  QElapsedTimer tick;
  QTimer ticker;
  double longest = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longest = std::max(longest, tick.nsecsElapsed() / 1e6);
    tick.restart();
  });
  ticker.start(1);
  tick.start();
  const auto start = Clock::now();
  speaker.Say(ToCp932(text), [&](const std::string& name) { sound = name; });
  held = std::max(held, Seconds(Clock::now() - start) * 1000);
  while (sound.empty() && speaker.Busy())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  gap = std::max(gap, longest);
  return sound;
}

void Floor(benchmark::State& state, bool) {
  EngineSpeaker speaker(g_engine, g_cache, nullptr);
  double held = 0, gap = 0;
  const std::string sound = SayAndWait(speaker, kQuestion, held, gap);
  const std::string bytes = ReadFile(MediaPath(sound).toStdString());
  for (auto _ : state) state.SetIterationTime(*WavMilliseconds(bytes) / 1000.0);
}

void Synthesis(benchmark::State& state, bool) {
  EngineSpeaker speaker(g_engine, g_cache, nullptr);
  double held = 0, gap = 0;
  for (auto _ : state) {
    const QString text = kQuestion + QString::number(++g_text);
    const auto start = Clock::now();
    SayAndWait(speaker, text, held, gap);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.counters["held_ms"] = held;
  state.counters["gap_ms"] = gap;
}

// The bare SDL calls on the engine's sound: open, queue, first sample taken.
void FloorFirstSample(benchmark::State& state, bool) {
  EngineSpeaker speaker(g_engine, g_cache, nullptr);
  double held = 0, gap = 0;
  const std::string name = SayAndWait(speaker, kQuestion, held, gap);
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    SDL_LoadWAV(MediaPath(name).toLocal8Bit().constData(), &format, &samples, &length);
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_QueueAudio(device, samples, length);
    SDL_PauseAudioDevice(device, 0);
    while (SDL_GetQueuedAudioSize(device) >= length) SDL_Delay(0);
    state.SetIterationTime(Seconds(Clock::now() - start));
    SDL_CloseAudioDevice(device);
    SDL_FreeWAV(samples);
  }
}

// From Say to the device's first sample, as a press of the key takes it.
void FirstSample(benchmark::State& state, bool cached) {
  EngineSpeaker speaker(g_engine, g_cache, nullptr);
  SdlSoundDevice device;
  double held = 0, gap = 0;
  if (cached) SayAndWait(speaker, kQuestion, held, gap);
  for (auto _ : state) {
    const QString text = cached ? kQuestion : kQuestion + QString::number(++g_text);
    const auto start = Clock::now();
    const std::string sound = SayAndWait(speaker, text, held, gap);
    device.Open(sound);
    device.Play();
    while (!device.Started()) SDL_Delay(0);
    state.SetIterationTime(Seconds(Clock::now() - start));
    device.Close();
  }
  state.counters["held_ms"] = held;
  state.counters["gap_ms"] = gap;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  g_engine = FindSpeechEngine(QString());
  if (!SpeechProblem(g_engine).isEmpty()) {
    std::printf("skipped: %s\n", SpeechProblem(g_engine).toLocal8Bit().constData());
    return 0;
  }
  QTemporaryDir folder;
  g_cache = folder.path() + QStringLiteral("/cache");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder.path() + QStringLiteral("/out.raw")).toLocal8Bit().data(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  benchmark::RegisterBenchmark("Floor/synthesis", Floor, false)->UseManualTime()->Iterations(5);
  benchmark::RegisterBenchmark("Speak/synthesis", Synthesis, false)->UseManualTime()->Iterations(5);
  for (const bool cached : {false, true}) {
    const char* name = cached ? "/first_sample_cached" : "/first_sample_uncached";
    benchmark::RegisterBenchmark((std::string("Floor") + name).c_str(), FloorFirstSample, cached)
        ->UseManualTime()
        ->Iterations(cached ? 50 : 5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Speak") + name).c_str(), FirstSample, cached)
        ->UseManualTime()
        ->Iterations(cached ? 50 : 5)
        ->Unit(benchmark::kMillisecond);
  }
  return RunWithRatios(argc, argv);
}
