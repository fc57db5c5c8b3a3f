/*
 * Puts one question on the form and sets the drill globals for it. The choices line picks the
 * path: shuffled choices go through an order table, fixed ones keep their places, and a listening
 * question draws the sound that decides its answer. Speech comes last because it reads the text
 * back from the form.
 */
#include <cstdio>

#include "res/words.h"
#include "text/cp932.h"
#include "view/drill_state.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/question_lines.h"
#include "view/rendo_view.h"

namespace {

// Order table of the buttons: order[k] is the choice that button k shows.
using OrderTable = int[kChoiceButtons + 1];

// Makes n - 1 swaps of two random places, which may coincide. RandomUpTo gives 1 to n, so entry 0
// stays untouched, and with n of 0 or 1 the loop asks for no number.
void ShuffleOrder(OrderTable& order, int n, RandomSource& random) {
  for (int swaps = 0; swaps < n - 1; ++swaps) {
    const int i = RandomUpTo(random, n);
    const int j = RandomUpTo(random, n);
    std::swap(order[i], order[j]);
  }
}

// The button among 1..n that shows choice, or 0.
int ButtonShowing(const OrderTable& order, int n, int choice) {
  for (int k = 1; k <= n; ++k) {
    if (order[k] == choice) return k;
  }
  return 0;
}

}  // namespace

void CRendoView::ShowQuestion(int index) {
  StopSpeech();
  const CRendoDoc& doc = m_document;
  m_form.InvalidateErase();
  char number[32];
  std::snprintf(number, sizeof number, "[%d]", doc.m_nCurrent);
  m_form.SetText(IDC_NUMBER, number);

  std::string text, choices, answers;
  doc.GetQuestion(text, choices, answers, index);
  m_form.SetText(IDC_QUESTION_TEXT, text);
  if (cp932::Find(text, " __") == cp932::npos) m_services.messageBox.Show(words::kNoBlank);

  const ChoicesLine line = SplitChoicesLine(choices);
  const int n = line.count;
  // Only the first a entries of g_nKeyButton are written below, so buttons of a longer earlier
  // answer would stay without this.
  for (int m = 1; m < kBlankTableSize; ++m) g_nAnswerKey[m] = g_nKeyButton[m] = 0;
  const int a = ReadAnswerLine(answers, g_nAnswerKey);

  // Zeroed entries lead to choice[0], which holds no piece: with one choice, order[2] stays 0 and
  // button 2 gets an empty caption.
  OrderTable order = {};
  for (int k = 1; k <= n; ++k) order[k] = k;
  if (line.mode == ChoiceMode::kShuffled) {
    ShuffleOrder(order, n, m_services.random);
    // With order[1..3] of 3, 1, 2, an answer of choice 1 is on button 2, so 2 is stored.
    for (int m = 1; m <= a; ++m) g_nKeyButton[m] = ButtonShowing(order, n, g_nAnswerKey[m]);
  } else {
    for (int m = 1; m <= a; ++m) g_nKeyButton[m] = g_nAnswerKey[m];
  }
  g_nBlank = 1;
  g_bAllCorrect = true;

  // Buttons 1 and 2 always stand; without a choice for them they show an empty caption.
  m_form.SetText(ChoiceButtonId(1), line.choice[order[1]]);
  m_form.SetText(ChoiceButtonId(2), line.choice[order[2]]);
  for (int k = 3; k <= kChoiceButtons; ++k) {
    if (n >= k) {
      m_form.Show(ChoiceButtonId(k));
      m_form.SetText(ChoiceButtonId(k), line.choice[order[k]]);
    } else {
      m_form.SetText(ChoiceButtonId(k), "");
      m_form.Hide(ChoiceButtonId(k));
    }
  }

  ShowScore(doc.MasteredCount());

  const std::string picture = MediaName(doc.m_strMediaPrefix, "_%.2d.bmp", index);
  DrawPicture(picture);

  std::string soundName;
  if (line.mode == ChoiceMode::kListening) {
    const int r = RandomUpTo(m_services.random, n);
    soundName = MediaName(doc.m_strMediaPrefix, "_%.2d-%.2d.wav", index, r);
    // Replaces the button taken from the answers line: the number drawn is the answer. For
    // question 4 and a draw of 2, the format gives _04-02.wav.
    g_nKeyButton[1] = r;
    g_strGridSpec = line.gridSpec;
  } else {
    soundName = MediaName(doc.m_strMediaPrefix, "_%.2d.wav", index);
  }
  g_strSoundPath = soundName;

  if (FindMediaFile(m_services.media, g_strSoundPath)) {
    m_form.SetText(IDC_PLAY, words::kPlaySound);
    m_form.Show(IDC_PLAY);
  } else {
    m_form.SetText(IDC_PLAY, "");
    m_form.Hide(IDC_PLAY);
  }
  m_form.PictureShown(
      ShownPictureOf(picture, line.mode == ChoiceMode::kListening ? line.gridSpec : ""));
  m_form.QuestionShown();
  if (m_services.answers != nullptr) m_services.answers->OnQuestionShown(index);
  if (m_bSpeaksOnShow) OnSpeakQuestion();
}
