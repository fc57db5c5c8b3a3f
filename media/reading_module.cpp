/*
 * Opens a reading dictionary through a function table from a module that is loaded once.
 * CheckReadings looks at the module first and the folder's files second; OpenReadings goes on only
 * when that passes, and wraps the opened handle in a ModuleDictionary that closes it.
 */
#include "media/reading_module.h"

#include "media/reading_module_entries.h"

namespace {

class ModuleDictionary : public ReadingDictionary {
 public:
  ModuleDictionary(const RendoReadingEntries* entries, RendoReadingDictionary* dictionary)
      : entries_(entries), dictionary_(dictionary) {}
  ~ModuleDictionary() override { entries_->close(dictionary_); }
  // The object owns its handle; a copy would close the same one twice.
  ModuleDictionary(const ModuleDictionary&) = delete;
  ModuleDictionary& operator=(const ModuleDictionary&) = delete;

  std::vector<DictionaryWord> Words(std::string_view utf8) const override {
    std::vector<DictionaryWord> words;
    // The vector's address travels as the context and comes back to Take, which appends to it.
    entries_->words(dictionary_, utf8.data(), utf8.size(), Take, &words);
    return words;
  }

 private:
  static void Take(void* context, size_t begin, size_t end, const char* reading, size_t size) {
    static_cast<std::vector<DictionaryWord>*>(context)->push_back(
        {begin, end, std::string(reading, size)});
  }

  const RendoReadingEntries* entries_;
  RendoReadingDictionary* dictionary_;
};

const LoadedModule& Module() {
  static const LoadedModule module = LoadModule("rendo-readings.so", kReadingEntriesSymbol);
  return module;
}

}  // namespace

OpenedReadings CheckReadings(const std::filesystem::path& folder) {
  using Refusal = OpenedReadings::Refusal;
  if (!Module().entries) return {nullptr, Refusal::kNoModule, Module().detail, Module().refusal};
  const DictionaryCheck check = CheckDictionaryFiles(folder);
  if (check.refusal == DictionaryRefusal::kMissing)
    return {nullptr, Refusal::kNoDictionary, check.detail};
  if (check.refusal == DictionaryRefusal::kTruncated)
    return {nullptr, Refusal::kDamaged, check.detail};
  // A null dictionary with kNone means that the check passed, so test refusal, not the pointer.
  return {};
}

OpenedReadings OpenReadings(const std::filesystem::path& folder) {
  using Refusal = OpenedReadings::Refusal;
  OpenedReadings checked = CheckReadings(folder);
  if (checked.refusal != Refusal::kNone) return checked;
  const auto* entries = EntriesOf<RendoReadingEntries>(Module());
  char error[512] = {};
  RendoReadingDictionary* opened = entries->open(folder.c_str(), error, sizeof error);
  if (!opened) return {nullptr, Refusal::kCannotOpen, error};
  return {std::make_unique<ModuleDictionary>(entries, opened), Refusal::kNone, {}};
}

const OpenedReadings& SystemReadings() {
  // Module's static is completed while this one is being initialised, so it is destroyed later,
  // after the dictionary has been closed through the table.
  static const OpenedReadings readings = OpenReadings(kSystemReadingDictionary);
  return readings;
}
