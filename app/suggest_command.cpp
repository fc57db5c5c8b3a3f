/*
 * Loads the set to check it, reads the file's raw bytes again, and sends them with the
 * dictionary's readings to stdout or the named output. Any failure returns at once, so writing
 * starts only after the set, the bytes and the dictionary have proved usable.
 */
#include "app/suggest_command.h"

#include <cstdio>

#include "app/command_file.h"
#include "app/command_output.h"
#include "app/reading_refusal.h"
#include "doc/document_manager.h"
#include "doc/message_box.h"
#include "doc/reading_suggestion.h"
#include "doc/rendo_doc.h"
#include "res/qt_translation.h"

int RunSuggestReadings(const SuggestRequest& request, QTextStream& err) {
  SilentMessageBox box;
  CRendoDoc doc(box);
  if (const std::optional<SetProblem> problem = LoadCommandSet(request.file, doc)) {
    err << problem->line << '\n';
    return problem->exitCode;
  }
  // The file's own bytes, read once more: the set's are CP932.
  QuestionFile file;
  // Fills only the FileBytes part; a failed read keeps its status for the test below.
  static_cast<FileBytes&>(file) =
      ReadFileBytes(CommandFilePath(request.file), kMaxQuestionFileBytes);
  // Copied first, since the next line replaces file as a whole and SuggestReadings takes both
  // forms.
  const std::string original = file.bytes;
  if (file.status == FileBytes::Status::kRead) file = QuestionFileOf(original, 1);
  if (file.status != FileBytes::Status::kRead || !file.faults.empty()) {
    err << FileLine(request.file, CannotReadText(file)) << '\n';
    return 2;
  }
  const OpenedReadings& readings = SystemReadings();
  if (!readings.dictionary) {
    err << QStringLiteral("rendo: ") << ReadingsRefusalText(readings) << '\n';
    return 1;
  }
  const std::string bytes =
      SuggestReadings(original, file.bytes, file.encoding, *readings.dictionary);
  if (request.output.isEmpty()) {
    // fwrite may only fill the buffer, so a full disk can show up first in fflush; 0 needs both to
    // succeed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return std::fflush(stdout) == 0 && written ? 0 : 2;
  }
  if (const std::optional<QString> refusal =
          WriteCommandOutput(request.output, {request.file}, bytes, request.force)) {
    err << QStringLiteral("rendo: ") << EscapedName(*refusal) << '\n';
    return 1;
  }
  return 0;
}
