#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstring>

#include "app/check_command.h"

namespace {
const QString kCheck = QStringLiteral("check");
}

void AddRendoOptions(QCommandLineParser& parser) {
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({kCheck, QStringLiteral("check the question files given, print what is wrong "
                                           "with them and open no window")});
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("question file to open"));
}

bool IsTerminalCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"--check", "--help", "-h", "--help-all", "--version", "-v"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

int RunTerminalCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("rendo"));
  app.setApplicationVersion(QStringLiteral("3.0"));
  QCommandLineParser parser;
  AddRendoOptions(parser);
  parser.process(app);  // --help and --version end the program here
  QTextStream out(stdout);
  return RunCheck(parser.positionalArguments(), out);
}
