// Readings from the dictionary for every question of a 100-question set, on top of loading
// it, against loading it alone; the dictionary is opened before anything is timed, as it is
// once the learner has turned the readings on.
#include <filesystem>
#include <string>

#include "doc/message_box.h"
#include "doc/question_file.h"
#include "doc/rendo_doc.h"
#include "media/reading_module.h"
#include "ratio_reporter.h"
#include "reading_set.h"
#include "text/reading_guess.h"

namespace {

std::filesystem::path MakeSet() {
  const auto path = std::filesystem::temp_directory_path() / "rendo-bench-readings.txt";
  WriteReadingSet(path);
  return path;
}

const std::filesystem::path& Set() {
  static const std::filesystem::path path = MakeSet();
  return path;
}

std::unique_ptr<CRendoDoc> Load(SilentMessageBox& box) {
  auto doc = std::make_unique<CRendoDoc>(box);
  QuestionFile file = ReadQuestionFile(Set(), 1);
  Archive archive = Archive::ForLoading(file.bytes);
  doc->Serialize(archive);
  return doc;
}

void Floor(benchmark::State& state) {
  SilentMessageBox box;
  for (auto _ : state) benchmark::DoNotOptimize(Load(box)->m_nCount);
}

void Readings(benchmark::State& state) {
  SilentMessageBox box;
  const ReadingDictionary& dictionary = *SystemReadings().dictionary;
  for (auto _ : state) {
    const std::unique_ptr<CRendoDoc> doc = Load(box);
    std::size_t readings = 0;
    for (int i = 1; i <= doc->m_nCount; ++i) {
      std::string text, choices, answers;
      doc->GetQuestion(text, choices, answers, i);
      readings += GuessReadings(text, dictionary).size();
    }
    benchmark::DoNotOptimize(readings);
  }
}

BENCHMARK(Floor)->Name("Floor/set_of_100")->Unit(benchmark::kMillisecond);
BENCHMARK(Readings)->Name("Readings/set_of_100")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!SystemReadings().dictionary) {
    std::fprintf(stderr, "skipped: no dictionary of readings (%s)\n",
                 SystemReadings().detail.c_str());
    return 0;
  }
  Set();
  return RunWithRatios(argc, argv);
}
