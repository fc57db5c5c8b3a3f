/*
 * Reads question files named on the command line and words what went wrong with them.
 * LoadCommandSet builds on the other functions: it reads, then refuses, or loads into the caller's
 * document.
 */
#include "app/command_file.h"

#include <cstring>

#include "app/command_file_words.h"
#include "app/unreadable_text.h"
#include "doc/rendo_doc.h"
#include "res/qt_translation.h"
#include "text/qt_file_name.h"

std::filesystem::path CommandFilePath(const QString& name) { return BytesOfFileName(name); }

QuestionFile ReadCommandFile(const QString& name, std::size_t maxFaults) {
  return ReadQuestionFile(CommandFilePath(name), maxFaults);
}

QString CannotReadText(const QuestionFile& file) {
  return Tr(command_file_words::kCannotRead).arg(QString::fromLocal8Bit(std::strerror(file.error)));
}

QString FileLine(const QString& name, const QString& message) {
  return NamedText(QStringLiteral("%1: %2"), name, EscapedName(message));
}

std::optional<SetProblem> LoadCommandSet(const QString& name, CRendoDoc& doc,
                                         LoadListener* listener) {
  // One fault is enough, as only the first is shown.
  const QuestionFile file = ReadCommandFile(name, 1);
  if (file.status != FileBytes::Status::kRead) {
    return SetProblem{FileLine(name, CannotReadText(file)), 2};
  }
  if (!file.faults.empty()) {
    return SetProblem{FileLine(name, UnreadableTextMessage(file.faults.front())), 1};
  }
  Archive archive = Archive::ForLoading(file.bytes);
  doc.Load(archive, listener);
  // The document is loaded by now, so a refusal here leaves it changed. An empty prefix is the
  // sign that the file gave no set.
  if (doc.m_strMediaPrefix.empty()) {
    return SetProblem{FileLine(name, Tr(command_file_words::kNotASet)), 1};
  }
  return std::nullopt;
}
