/*
 * Sets the application's name, version and translations on construction; InitInstance then parses
 * the command line, builds the main window and opens the first file named, or a new document when
 * none is.
 */
#include "app/rendo_app.h"

#include <QCommandLineParser>
#include <QLocale>

#include "app/command_file.h"
#include "app/command_line.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"

CRendoApp::CRendoApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromUtf8(ui_words::kAppName));
  setApplicationVersion(QStringLiteral("3.0"));
  InstallTranslations(QLocale::system().uiLanguages());
}

CRendoApp::~CRendoApp() = default;

bool CRendoApp::InitInstance(const QStringList& arguments, const FrameSeams& seams) {
  setOrganizationName(QString::fromUtf8(ui_words::kSettingsKey));

  QCommandLineParser parser;
  AddRendoOptions(parser);
  // Ends the program itself on an unknown option, before any window exists.
  parser.process(arguments);

  frame_ = std::make_unique<CMainFrame>(seams);
  const QStringList files = parser.positionalArguments();
  const bool opened = files.isEmpty()
                          ? frame_->Documents().OnFileNew()
                          : frame_->Documents().OpenDocumentFile(CommandFilePath(files.first()));
  if (!opened) {
    // MainFrame() is null again after a failed start.
    frame_.reset();
    return false;
  }
  frame_->show();
  return true;
}
