/*
 * Speaks the question or the choices from the captions now on the form. Speak starts a part or,
 * asked again while it is being said, stops it; StopSpeech resets the state this rests on.
 */
#include "view/drill_state.h"
#include "view/rendo_view.h"
#include "view/spoken_text.h"

void CRendoView::OnSpeakQuestion() {
  Speak(Spoken::kQuestion, SpokenQuestion(m_form.GetText(IDC_QUESTION_TEXT), m_guesses));
}

// The choices on the buttons that are shown, in the buttons' order.
void CRendoView::OnSpeakChoices() {
  std::vector<std::string> captions;
  for (int k = 1; k <= kChoiceButtons; ++k) {
    const std::string caption = m_form.GetText(ChoiceButtonId(k));
    // Stopping at the first gap keeps the spoken numbers equal to the button numbers.
    if (!m_form.IsVisible(ChoiceButtonId(k)) || caption.empty()) break;
    captions.push_back(caption);
  }
  Speak(Spoken::kChoices, SpokenChoices(captions, m_guesses));
}

void CRendoView::Speak(Spoken part, const std::string& text) {
  Speaker* speaker = m_services.speaker;
  if (speaker == nullptr || !speaker->CanSpeak() || !IsSetLoaded() || text.empty()) return;
  // Taken before StopSpeech, which resets m_spoken; afterwards it would be false and a second
  // press would restart the speech.
  const bool again = part == m_spoken && speaker->Busy();
  StopSpeech();
  if (again) return;
  m_spoken = part;
  speaker->Say(text, [this](const std::string& soundName) {
    PlaySoundFile(soundName);
    m_bSpeechSounding = m_bSoundOpen;
  });
}

void CRendoView::StopSpeech() {
  if (m_services.speaker == nullptr) return;
  m_services.speaker->Stop();
  // A recording started by OnPlay leaves m_bSpeechSounding false, so it is not closed here.
  if (m_bSpeechSounding && m_bSoundOpen) CloseSound();
  m_bSpeechSounding = false;
  m_spoken = Spoken::kNothing;
}
