/*
 * Speaks a text by having an external program make a sound file, whose name goes to a callback.
 * Say tries the cache folder first and on a hit goes straight to Hand; otherwise it starts a
 * process that leads to Made or TimedOut. Made moves a checked result into the cache, trims the
 * cache and calls Hand. Say begins with Stop, so there is at most one current process and one
 * pending callback.
 */
#include "media/qt_speaker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "doc/file_bytes.h"
#include "media/qt_speech_engine.h"
#include "media/speech_cache.h"
#include "media/wav_file.h"
#include "media/wav_length.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

namespace {

QString NameOf(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path PathOf(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// The engine's sound, when it is one that can be played.
std::optional<std::int64_t> SoundLength(const QString& sound) {
  const FileBytes file = ReadFileBytes(PathOf(sound).native(), kMaxSoundFileBytes);
  if (file.status != FileBytes::Status::kRead) return std::nullopt;
  return WavMilliseconds(file.bytes);
}

}  // namespace

EngineSpeaker::EngineSpeaker(const SpeechEngine& engine, const QString& cacheFolder,
                             std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent),
      engine_(engine),
      cacheFolder_(cacheFolder),
      problem_(SpeechProblem(engine)),
      tell_(std::move(tell)) {
  const QFileInfo voice(NameOf(engine.voice));
  // Path, size and modification time identify the voice, so a replaced voice file gives another
  // key for the cache names.
  voiceKey_ = voice.absoluteFilePath() + QLatin1Char('\n') + QString::number(voice.size()) +
              QLatin1Char('\n') + QString::number(voice.lastModified().toMSecsSinceEpoch());
  limit_.setSingleShot(true);
  limit_.setInterval(kTimeLimitMs);
  connect(&limit_, &QTimer::timeout, this, &EngineSpeaker::TimedOut);
}

EngineSpeaker::~EngineSpeaker() { EndProcess(); }

bool EngineSpeaker::Busy() const {
  // Playback itself is not watched: a sound of 1200 ms counts as sounding until 1200 ms after Hand
  // started the clock.
  return process_ != nullptr || (sounding_.isValid() && sounding_.elapsed() < soundMs_);
}

void EngineSpeaker::Say(const std::string& text, Ready ready) {
  Stop();
  if (!CanSpeak()) return;
  const QByteArray line = FromCp932(Cp932(text)).toUtf8();
  const QString sound =
      cacheFolder_ + QLatin1Char('/') +
      QString::fromStdString(SpeechCacheName(line.toStdString(), voiceKey_.toStdString()));
  ready_ = std::move(ready);
  if (QFileInfo::exists(sound)) {
    std::error_code error;  // a cache that cannot be touched is still played from
    // The new time marks the sound as recently used; Evict passes these times on when sounds are
    // chosen for removal.
    std::filesystem::last_write_time(PathOf(sound), std::filesystem::file_time_type::clock::now(),
                                     error);
    Hand(sound);
    return;
  }
  QDir().mkpath(cacheFolder_);
  QFile input(sound + QStringLiteral(".txt"));
  // The extra byte is the newline. A short write counts as a failure, so the engine is not started
  // on a cut text.
  if (!input.open(QIODevice::WriteOnly) || input.write(line + '\n') != line.size() + 1) {
    Fail(Tr(ui_words::kSpeechCannotCache).arg(cacheFolder_));
    return;
  }
  input.close();
  making_ = sound;
  process_ = new QProcess(this);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setStandardOutputFile(QProcess::nullDevice());
  process_->setStandardErrorFile(QProcess::nullDevice());
  QStringList arguments;
  // The program writes to a .part name and only Made gives it the final one, so a killed run
  // leaves nothing that Say would take for a finished sound.
  for (const std::string& argument :
       EngineArguments(engine_, PathOf(sound + QStringLiteral(".txt")),
                       PathOf(sound + QStringLiteral(".part")))) {
    arguments << QFile::decodeName(QByteArray::fromStdString(argument));
  }
  connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
    Made(exitCode, status == QProcess::CrashExit);
  });
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // QProcess emits no finished signal when the program fails to start, so Made must be called
    // from here. After a crash finished does come, and calling Made here too would run it twice.
    if (error == QProcess::FailedToStart) Made(-1, false);
  });
  limit_.start();
  process_->start(NameOf(engine_.program), arguments, QIODevice::NotOpen);
}

