// What the learner's history costs: the press that completes a question with recording
// on against recording off (medians, as a learner feels the typical press), and reading
// the progress of ten sets of 100 questions from a history of 100,000 answers against
// loading those sets alone.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "doc/archive.h"
#include "history/answer_recorder.h"
#include "history/history_writer.h"
#include "history/local_day.h"
#include "history/set_history.h"
#include "ratio_reporter.h"
#include "view/drill_state.h"
#include "view_fakes.h"

namespace fs = std::filesystem;

namespace {

// 100 questions of one blank each, in file order; set n differs from the others.
std::string SetFile(int n) {
  // The set number goes into every question text, so question 5 of set 0 and question 5 of set 1
  // are different texts.
  std::string file = "<<## Top ##>>\nSet\nP\n";
  for (int i = 1; i <= 100; ++i) {
    file += "Set " + std::to_string(n) + " question " + std::to_string(i) + " __\n#$a#b\n1\n";
  }
  return file;
}

// Both benchmarks use this one path, so each call first deletes what an earlier run left and
// starts with an empty folder.
fs::path Folder() {
  const fs::path folder = fs::current_path() / "history-bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Takes a copy because nth_element reorders it. The list must not be empty; for an even count this
// is the upper middle value, so 2,000 presses give the 1,001st smallest.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void Press(benchmark::State& state, bool recording) {
  const fs::path folder = Folder();
  // Built with recording off as well, so the two cases differ only in whether the recorder has a
  // sink. Declared before the recorder, it also outlives the recorder's pointer to it.
  HistoryWriter writer(folder / "history.sqlite", nullptr);
  FakeViewWorld world;
  CRendoDoc doc(world.box);
  AnswerRecorder recorder(doc, NowMilliseconds);
  if (recording) recorder.SetSink(&writer);
  ViewServices services = world.services;
  services.answers = &recorder;
  CRendoView view(doc, services);
  const std::string file = SetFile(0);
  std::vector<double> presses;
  for (auto _ : state) {
    // Moving on and loading come before the clock starts. Next goes first, so that if it leaves
    // the document without a set, the check below loads one before a button is looked up.
    if (world.form.IsVisible(IDC_NEXT)) view.OnCommand(IDC_NEXT);
    if (doc.m_strMediaPrefix.empty()) {
      Archive archive = Archive::ForLoading(file);
      doc.Serialize(archive);
      view.OnInitialUpdate();
    }
    const int button = ChoiceButtonId(g_nKeyButton[g_nBlank]);
    const auto start = std::chrono::steady_clock::now();
    view.OnCommand(button);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    presses.push_back(took.count());
    // Only the press counts as the iteration's time; the ratio line compares the means of these,
    // while the medians appear in the counter.
    state.SetIterationTime(took.count());
  }
  state.counters["median_us"] = Median(presses) * 1e6;
  fs::remove_all(folder);
}

// Ten sets and, with history, 100 answers for each of their 1,000 questions over the
// last 200 days.
void Progress(benchmark::State& state, bool history) {
  const fs::path folder = Folder();
  std::vector<std::string> files;
  for (int n = 0; n < 10; ++n) files.push_back(SetFile(n));
  if (history) {
    // This scope closes the writing store before the same file is opened for reading.
    std::unique_ptr<HistoryStore> store;
    HistoryStore::OpenForWriting(folder / "history.sqlite", store);
    const std::int64_t now = NowMilliseconds();
    SilentMessageBox box;
    for (const std::string& file : files) {
      CRendoDoc doc(box);
      Archive archive = Archive::ForLoading(file);
      doc.Serialize(archive);
      for (const std::uint64_t question : SetIdentities(doc)) {
        for (int k = 0; k < 100; ++k) {
          AnswerRecord answer;
          answer.question = question;
          // Answer k lies 2k days back, up to 198 days for k = 99. The 64-bit factor comes first
          // because the product in milliseconds passes the int range from k = 13.
          answer.answeredAt = now - std::int64_t{k} * 2 * 86400000;
          // Every third answer, starting with the newest, is not a first try: 34 of the 100.
          answer.firstTry = k % 3 != 0;
          store->Record(answer);
        }
      }
    }
  }
  std::unique_ptr<HistoryStore> store;
  HistoryStore::OpenForReading(folder / "history.sqlite", store);
  for (auto _ : state) {
    int due = 0;
    for (const std::string& file : files) {
      SilentMessageBox box;
      CRendoDoc doc(box);
      Archive archive = Archive::ForLoading(file);
      doc.Serialize(archive);
      const std::vector<std::uint64_t> questions = SetIdentities(doc);
      if (history) {
        // One moment serves both calls, so the summaries and the due count agree on what now is.
        const std::int64_t now = NowMilliseconds();
        due += ProgressOf(questions, *ReadSummaries(store.get(), questions, now), now).dueNow;
      }
      benchmark::DoNotOptimize(questions.data());
    }
    benchmark::DoNotOptimize(due);
  }
  fs::remove_all(folder);
}

// The reporter pairs names by everything after the first slash, including the suffixes the library
// adds for iterations and manual time, so both Press cases need the same options.
BENCHMARK_CAPTURE(Press, completing, false)
    ->Name("Floor/completing_press")
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK_CAPTURE(Press, completing, true)
    ->Name("Record/completing_press")
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK_CAPTURE(Progress, ten_sets, false)
    ->Name("Floor/progress_10_sets")
    ->Unit(benchmark::kMillisecond);
// The library may call the function several times to settle the iteration count, and each call
// refills the history, outside the timed loop.
BENCHMARK_CAPTURE(Progress, ten_sets, true)
    ->Name("Progress/progress_10_sets")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
