/*
 * Checks question files for the terminal and prints a line for each finding. RunCheck reads a
 * file, makes its folder the current one and hands it to CheckQuestionFile, which asks about media
 * through a QtMediaLookup; Describe then words each finding. The current folder belongs to the
 * whole process, so it is changed only after the file is read and put back before the next one.
 * What is to be said once in a run is kept in flags outside the loop over the files.
 */
#include "app/check_command.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <limits>
#include <system_error>

#include "app/check_words.h"
#include "app/command_file.h"
#include "app/reading_refusal.h"
#include "app/reading_words.h"
#include "app/terminal_text.h"
#include "app/unreadable_text.h"
#include "doc/reading_comparison.h"
#include "media/picture_format.h"
#include "media/qt_media_files.h"
#include "media/qt_picture_decoder.h"
#include "media/qt_speech_engine.h"
#include "media/reading_module.h"
#include "media/sound_module.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "view/question_check.h"

namespace {

// Media files by the program's names, relative to the current folder as in the drill.
class QtMediaLookup : public MediaLookup {
 public:
  bool CanOpen(const std::string& name) override { return files_.CanOpen(name); }
  std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) override {
    return files_.Read(name, maxBytes);
  }
  std::optional<FileStamp> Stamp(const std::string& name) override { return files_.Stamp(name); }
  std::optional<bool> Decodes(const std::string& name, std::string_view bytes,
                              bool picture) override {
    if (!picture) {
      // Three answers are possible: true, false, or no value when the sound could not be tried.
      // The test below is for the missing value, so a sound that fails to decode does not count as
      // unchecked.
      const std::optional<bool> decodes = SoundDecodes(bytes);
      soundsUnchecked_ = soundsUnchecked_ || !decodes;
      return decodes;
    }
    // A picture gets a plain yes or no: a name that stands for no known format counts as not
    // decoding.
    const std::optional<PictureFormat> format = PictureFormatOfName(name);
    return format && QtPictureDecoder().Decode(bytes, *format).has_value();
  }
  std::optional<std::string> NameDifferingInCase(const std::string& name) override {
    // Searches the folder the name points into, so "pic/a.bmp" finds "A.BMP" there. The result is
    // the entry alone, without "pic/", in CP932 like the names it is compared with.
    const QFileInfo wanted(MediaPath(name));
    for (const QString& entry : wanted.dir().entryList(QDir::Files)) {
      if (entry != wanted.fileName() &&
          entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0) {
        return ToCp932(entry);
      }
    }
    return std::nullopt;
  }

  // Whether a sound was taken unchecked, for want of the sound module.
  bool SoundsUnchecked() const { return soundsUnchecked_; }

 private:
  QtMediaFiles files_;
  bool soundsUnchecked_ = false;
};

// Texts from the file are CP932, as it was read.
QString Describe(const Finding& finding) {
  using Kind = Finding::Kind;
  const QString message = Tr(check_words::Message(finding.kind));
  const QString text = FromCp932(Cp932(finding.text));
  QString described;
  switch (finding.kind) {
    case Kind::kNotInCp932:
      described = message.arg(NamedCharacter(static_cast<char32_t>(finding.a)));
      break;
    case Kind::kNotUtf8:
      described =
          message.arg(QString::number(finding.a), ByteValue(static_cast<unsigned char>(finding.b)));
      break;
    case Kind::kAnswerCount:
    case Kind::kUnderscoresLeft:
      described = message.arg(QString::number(finding.a), QString::number(finding.b));
      break;
    case Kind::kAnswerOutOfRange:
      described = message.arg(QString::number(finding.a), QString::number(finding.b), text);
      break;
    case Kind::kTooManyChoices:
    case Kind::kMoreFindings:
      described = message.arg(finding.a);
      break;
    case Kind::kMediaCase:
    case Kind::kSkippedMedia:
    case Kind::kHiddenMedia:
    case Kind::kNoPictureDescription:
      // Both names go in with one arg(): in a chain of calls, a "%2" inside the first name would
      // be taken for the place of the second.
      described = message.arg(text, FromCp932(Cp932(finding.detail)));
      break;
    default:
      // arg() on a text without a place marker makes Qt print a warning, so messages that have
      // none are passed on as they are.
      described = message.contains(QStringLiteral("%1")) ? message.arg(text) : message;
      break;
  }
  return finding.note ? Tr(check_words::kNote) + described : described;
}

