// Up to four questions from the input (its first byte tells how many; then each one's
// text, choices and answer lines), then the rest as a run of presses on the fake form, of
// the buttons that are shown. After every press the drill keeps its promises: the score is
// the number of questions retired over the count, never more; Next retires only a question
// answered right, moves on to the next pending one in file order, and ends the drill when
// none is left, the count kept. Where the answer line holds answers, none of them 0: the cursor
// never passes the answers while the question is open and stands past them once Next
// shows, and a question finished without a wrong choice has each blank filled, in order,
// with its key's choice.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/view_fakes.h"
#include "res/words.h"
#include "view/blank_filling.h"
#include "view/drill_state.h"
#include "view/question_lines.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

std::string TakeLine(std::string_view& input) {
  const std::size_t end = input.find('\n');
  const std::string line(input.substr(0, end));
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return line;
}

// The answer line of the question on the form, as its file gives it.
struct Key {
  int answer[kBlankTableSize] = {};
  int count = 0;
  bool wellFormed = false;  // at least one answer, none of them 0

  explicit Key(const CRendoDoc& doc)
      : count(ReadAnswerLine(doc.m_strAnswers[doc.m_nCurrent], answer)) {
    wellFormed = count > 0;
    for (int m = 1; m <= count; ++m) wellFormed = wellFormed && answer[m] != 0;
  }
};

// The question's text with its first blanks filled by the choices that its key names; the
// first blank of a listening question takes the choice whose sound was drawn.
std::string FilledByKey(const CRendoDoc& doc, const Key& key, int blanks) {
  const int q = doc.m_nCurrent;
  const ChoicesLine line = SplitChoicesLine(doc.m_strChoices[q]);
  std::string text = doc.m_strQuestion[q];
  for (int m = 1; m <= blanks; ++m) {
    int choice = key.answer[m];
    if (m == 1 && line.mode == ChoiceMode::kListening) {
      int question = 0;
      Require(std::sscanf(g_strSoundPath.c_str(), "P_%d-%d.wav", &question, &choice) == 2);
      Require(question == q);
    }
    Require(choice >= 1 && choice <= kChoiceButtons);
    // Buttons 1 and 2 stand without a choice for them, with an empty caption.
    FillFirstBlank(text, choice <= line.count ? line.choice[choice] : std::string());
  }
  return text;
}

// What the learner has done with the set, kept apart from the drill's own state.
struct Learner {
  int count = 0;
  std::vector<bool> retired;

  int Retired() const {
    int n = 0;
    for (int i = 1; i <= count; ++i) n += retired[i] ? 1 : 0;
    return n;
  }
  // The first question after i, in file order and wrapping around, not yet retired.
  int NextPending(int i) const {
    for (int step = 1; step <= count; ++step) {
      const int j = (i - 1 + step) % count + 1;
      if (!retired[j]) return j;
    }
    return 0;
  }
};

void CheckScore(const FakeForm& form, const Learner& learner) {
  int shown = -1, of = -1;
  Require(std::sscanf(form.texts.at(IDC_SCORE).c_str(), "%d/%d", &shown, &of) == 2);
  Require(of == learner.count && shown == learner.Retired() && shown <= of);
}

void CheckCursor(const FakeForm& form, const Key& key) {
  Require(g_nBlank >= 1 && g_nBlank < kBlankTableSize);
  if (!key.wellFormed) return;
  Require(form.IsVisible(IDC_NEXT) ? g_nBlank > key.count : g_nBlank <= key.count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file = "<<## Top ##>>\nT\nP\n";
  for (int q = data[0] % 4 + 1; q > 0; --q) {
    file += TakeLine(input) + "\n";
    file += "#" + TakeLine(input) + "\n";
    file += TakeLine(input) + "\n";
  }
  FakeViewWorld world;
  world.random.sequence = {0, 12345, 32767, 777};
  world.media.files["P_01.wav"] = "RIFF";
  CRendoDoc doc(world.box);
  CRendoView view(doc, world.services);
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  view.OnInitialUpdate();
  const FakeForm& form = world.form;
  if (doc.m_strMediaPrefix.empty() || doc.m_nCount == 0) return 0;
  Learner learner{doc.m_nCount, std::vector<bool>(doc.m_nCount + 1, false)};
  Key key(doc);

  for (unsigned char press : input) {
    const int choice = press % 20;
    const int button = choice < kChoiceButtons ? ChoiceButtonId(choice + 1) : IDC_NEXT;
    if (choice <= kChoiceButtons && !form.IsVisible(button)) continue;  // nor can a learner
    const bool finished = form.IsVisible(IDC_NEXT);
    const bool keyEnds = g_nAnswerKey[g_nBlank] == 0;
    const bool allCorrect = g_bAllCorrect;
    const int current = doc.m_nCurrent;
    if (choice < kChoiceButtons) {
      view.OnCommand(button);
      if (key.wellFormed && !finished && form.IsVisible(IDC_NEXT) && g_bAllCorrect) {
        Require(form.texts.at(IDC_QUESTION_TEXT) == FilledByKey(doc, key, key.count));
      }
    } else if (choice == kChoiceButtons) {
      view.OnCommand(IDC_NEXT);
      Require(!form.IsVisible(IDC_NEXT));
      if (keyEnds) {
        if (allCorrect) learner.retired[current] = true;
        const int next = learner.NextPending(current);
        if (next == 0) {
          Require(doc.m_strMediaPrefix.empty() && doc.m_nCount == 0);
          Require(!world.box.shown.empty() && world.box.shown.back() == words::kCompleted);
          return 0;
        }
        Require(doc.m_nCurrent == next && g_nBlank == 1 && g_bAllCorrect);
        key = Key(doc);
      } else {
        Require(doc.m_nCurrent == current);
      }
    } else if (choice == kChoiceButtons + 1) {
      view.OnCommand(IDC_PLAY);
    } else {
      view.OnLButtonDown(465 + press, 175 + press);
    }
    Require(!doc.m_strMediaPrefix.empty() && doc.m_nCount == learner.count);
    CheckScore(form, learner);
    CheckCursor(form, key);
  }
  return 0;
}
