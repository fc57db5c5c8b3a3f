#include "app/command_line.h"
#include "app/rendo_app.h"

int main(int argc, char** argv) {
  if (IsTerminalCommand(argc, argv)) return RunTerminalCommand(argc, argv);
  CRendoApp theApp(argc, argv);
  if (!theApp.InitInstance(theApp.arguments())) return 1;
  return theApp.exec();
}
