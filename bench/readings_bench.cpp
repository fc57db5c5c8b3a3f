// Readings from the dictionary for every question of a 100-question set, on top of loading
// it, against loading it alone; the dictionary is opened before anything is timed, as it is
// once the learner has turned the readings on.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "doc/message_box.h"
#include "doc/question_file.h"
#include "doc/rendo_doc.h"
#include "media/reading_module.h"
#include "ratio_reporter.h"
#include "text/reading_guess.h"
#include "text/ruby.h"

namespace {

// A hundred questions of learner sentences, without their readings, in CP932.
std::filesystem::path MakeSet() {
  std::ifstream in(RENDO_FIXTURES "/readings/textbook_sentences.txt", std::ios::binary);
  std::stringstream sentences;
  sentences << in.rdbuf();
  std::string body = "<<## Top ##>>\r\n\xe8\xaa\xad\xe3\x81\xbf\r\nm\r\n";
  std::istringstream lines(sentences.str());
  std::string line;
  for (int question = 0; question < 100; ++question) {
    if (!std::getline(lines, line)) {
      lines.clear();
      lines.seekg(0);
      std::getline(lines, line);
    }
    body += line + " __\r\n#a#b\r\n1\r\n";
  }
  std::string cp932 = QuestionFileOf(body, 1).bytes;
  std::string bare;
  for (const ruby::Run& run : ruby::Split(cp932)) bare += run.base;
  const auto path = std::filesystem::temp_directory_path() / "rendo-bench-readings.txt";
  std::ofstream(path, std::ios::binary) << bare;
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
