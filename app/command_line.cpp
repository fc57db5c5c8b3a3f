/*
 * Defines the program's options and runs the commands that open no window. ParseRendoOptions comes
 * first and refuses bad combinations; IsTerminalCommand then tells whether RunTerminalCommand is
 * to take over, and WindowCanOpen serves the start with a window. RunTerminalCommand relies on the
 * checks made while parsing. Qt allows one application object at a time, so errors found before
 * the real one exists go through Report, which makes a short-lived one of its own.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

#include "app/check_command.h"
#include "app/display.h"
#include "app/export_command.h"
#include "app/export_words.h"
#include "app/progress_command.h"
#include "app/reading_words.h"
#include "app/suggest_command.h"
#include "app/terminal_text.h"
#include "app/worksheet_command.h"
#include "app/worksheet_words.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_file_name.h"
#include "view/zoom.h"

namespace {
// The parser finds options by these strings at run time, so a misspelt name would compile and
// merely read as not set. Shared constants keep the definitions and the queries alike.
const QString kCheck = QStringLiteral("check");
const QString kWorksheet = QStringLiteral("worksheet");
const QString kOutput = QStringLiteral("o");
const QString kPaper = QStringLiteral("paper");
const QString kForce = QStringLiteral("force");
const QString kFurigana = QStringLiteral("furigana");
const QString kScale = QStringLiteral("scale");
const QString kVerbose = QStringLiteral("verbose");
const QString kReadings = QStringLiteral("readings");
const QString kProgress = QStringLiteral("progress");
const QString kExport = QStringLiteral("export");
const QString kSuggestReadings = QStringLiteral("suggest-readings");

// --scale's percent: a whole number within the window's sizes, in figures alone.
std::optional<int> ScalePercentOf(const QString& value) {
  // toInt() alone would also take "+150". Three figures at most keep the number far from
  // overflowing.
  const bool figures =
      !value.isEmpty() && value.size() <= 3 &&
      std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  // Anything but figures becomes 0, which the range check below turns away along with numbers that
  // are too small.
  const int percent = figures ? value.toInt() : 0;
  // Only the two ends are compared, so kZoomSteps has to be in ascending order. Sizes between the
  // steps are accepted as well: 137 passes although it need not be a step.
  if (percent < kZoomSteps[0] || percent > kZoomSteps[std::size(kZoomSteps) - 1]) {
    return std::nullopt;
  }
  return percent;
}

// The worksheet command's request from its options; nothing when the paper is unknown.
std::optional<WorksheetRequest> ReadWorksheetRequest(const QCommandLineParser& parser,
                                                     QTextStream& err) {
  WorksheetRequest request;
  request.files = parser.positionalArguments();
  request.output = parser.value(kOutput);
  request.force = parser.isSet(kForce);
  const QString furigana = parser.value(kFurigana).toLower();
  if (furigana != QStringLiteral("on") && furigana != QStringLiteral("off")) {
    // Quotes the value as it was typed, not the lower-case copy used for comparing.
    err << Tr(worksheet_words::kUnknownFurigana).arg(parser.value(kFurigana)) << '\n';
    return std::nullopt;
  }
  request.readings = furigana == QStringLiteral("on");
  // ParseRendoOptions has already refused a bad --scale, and without the option the parser gives
  // its default, "100". The fallback only spares a check of the optional here.
  request.scalePercent = ScalePercentOf(parser.value(kScale)).value_or(kNormalZoom);
  const QString paper = parser.value(kPaper).toLower();
  // Only "letter" is stored; "a4" leaves the paper the request starts with, so that initial value
  // has to stay A4.
  if (paper == QStringLiteral("letter")) {
    request.paper = QPageSize::Letter;
  } else if (paper != QStringLiteral("a4")) {
    err << Tr(worksheet_words::kUnknownPaper).arg(parser.value(kPaper)) << '\n';
    return std::nullopt;
  }
  return request;
}

// The export command's request from its options; nothing when the format is unknown.
std::optional<ExportRequest> ReadExportRequest(const QCommandLineParser& parser, QTextStream& err) {
  ExportRequest request;
  request.files = parser.positionalArguments();
  request.output = parser.value(kOutput);
  request.force = parser.isSet(kForce);
  const QString format = parser.value(kExport).toLower();
  // "moodle" likewise keeps the format a new request has, and anything else is refused.
  if (format == QStringLiteral("gift")) {
    request.format = ExportRequest::Format::kGift;
  } else if (format != QStringLiteral("moodle")) {
    err << Tr(export_words::kUnknownFormat).arg(parser.value(kExport)) << '\n';
    return std::nullopt;
  }
  return request;
}

// A report before the program has started: the translations need an application object,
// which lives only as long as the report, since the window's own is yet to come.
void Report(int& argc, char** argv, const std::function<void(QTextStream& err)>& report) {
  // Qt keeps a reference to argc and may remove arguments it knows, which is why argc is handed
  // down by reference. The stream, made later, is destroyed first and so is flushed while the
  // application object still exists.
  QCoreApplication app(argc, argv);
  InstallTranslations(QLocale::system().uiLanguages());
  QTextStream err(stderr);
  report(err);
}
}  // namespace

void AddRendoOptions(QCommandLineParser& parser) {
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({kCheck, QStringLiteral("check the question files given, print what is wrong "
                                           "with them and open no window")});
  parser.addOption({kVerbose, QStringLiteral("with --check: first say for each file which "
                                             "encoding it was read in (UTF-8 or Shift-JIS)")});
  parser.addOption({kReadings, QStringLiteral("with --check: also note each reading the file "
                                              "gives that the dictionary reads otherwise")});
  parser.addOption({kProgress, QStringLiteral("print, for each question file given, its questions, "
                                              "those answered, those due for review now, the "
                                              "next day one is due and the first-try rate of "
                                              "the last 7 days, and open no window")});
  parser.addOption({kWorksheet, QStringLiteral("write the worksheet of each question file given "
                                               "as a PDF, as File > Print lays it out, and open "
                                               "no window: <name>.pdf in the current folder")});
  parser.addOption({kExport,
                    QStringLiteral("write every question of the question files given into one "
                                   "file for a learning-management system, Moodle XML (moodle) "
                                   "or GIFT (gift), and open no window: <name>.xml or "
                                   "<name>.gift.txt in the current folder"),
                    QStringLiteral("moodle|gift")});
  parser.addOption(
      {kSuggestReadings, QStringLiteral("print the question file given with a reading from the "
                                        "dictionary after every run of kanji that has none, in the "
                                        "file's own encoding, and open no window")});
  // Either spelling, -o or --output, sets the same option, so asking for kOutput finds both.
  parser.addOption({{kOutput, QStringLiteral("output")},
                    QStringLiteral("with --worksheet: the folder for the PDFs, or with one file "
                                   "the PDF's name; with --export or --suggest-readings: the "
                                   "file's name"),
                    QStringLiteral("DIR|NAME.pdf|FILE")});
  // The last argument is the default that value() returns when the option is absent. --scale and
  // --furigana have one too, so ReadWorksheetRequest needs no case for a missing option.
  parser.addOption({kPaper,
                    QStringLiteral("with --worksheet: the paper, a4 (the default) or letter"),
                    QStringLiteral("a4|letter"), QStringLiteral("a4")});
  parser.addOption({kScale,
                    QStringLiteral("with --worksheet: large print, the same pages at a size in "
                                   "percent from 100 (the default) to 300"),
                    QStringLiteral("PERCENT"), QStringLiteral("100")});
  parser.addOption(
      {kForce, QStringLiteral("with --worksheet, --export or --suggest-readings: replace "
                              "files that are there")});
  parser.addOption({kFurigana,
                    QStringLiteral("with --worksheet: print readings over the kanji (on, the "
                                   "default) or the kanji alone (off)"),
                    QStringLiteral("on|off"), QStringLiteral("on")});
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("question file to open"));
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  // The program's own name, argv[0], is kept: the parser expects it first and skips it.
  for (int i = 0; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  return arguments;
}

bool ParseRendoOptions(int& argc, char** argv, QCommandLineParser& parser,
                       const QStringList& arguments) {
  // Holds a function rather than a text, because no translations are installed yet. Report calls
  // it once they are, while the parser it refers to is still alive.
  std::function<QString()> reason;
  // parse() only reports failure, where process() would print its own message and end the program.
  // It has to come first, since the conditions after it ask about parsed options.
  if (!parser.parse(arguments)) {
    reason = [&parser] { return parser.errorText(); };
  } else if (parser.isSet(kWorksheet) && parser.positionalArguments().isEmpty()) {
    reason = [] { return Tr(worksheet_words::kNoFiles); };
  } else if (parser.isSet(kScale) && !ScalePercentOf(parser.value(kScale))) {
    reason = [&parser] { return Tr(worksheet_words::kScaleOutOfRange).arg(parser.value(kScale)); };
  } else if (parser.isSet(kExport) && parser.positionalArguments().isEmpty()) {
    reason = [] { return Tr(export_words::kNoFiles); };
  } else if (parser.isSet(kSuggestReadings) && parser.positionalArguments().size() != 1) {
    // Both no file and two files are refused. RunTerminalCommand takes the first name without
    // looking, and depends on this.
    reason = [] { return Tr(reading_words::kOneFile); };
  } else {
    return true;
  }
  Report(argc, argv, [&reason](QTextStream& err) {
    // The reason may quote an argument, so it is escaped before it reaches the terminal; the usage
    // text is the program's own.
    err << QStringLiteral("rendo: ") << EscapedName(reason()) << '\n'
        << QString::fromUtf8(ui_words::kUsage) << '\n';
  });
  return false;
}

bool IsTerminalCommand(const QCommandLineParser& parser) {
  // The names are written out again here, so a new command has to be added to this list as well as
  // to RunTerminalCommand. "help-all" comes with addHelpOption().
  for (const char* option : {"check", "progress", "worksheet", "export", "suggest-readings", "help",
                             "help-all", "version"}) {
    if (parser.isSet(QString::fromLatin1(option))) return true;
  }
  return false;
}

int RunTerminalCommand(int argc, char** argv, QCommandLineParser& parser,
                       const QStringList& arguments) {
  // A worksheet is laid out in the system's fonts, which a window system provides; the
  // offscreen one needs no display.
  const bool worksheet = parser.isSet(kWorksheet);
  // A platform the user has chosen stands. The variable has to be set before the QGuiApplication
  // is made, which reads it while starting.
  if (worksheet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Only the worksheet pays for a window system; the other commands run on a plain core
  // application. argc is this function's own copy and outlives the object that refers to it.
  std::unique_ptr<QCoreApplication> app = worksheet
                                              ? std::make_unique<QGuiApplication>(argc, argv)
                                              : std::make_unique<QCoreApplication>(argc, argv);
  // Name and version have to be set before process(), which prints them for --version.
  app->setApplicationName(QStringLiteral("rendo"));
  app->setApplicationVersion(QStringLiteral("3.0"));
  InstallTranslations(QLocale::system().uiLanguages());
  // Given the list made by ArgumentsOf rather than the application's own, so that file names stay
  // as FileNameFromBytes made them.
  parser.process(arguments);  // --help and --version end the program here
  QTextStream out(stdout);
  QTextStream err(stderr);
  // When several commands are given, the first match in this order runs alone: progress,
  // suggest-readings, export, worksheet, check. So --check with --export only exports.
  if (parser.isSet(kProgress)) return RunProgress(parser.positionalArguments(), out, err);
  if (parser.isSet(kSuggestReadings)) {
    return RunSuggestReadings(
        {parser.positionalArguments().front(), parser.value(kOutput), parser.isSet(kForce)}, err);
  }
  if (parser.isSet(kExport)) {
    const std::optional<ExportRequest> request = ReadExportRequest(parser, err);
    // Without a request the reason is already on the error stream, and only the exit code is left
    // to give.
    return request ? RunExport(*request, out, err) : 1;
  }
  // What remains is --check, provided the caller has asked IsTerminalCommand first: help and
  // version have ended the program above.
  if (!worksheet) {
    return RunCheck(parser.positionalArguments(), out, parser.isSet(kVerbose),
                    parser.isSet(kReadings));
  }
  const std::optional<WorksheetRequest> request = ReadWorksheetRequest(parser, err);
  return request ? RunWorksheet(*request, out, err) : 1;
}

bool WindowCanOpen(int& argc, char** argv) {
  // Asked before any window application is made, because Qt aborts the program when it cannot
  // start its platform. The report below needs no display, as it uses a core application.
  if (CanOpenDisplay()) return true;
  Report(argc, argv, [](QTextStream& err) { err << Tr(ui_words::kNoDisplay) << '\n'; });
  return false;
}