void EngineSpeaker::Made(int exitCode, bool crashed) {
  limit_.stop();
  // No later signal of this process may reach Made. The deletion is deferred because this runs
  // inside one of the process's own signals.
  process_->disconnect(this);
  process_->deleteLater();
  process_ = nullptr;
  const QString sound = making_;
  const QString part = sound + QStringLiteral(".part");
  QFile::remove(sound + QStringLiteral(".txt"));
  // An exit code of 0 is not enough: the file must also be readable as a sound with a length.
  if (exitCode != 0 || crashed || !SoundLength(part)) {
    QFile::remove(part);
    Fail(Tr(ui_words::kSpeechFailed).arg(NameOf(engine_.program.filename())));
    return;
  }
  // QFile::rename does not overwrite, so a file already under the final name has to go first.
  QFile::remove(sound);
  QFile::rename(part, sound);
  Evict();
  Hand(sound);
}

void EngineSpeaker::TimedOut() {
  EndProcess();
  // The limit is rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2.
  Fail(Tr(ui_words::kSpeechTimedOut)
           .arg(NameOf(engine_.program.filename()))
           .arg((limit_.interval() + 999) / 1000));
}

void EngineSpeaker::Fail(const QString& why) {
  ready_ = nullptr;
  if (tell_) tell_(why);
}

// The sound is played at once; the speaker counts as busy while it sounds.
void EngineSpeaker::Hand(const QString& sound) {
  const std::optional<std::int64_t> length = SoundLength(sound);
  const std::string name = ToCp932(sound);
  // The name is handed on in CP932, so the path must survive the trip there and back; otherwise
  // the callback would get the name of another file.
  if (!length || FromCp932(Cp932(name)) != sound) {
    Fail(Tr(ui_words::kSpeechCannotCache).arg(cacheFolder_));
    return;
  }
  soundMs_ = *length;
  sounding_.start();
  // Moved out first, so that a callback which calls Say or Stop does not disturb the function
  // being run.
  const Ready ready = std::move(ready_);
  ready_ = nullptr;
  if (ready) ready(name);
}

void EngineSpeaker::Stop() {
  EndProcess();
  ready_ = nullptr;
  sounding_.invalidate();
}

// A process still running is killed, without waiting for it to go; its files go with it.
void EngineSpeaker::EndProcess() {
  limit_.stop();
  if (process_ == nullptr) return;
  QProcess* process = process_;
  process_ = nullptr;
  process->disconnect(this);
  if (process->state() == QProcess::NotRunning) {
    process->deleteLater();
  } else {
    // The process deletes itself once it has gone. Its links to this speaker are already cut, so
    // the kill is not reported as a failure through Made.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
  }
  QFile::remove(making_ + QStringLiteral(".txt"));
  QFile::remove(making_ + QStringLiteral(".part"));
}

// The least recently used sounds go once the folder holds more than its bound.
void EngineSpeaker::Evict() {
  std::vector<CachedSound> sounds;
  const QFileInfoList files =
      QDir(cacheFolder_).entryInfoList({QStringLiteral("*.wav")}, QDir::Files);
  for (const QFileInfo& file : files) {
    sounds.push_back({file.fileName().toStdString(), static_cast<std::uint64_t>(file.size()),
                      file.lastModified().toMSecsSinceEpoch()});
  }
  for (const std::string& name : CacheEvictions(sounds, cacheBytes_)) {
    QFile::remove(cacheFolder_ + QLatin1Char('/') + QString::fromStdString(name));
  }
}
