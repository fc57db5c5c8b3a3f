#include "res/spoken_words.h"
#include "res/words.h"
#include "view/blank_filling.h"
#include "view/drill_state.h"
#include "view/rendo_view.h"

void CRendoView::OnChoice(int button) {
  const bool right = g_nKeyButton[g_nBlank] == button;
  const bool fills = IsSetLoaded() && !m_form.IsVisible(IDC_NEXT);
  FillBlank(button, right);
  AfterAnswer(right);
  if (fills && m_services.answers != nullptr) {
    m_services.answers->OnChoicePicked(m_form.GetText(ChoiceButtonId(button)), right,
                                       m_form.IsVisible(IDC_NEXT));
  }
  if (fills && m_bSpeaksOnShow) {
    Speak(Spoken::kVerdict, right ? spoken_words::kRight : spoken_words::kWrong);
  }
}

namespace {

// The blank that the press after this one fills: the key's next entry while the text still
// has a blank for it; 0 when the next press shows Next, or fills nothing.
int NextBlank(const std::string& text) {
  const int next = g_nBlank + 1;
  return next < kBlankTableSize && g_nAnswerKey[next] != 0 && FirstBlank(text) ? next : 0;
}

}  // namespace

void CRendoView::FillBlank(int n, bool right) {
  if (m_form.IsVisible(IDC_NEXT)) return;
  if (!IsSetLoaded()) return;
  const std::string choice = m_form.GetText(ChoiceButtonId(n));
  const std::string caption = right ? choice : " [[" + choice + "]]";
  std::string text = m_form.GetText(IDC_QUESTION_TEXT);
  // With more answers than blanks, a press after the last blank fills nothing.
  if (FillFirstBlank(text, caption)) {
    m_form.SetText(IDC_QUESTION_TEXT, text);
    m_form.BlankFilled(choice, right, NextBlank(text));
  }
}

void CRendoView::AfterAnswer(bool right) {
  g_bAllCorrect = g_bAllCorrect && right;
  // The cursor stops at the table's last entry, which is always 0.
  if (g_nBlank < kBlankTableSize - 1) ++g_nBlank;
  // A 0 at the cursor ends the question: with keys 2, 1, 0 the second press brings up IDC_NEXT.
  if (g_nAnswerKey[g_nBlank] == 0 && IsSetLoaded()) {
    m_form.Show(IDC_NEXT);
    m_form.SetFocus(IDC_NEXT);
  }
}

void CRendoView::OnNext() {
  if (!IsSetLoaded()) return;
  if (g_nAnswerKey[g_nBlank] == 0) {
    const int r = m_document.NextQuestion(m_document.m_nCurrent, g_bAllCorrect);
    if (r == 0) {
      ShowCompletion();
    } else {
      m_form.Hide(IDC_PLAY);
      ShowQuestion(m_document.m_nCurrent);
    }
  }
  m_form.Hide(IDC_NEXT);
}

void CRendoView::ShowCompletion() {
  ShowScore(m_document.m_nCount);
  m_services.messageBox.Show(words::kCompleted);
  // The listener hears of completion only after the message box call returns, and before the form
  // is cleared.
  if (m_services.answers != nullptr) m_services.answers->OnDrillCompleted();
  ClearForm();
}
