#pragma once

// A file named on the command line, taken one way by all that are given one: --check,
// --progress, --worksheet and --export, and the window when it starts with a set. Its name
// stays the bytes it was given; it is read by the reader that opens a set in the window, so
// that a UTF-8 copy of a set, with a byte-order mark or without, holds the same questions
// (and their history) as its CP932 original; and a line about it shows its name escaped for
// the terminal, put in with the line's other values by one arg(), so that a "%1" in a name
// stays as it is.

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "app/terminal_text.h"
#include "doc/question_file.h"

class CRendoDoc;
class LoadListener;

// The file a name from the command line stands for: the bytes it was given.
std::filesystem::path CommandFilePath(const QString& name);

// The question file of a name from the command line, read as the window reads it, with
// at most maxFaults of the characters that keep a UTF-8 file from being read.
QuestionFile ReadCommandFile(const QString& name, std::size_t maxFaults);

// Why a file was not read, from its error.
QString CannotReadText(const QuestionFile& file);

// A text whose %1 is a file's name and whose %2.. are the values, all put in at once.
template <typename... Values>
QString NamedText(const QString& text, const QString& name, const Values&... values) {
  return text.arg(EscapedName(name), values...);
}

// "FILE: message" for the terminal.
QString FileLine(const QString& name, const QString& message);

// Why a command has no set of a file, and its exit code for it.
struct SetProblem {
  QString line;  // "FILE: message"
  int exitCode;  // 2 when the file could not be read, 1 when it is no set
};

// The set of a name from the command line, loaded into doc as the window loads it, or why
// there is none; a listener hears what each line was.
std::optional<SetProblem> LoadCommandSet(const QString& name, CRendoDoc& doc,
                                         LoadListener* listener = nullptr);
