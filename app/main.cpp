/*
 * Parses the arguments, then takes one of two ways: a terminal command, or the window with its
 * event loop. Failed parsing or start-up ends with 1.
 */
#include <QCommandLineParser>

#include "app/command_line.h"
#include "app/rendo_app.h"

int main(int argc, char** argv) {
  const QStringList arguments = ArgumentsOf(argc, argv);
  QCommandLineParser parser;
  AddRendoOptions(parser);
  if (!ParseRendoOptions(argc, argv, parser, arguments)) return 1;
  if (IsTerminalCommand(parser)) return RunTerminalCommand(argc, argv, parser, arguments);
  if (!WindowCanOpen(argc, argv)) return 1;
  CRendoApp theApp(argc, argv);
  if (!theApp.InitInstance(arguments)) return 1;
  return theApp.exec();
}
