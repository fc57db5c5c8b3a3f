/*
 * Gathers the parts that speech needs and tells which one is lacking. FindSpeechEngine lists the
 * candidate voices in order and leaves the choice to FirstVoice; SpeechProblem puts the answer of
 * MissingPart into words.
 */
#include "media/qt_speech_engine.h"

#include <QFile>
#include <QStandardPaths>

#include "res/qt_translation.h"
#include "res/ui_words.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDictionary[] = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
constexpr char kDebianVoice[] = "/usr/share/hts-voice/nitech-jp-atr503-m001";

fs::path PathOf(const QString& name) { return fs::path(QFile::encodeName(name).toStdString()); }

}  // namespace

SpeechEngine FindSpeechEngine(const QString& voiceSetting) {
  std::vector<fs::path> voices;
  // An empty setting is left out, rather than passed on as an empty path.
  if (!voiceSetting.isEmpty()) voices.push_back(PathOf(voiceSetting));
  voices.push_back(kDebianVoice);
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                 QStringLiteral("rendo/voices"), QStandardPaths::LocateDirectory)) {
    voices.push_back(PathOf(folder));
  }
  // findExecutable returns an empty string when the program is not found, and the engine then
  // carries an empty program path.
  return {PathOf(QStandardPaths::findExecutable(QStringLiteral("open_jtalk"))), kDictionary,
          FirstVoice(voices)};
}

QString SpeechProblem(const SpeechEngine& engine) {
  switch (MissingPart(engine)) {
    case SpeechLack::kProgram:
      return Tr(ui_words::kSpeechNoProgram);
    case SpeechLack::kDictionary:
      return Tr(ui_words::kSpeechNoDictionary);
    case SpeechLack::kVoice:
      return Tr(ui_words::kSpeechNoVoice);
    case SpeechLack::kNone:
      break;
  }
  return {};
}

QString SpeechCacheFolder() {
  // The generic location has no application name in it, so the folder is added here.
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/rendo");
}
