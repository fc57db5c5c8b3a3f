#pragma once

#include <QStringList>

class QCommandLineParser;

// The program's arguments with each name kept as the bytes it was given.
QStringList ArgumentsOf(int argc, char** argv);

// rendo [--check | --progress | --worksheet | --export FORMAT] [--] [FILE...], with --help
// and --version.
void AddRendoOptions(QCommandLineParser& parser);

// Parses the arguments before anything else starts; a bad option, a command without the
// files it needs, or a --scale out of the window's sizes, is reported on the terminal with
// the usage line, and gives false.
bool ParseRendoOptions(int& argc, char** argv, QCommandLineParser& parser,
                       const QStringList& arguments);

// Whether the command line is for the terminal alone (--check, --progress, --worksheet,
// --export, --help, --version), which needs no display.
bool IsTerminalCommand(const QCommandLineParser& parser);

// Carries out a terminal command and returns the program's exit code.
int RunTerminalCommand(int argc, char** argv, QCommandLineParser& parser,
                       const QStringList& arguments);

// Where a window is needed: false, with the reason on the terminal, when no display can
// be opened.
bool WindowCanOpen(int& argc, char** argv);
