// Any bytes through the reading notation's parser: no crash, and the pieces cover the
// input exactly once, in order, each within it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/ruby.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t covered = 0;
  for (const ruby::Run& run : ruby::Split(text)) {
    const bool inside = run.base.data() >= text.data() + run.begin &&
                        run.base.data() + run.base.size() <= text.data() + run.end;
    if (run.begin != covered || run.end <= run.begin || !inside) __builtin_trap();
    covered = run.end;
  }
  if (covered != size) __builtin_trap();
  for (const ruby::Fault& fault : ruby::Faults(text)) {
    if (fault.position >= size) __builtin_trap();
  }
  return 0;
}
