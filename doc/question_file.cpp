/*
 * Gets a question file's bytes, from disk or from the caller, and passes both through one
 * conversion, so the same bytes give the same result.
 */
#include "doc/question_file.h"

#include <utility>

#include "doc/document_manager.h"

namespace {

void TurnIntoCp932(QuestionFile& file, std::size_t maxFaults) {
  utf8::Turned turned = utf8::ToCp932(file.bytes, maxFaults);
  file.encoding = turned.encoding;
  file.faults = std::move(turned.faults);
}

}  // namespace

QuestionFile ReadQuestionFile(const std::filesystem::path& path, std::size_t maxFaults) {
  QuestionFile file;
  // Assigns the base part alone; after a failed read, encoding and faults keep their defaults.
  static_cast<FileBytes&>(file) = ReadFileBytes(path, kMaxQuestionFileBytes);
  if (file.status == FileBytes::Status::kRead) TurnIntoCp932(file, maxFaults);
  return file;
}

QuestionFile QuestionFileOf(std::string bytes, std::size_t maxFaults) {
  QuestionFile file;
  file.status = FileBytes::Status::kRead;
  file.bytes = std::move(bytes);
  TurnIntoCp932(file, maxFaults);
  return file;
}
