// A whole question file through the loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "doc/rendo_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentMessageBox box;
  static CRendoDoc doc(box);  // kept, so that later files load over earlier ones
  Archive archive =
      Archive::ForLoading(std::string_view(reinterpret_cast<const char*>(data), size));
  doc.Serialize(archive);
  std::string text, choices, answers;
  for (int i = 1; i <= doc.m_nCount; ++i) doc.GetQuestion(text, choices, answers, i);
  return 0;
}
