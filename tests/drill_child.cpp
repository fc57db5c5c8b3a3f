// A drill that never ends, recording into a history file: the kill test's victim. It
// answers at random, right or wrong. Before each answer it prints "given N", N counting
// that answer; after it, "saved N" once the first N are all in the file. So the test knows
// what must survive a kill (every answer saved) and what may (every answer given: one
// committed as the kill lands is in the file though not yet reported).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "doc/archive.h"
#include "drill_child.h"
#include "history/answer_recorder.h"
#include "history/history_writer.h"
#include "history/local_day.h"
#include "view/drill_state.h"
#include "view_fakes.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  HistoryWriter writer(argv[1], nullptr);
  const std::string file = ChildSet(std::atoi(argv[2]));
  std::srand(static_cast<unsigned>(std::atoi(argv[3])));
  FakeViewWorld world;
  CRendoDoc doc(world.box);
  AnswerRecorder recorder(doc, NowMilliseconds);
  recorder.SetSink(&writer);
  ViewServices services = world.services;
  services.answers = &recorder;
  CRendoView view(doc, services);
  for (long answered = 1;; ++answered) {
    if (doc.m_strMediaPrefix.empty()) {
      Archive archive = Archive::ForLoading(file);
      doc.Serialize(archive);
      view.OnInitialUpdate();
    }
    const int right = g_nKeyButton[g_nBlank];
    std::printf("given %ld\n", answered);
    std::fflush(stdout);
    view.OnCommand(ChoiceButtonId(std::rand() % 3 == 0 ? 3 - right : right));
    if (writer.Unsaved() == 0) {
      std::printf("saved %ld\n", answered);
      std::fflush(stdout);
    }
    view.OnCommand(IDC_NEXT);
  }
}
