// The reading module: MeCab behind the table of media/reading_module_entries.h, so that the
// program neither links the analyser nor pays for its dictionary before readings are asked.
#include <mecab.h>

#include <cstring>
#include <string_view>

#include "media/module_entry.h"
#include "media/reading_module_entries.h"

namespace {

// The reading is the eighth field of the word's features; an unknown word has none.
std::string_view Reading(const char* feature) {
  std::string_view rest(feature);
  for (int field = 0; field < 7; ++field) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return {};
    rest.remove_prefix(comma + 1);
  }
  const std::string_view reading = rest.substr(0, rest.find(','));
  return reading == "*" ? std::string_view() : reading;
}

RendoReadingDictionary* Open(const char* folder, char* error, size_t errorSize) {
  // No rc file of the system's: the dictionary's own dicrc says all.
  const char* argv[] = {"rendo", "-r", "/dev/null", "-d", folder};
  mecab_t* mecab = mecab_new(5, const_cast<char**>(argv));
  if (!mecab) {
    std::strncpy(error, mecab_strerror(nullptr), errorSize - 1);
    error[errorSize - 1] = '\0';
  }
  return reinterpret_cast<RendoReadingDictionary*>(mecab);
}

void Close(RendoReadingDictionary* dictionary) {
  mecab_destroy(reinterpret_cast<mecab_t*>(dictionary));
}

void Words(RendoReadingDictionary* dictionary, const char* text, size_t size, RendoTakeWord take,
           void* context) {
  mecab_t* mecab = reinterpret_cast<mecab_t*>(dictionary);
  for (const mecab_node_t* node = mecab_sparse_tonode2(mecab, text, size); node;
       node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    const std::string_view reading = Reading(node->feature);
    const size_t begin = static_cast<size_t>(node->surface - text);
    take(context, begin, begin + node->length, reading.data(), reading.size());
  }
}

constexpr RendoReadingEntries kEntries = {Open, Close, Words};

}  // namespace

RENDO_MODULE_VERSION_ENTRY

RENDO_MODULE_ENTRY const void* rendo_reading_entries() { return &kEntries; }
