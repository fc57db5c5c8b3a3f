#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "media/speaker.h"
#include "media/speech_engine.h"

class QProcess;

// Speech made by the engine's own program, run as a process with its arguments as a list
// and a time limit, and kept in a cache folder by text and voice, bounded in size.
class EngineSpeaker : public QObject, public Speaker {
  Q_OBJECT

 public:
  static constexpr int kTimeLimitMs = 15000;
  static constexpr std::uint64_t kCacheBytes = 64u << 20;

  // tell shows what went wrong, once for each text that could not be said.
  EngineSpeaker(const SpeechEngine& engine, const QString& cacheFolder,
                std::function<void(const QString&)> tell, QObject* parent = nullptr);
  ~EngineSpeaker() override;

  bool CanSpeak() const override { return problem_.isEmpty(); }
  void Say(const std::string& text, Ready ready) override;
  void Stop() override;
  bool Busy() const override;

  // Why nothing can be said; empty when it can.
  const QString& Problem() const { return problem_; }
  const SpeechEngine& Engine() const { return engine_; }
  void SetTimeLimit(int milliseconds) { limit_.setInterval(milliseconds); }
  void SetCacheBytes(std::uint64_t bytes) { cacheBytes_ = bytes; }

 private:
  void Made(int exitCode, bool crashed);
  void TimedOut();
  void Fail(const QString& why);
  void Hand(const QString& sound);
  void Evict();
  void EndProcess();

  SpeechEngine engine_;
  QString cacheFolder_;
  QString voiceKey_;
  QString problem_;
  std::function<void(const QString&)> tell_;
  QProcess* process_ = nullptr;
  QString making_;  // the sound file being made
  QTimer limit_;
  std::uint64_t cacheBytes_ = kCacheBytes;
  Ready ready_;
  QElapsedTimer sounding_;
  qint64 soundMs_ = 0;
};
