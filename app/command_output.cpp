/*
 * Guards the target name before a command's output reaches the disk. An input file or another
 * question file is refused even with force; a plain existing file is refused only without it.
 * OutputFile then opens, writes and commits in that order, and the first step to fail decides the
 * message.
 */
#include "app/command_output.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/command_file.h"
#include "app/worksheet_words.h"
#include "doc/rendo_doc.h"
#include "doc/same_file.h"
#include "print/output_file.h"
#include "print/qt_pdf_printer.h"
#include "res/qt_translation.h"

namespace fs = std::filesystem;

namespace {

// A question file, in either encoding, is never written over, named on the line or not.
bool IsAQuestionFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Three bytes more than the marker, so that the whole marker is still there once a byte order
  // mark is cut off.
  std::string start(3 + kStartMarker.size(), '\0');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  // A file shorter than that, or one that cannot be opened, leaves only the bytes read.
  start.resize(static_cast<std::size_t>(file.gcount()));
  if (start.starts_with("\xEF\xBB\xBF")) start.erase(0, 3);
  return start.starts_with(kStartMarker);
}

}  // namespace

std::optional<QString> WriteCommandOutput(const QString& target, const QStringList& inputs,
                                          const std::string& bytes, bool force) {
  const fs::path path = CommandFilePath(target);
  for (const QString& file : inputs) {
    if (SameFile(CommandFilePath(file), path))
      return Tr(worksheet_words::kOutputIsInput).arg(target);
  }
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link counts as existing.
  const bool exists = fs::exists(fs::symlink_status(path, error));
  if (exists && IsAQuestionFile(path)) return Tr(worksheet_words::kOutputIsInput).arg(target);
  if (exists && !force) return Tr(worksheet_words::kOutputExists).arg(target);
  OutputFile output;
  if (output.Open(path) && output.Write(bytes) && output.Commit(force)) return std::nullopt;
  return output.Error() == EEXIST ? Tr(worksheet_words::kOutputExists).arg(target)
                                  : CannotWriteText(target, output.Error());
}
