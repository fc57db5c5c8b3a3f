// A whole question file through the loader, into a fresh document each time: what it
// loads is made of the file's own lines, as the file's rules say.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "doc/rendo_doc.h"

namespace {

// Whether text is lines each ended by CR LF, none of which starts a comment or choices or
// is the end marker.
bool IsQuestionText(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(0, end);
    if (line.starts_with('/') || line.starts_with('#') || line == kEndMarker) return false;
    text.remove_prefix(end + 2);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  SilentMessageBox box;
  CRendoDoc doc(box);
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  if (!file.starts_with(kStartMarker) && (doc.m_nCount != 0 || !doc.m_strTitle.empty())) {
    __builtin_trap();
  }
  if (doc.m_nCount < 0 || doc.m_nCount > CRendoDoc::kMaxQuestions) __builtin_trap();
  if (doc.m_nCount > 0 && (doc.m_nCurrent != 1 || doc.MasteredCount() != 0)) __builtin_trap();
  std::string text, choices, answers;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    if (doc.GetQuestion(text, choices, answers, i) != 0) __builtin_trap();
    if (!choices.starts_with('#') || !IsQuestionText(text)) __builtin_trap();
    if (file.find(choices) == std::string_view::npos) __builtin_trap();
    if (file.find(answers) == std::string_view::npos) __builtin_trap();
  }
  if (doc.GetQuestion(text, choices, answers, doc.m_nCount + 1) != -1) __builtin_trap();
  return 0;
}
