#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "app/check_command.h"
#include "app/rendo_app.h"

namespace {

// The question-file checker runs without a window.
int Check(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({QStringLiteral("check"), QStringLiteral("check question files")});
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("question files"));
  parser.process(app);
  QTextStream out(stdout);
  return RunCheck(parser.positionalArguments(), out);
}

}  // namespace

int main(int argc, char** argv) {
  if (IsCheckCommand(argc, argv)) return Check(argc, argv);
  CRendoApp theApp(argc, argv);
  if (!theApp.InitInstance(theApp.arguments())) return 1;
  return theApp.exec();
}
