// A dictionary folder is checked whole before the analyser maps it: every file cut short is
// refused with its name, and the system's dictionary, where installed, opens and reads.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "media/dictionary_files.h"
#include "media/reading_module.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSystem = kSystemReadingDictionary;

void SkipWithoutDictionary() {
  if (!fs::exists(kSystem / "sys.dic")) GTEST_SKIP() << kSystem << " is not installed";
}

// A copy of the system's dictionary in a folder of the test's own (tests run side by side),
// with one file cut to a share of its size.
fs::path CopyWithCut(const char* name, double share) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string own = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : own) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const fs::path folder = fs::path(testing::TempDir()) / ("rendo-dictionary-" + own);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* file : {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"})
    fs::copy_file(kSystem / file, folder / file);
  if (name)
    fs::resize_file(folder / name,
                    static_cast<std::uintmax_t>(fs::file_size(folder / name) * share));
  return folder;
}

TEST(DictionaryFiles, TheSystemsDictionaryIsWhole) {
  SkipWithoutDictionary();
  EXPECT_EQ(CheckDictionaryFiles(kSystem).refusal, DictionaryRefusal::kNone);
}

struct Cut {
  const char* file;
  double share;
};

// Stable test names: the file and the share.
void PrintTo(const Cut& cut, std::ostream* os) { *os << cut.file << "_" << cut.share; }

class CutDictionary : public testing::TestWithParam<Cut> {};

TEST_P(CutDictionary, IsRefusedBeforeTheAnalyserMapsIt) {
  SkipWithoutDictionary();
  const fs::path folder = CopyWithCut(GetParam().file, GetParam().share);
  const DictionaryCheck check = CheckDictionaryFiles(folder);
  EXPECT_EQ(check.refusal, DictionaryRefusal::kTruncated);
  EXPECT_EQ(check.detail, (folder / GetParam().file).string());
  const OpenedReadings opened = OpenReadings(folder);
  EXPECT_EQ(opened.dictionary, nullptr);
  EXPECT_EQ(opened.refusal, OpenedReadings::Refusal::kDamaged);
}

INSTANTIATE_TEST_SUITE_P(Files, CutDictionary,
                         testing::Values(Cut{"sys.dic", 0.5}, Cut{"sys.dic", 0.999},
                                         Cut{"sys.dic", 0.0}, Cut{"unk.dic", 0.5},
                                         Cut{"matrix.bin", 0.9}, Cut{"char.bin", 0.5}));

TEST(DictionaryFiles, AMissingFileIsNamed) {
  SkipWithoutDictionary();
  const fs::path folder = CopyWithCut(nullptr, 1);
  fs::remove(folder / "dicrc");
  const DictionaryCheck check = CheckDictionaryFiles(folder);
  EXPECT_EQ(check.refusal, DictionaryRefusal::kMissing);
  EXPECT_EQ(check.detail, (folder / "dicrc").string());
  EXPECT_EQ(OpenReadings(folder).refusal, OpenedReadings::Refusal::kNoDictionary);
}

TEST(DictionaryFiles, ACopyThatIsWholeOpens) {
  SkipWithoutDictionary();
  const OpenedReadings opened = OpenReadings(CopyWithCut(nullptr, 1));
  ASSERT_NE(opened.dictionary, nullptr) << opened.detail;
  const std::vector<DictionaryWord> words = opened.dictionary->Words("東京");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].reading, "トウキョウ");
}

}  // namespace