QString EncodingName(utf8::Encoding encoding) {
  switch (encoding) {
    case utf8::Encoding::kUtf8:
      return QStringLiteral("UTF-8");
    case utf8::Encoding::kUtf8WithMark:
      return QStringLiteral("UTF-8 (BOM)");
    case utf8::Encoding::kCp932:
      break;
  }
  return QStringLiteral("Shift-JIS (CP932)");
}

// Why questions cannot be spoken; empty when they can.
QString SpeechLacks() {
  return SpeechProblem(
      FindSpeechEngine(QSettings().value(QString::fromUtf8(ui_words::kSpeechVoice)).toString()));
}

// Readings of the file that the dictionary reads otherwise: notes, not faults. Without the
// dictionary, says why once in a run.
void NoteDifferentReadings(const QString& file, const QuestionFile& bytes, QTextStream& out,
                           bool& toldNoDictionary) {
  const OpenedReadings& readings = SystemReadings();
  if (!readings.dictionary) {
    if (!toldNoDictionary) out << "rendo: " << Escaped(ReadingsRefusalText(readings)) << '\n';
    toldNoDictionary = true;
    return;
  }
  // These lines do not touch the exit code: a file whose only remarks are differing readings still
  // gives 0.
  for (const DifferentReading& reading : DifferentReadings(bytes.bytes, *readings.dictionary)) {
    const QString message =
        Tr(reading_words::kDiffers)
            .arg(FromCp932(Cp932(reading.written)), FromCp932(Cp932(reading.dictionary)));
    out << EscapedName(file) << ':' << reading.line << ": "
        << Escaped(Tr(check_words::kNote) + message) << '\n';
  }
}

}  // namespace

int RunCheck(const QStringList& files, QTextStream& out, bool verbose, bool readings) {
  int result = 0;
  bool toldSoundModule = false;
  bool toldNoDictionary = false;
  std::error_code error;
  // Relative names on the command line are meant from this folder, so the loop returns to it after
  // each file.
  const std::filesystem::path home = std::filesystem::current_path(error);
  for (const QString& file : files) {
    // No limit on the faults, so that every unreadable character is reported; LoadCommandSet asks
    // for just one.
    const QuestionFile bytes = ReadCommandFile(file, std::numeric_limits<std::size_t>::max());
    if (bytes.status != FileBytes::Status::kRead) {
      out << FileLine(file, CannotReadText(bytes)) << '\n';
      // The other files are still checked. The current folder has not been changed yet, so there
      // is nothing to put back before going on.
      result = 2;
      continue;
    }
    // Media names are taken from the question file's folder, as when it is opened.
    std::filesystem::current_path(
        std::filesystem::absolute(CommandFilePath(file), error).parent_path(), error);
    QtMediaLookup media;
    if (verbose) {
      out << FileLine(file, Tr(check_words::kReadAs).arg(EncodingName(bytes.encoding))) << '\n';
    }
    for (const Finding& finding : CheckQuestionFile(bytes, media, verbose)) {
      out << EscapedName(file) << ':' << finding.line << ": " << Escaped(Describe(finding)) << '\n';
      // Raises 0 to 1 but leaves a 2 alone: an unreadable file followed by one with findings still
      // ends in 2.
      if (!finding.note && result == 0) result = 1;
    }
    if (readings && bytes.faults.empty()) {
      NoteDifferentReadings(file, bytes, out, toldNoDictionary);
    }
    // Once in a run, instead of a finding on every sound.
    if (media.SoundsUnchecked() && !toldSoundModule) {
      out << "rendo: " << Escaped(QString::fromStdString(SoundModuleProblem())) << '\n';
      toldSoundModule = true;
    }
    std::filesystem::current_path(home, error);
  }
  // Said after all the files and without effect on the exit code, since it concerns this computer
  // and not a question file.
  if (const QString lacks = SpeechLacks(); verbose && !lacks.isEmpty()) {
    out << "rendo: " << Escaped(lacks) << '\n';
  }
  out.flush();
  return result;
}
