#pragma once

class QCommandLineParser;

// rendo [--check] [FILE...], with --help and --version.
void AddRendoOptions(QCommandLineParser& parser);

// Whether the command line is for the terminal alone (--check, --help, --version), which
// needs no display.
bool IsTerminalCommand(int argc, char** argv);

// Carries out a terminal command and returns the program's exit code.
int RunTerminalCommand(int argc, char** argv);
