/*
 * Routes the view's commands and starts or empties the drill. StartDrill serves both the first
 * showing and the pending questions: it drops the old picture and sound path, then shows a
 * question or, when the media prefix is empty, clears the form. ClearForm also calls
 * OnNewDocument, so it touches the document as well as the screen.
 */
#include "view/rendo_view.h"

#include <cstdio>

#include "res/command_ids.h"
#include "res/words.h"
#include "view/drill_state.h"

CRendoView::CRendoView(CRendoDoc& document, const ViewServices& services)
    : m_document(document), m_services(services), m_form(services.form) {}

CRendoView::~CRendoView() {
  // The view holds the sound device only by reference, so a sound still open has to be closed
  // here.
  if (m_bSoundOpen) CloseSound();
}

bool CRendoView::OnCommand(int id) {
  if (const int button = ChoiceButtonNumber(id); button != 0) {
    OnChoice(button);
    return true;
  }
  switch (id) {
    // Counts as handled though nothing is done; an unknown id returns false instead.
    case IDC_DUMMY:
      return true;
    case IDC_PLAY:
      OnPlay();
      return true;
    case IDC_NEXT:
      OnNext();
      return true;
    case command_ids::ID_FILE_PRINT:
      OnFilePrint();
      return true;
    case command_ids::ID_VIEW_SPEAK_QUESTION:
      OnSpeakQuestion();
      return true;
    case command_ids::ID_VIEW_SPEAK_CHOICES:
      OnSpeakChoices();
      return true;
    default:
      return false;
  }
}

void CRendoView::OnInitialUpdate() {
  m_form.ShrinkFrameToForm();
  StartDrill(1);
}

void CRendoView::DrillPending() {
  // A current question of 0 leaves the form as it is.
  if (m_document.m_nCurrent != 0) StartDrill(m_document.m_nCurrent);
}

void CRendoView::StartDrill(int first) {
  ReleasePicture();
  if (m_form.IsVisible(IDC_NEXT)) m_form.Hide(IDC_NEXT);
  m_form.SetText(IDC_QUESTION_TEXT, words::kQuestionText);
  m_form.SetText(IDC_SCORE, words::kEmptyScore);
  // Cleared ahead of the branch, so that without a set OnPlay has no name left from the last
  // question.
  g_strSoundPath.clear();
  if (IsSetLoaded()) {
    m_form.SetText(IDC_TITLE, m_document.m_strTitle);
    if (m_services.answers != nullptr) m_services.answers->OnDrillStarted();
    ShowQuestion(first);
  } else {
    ClearForm();
  }
}

void CRendoView::ClearForm() {
  StopSpeech();
  m_document.OnNewDocument();
  g_nKeyButton[g_nBlank] = 0;
  m_form.SetText(IDC_SCORE, words::kEmptyScore);
  m_form.SetText(IDC_TITLE, words::kTitle);
  m_form.SetText(IDC_QUESTION_TEXT, words::kQuestionText);
  m_form.SetText(IDC_NUMBER, "");
  m_form.SetText(ChoiceButtonId(1), words::kChoice1);
  m_form.SetText(ChoiceButtonId(2), words::kChoice2);
  for (int k = 3; k <= kChoiceButtons; ++k) {
    m_form.SetText(ChoiceButtonId(k), "");
    m_form.Hide(ChoiceButtonId(k));
  }
  m_form.SetText(IDC_PLAY, "");
  m_form.Hide(IDC_PLAY);
  m_form.PictureShown({});
  m_form.InvalidateErase();
}

void CRendoView::ShowScore(int mastered) {
  char score[64];
  std::snprintf(score, sizeof score, words::kScoreFormat, mastered, m_document.m_nCount);
  m_form.SetText(IDC_SCORE, score);
}

void CRendoView::ReleasePicture() {
  m_pPictureBits.reset();
  m_pPictureInfo.reset();
  // Emptying the list means the next drawing cannot reuse a picture decoded before.
  m_decodedPictures.clear();
}
