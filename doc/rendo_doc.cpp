/*
 * Loads question slots from an archive and hands them out in rotation. Load gathers text lines
 * until a choices line, takes the following line as the answers and moves to the next slot.
 * NextQuestion then walks the slots in a circle, passing over those whose pending entry is 0.
 * Slots count from 1, which leaves 0 free to mean that no question is current.
 */
#include "doc/rendo_doc.h"

#include <string_view>
#include <vector>

#include "res/words.h"

void CRendoDoc::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    m_messageBox.Show(words::kNotImplemented);
    ar.Refuse();
    return;
  }
  Load(ar, nullptr);
}

void CRendoDoc::Load(Archive& ar, LoadListener* listener) {
  std::string_view line;
  ar.ReadString(line);
  if (line != kStartMarker) {
    m_messageBox.Show(words::kCannotRead);
    OnNewDocument();
    return;
  }
  ar.ReadString(line);
  m_strTitle = line;
  ar.ReadString(line);
  m_strMediaPrefix = line;
  int number = 3;  // of the line in hand: the header takes lines 1 to 3

  int n = 1;
  // The text lines of the question being gathered: its text is joined once it is complete,
  // so that a long text is copied once rather than at every growth.
  std::vector<std::string_view> text;
  const auto setText = [&] {
    std::size_t size = 0;
    for (std::string_view part : text) size += part.size() + 2;
    m_strQuestion[n].clear();
    m_strQuestion[n].reserve(size);
    for (std::string_view part : text) m_strQuestion[n].append(part).append("\r\n");
    text.clear();
  };
  while (ar.ReadString(line)) {
    ++number;
    // Tested before the line is sorted, so after question 100 even a comment or an end marker is
    // reported as dropped.
    if (n > kMaxQuestions) {
      if (listener) listener->OnDropped(number);
      break;
    }
    if (!line.empty() && line[0] == '/') {
      // comment line
    } else if (!line.empty() && line[0] == '#') {
      setText();
      m_strChoices[n] = line;
      const int choicesLine = number;
      // At the end of the input ReadString empties line, so the question is still counted, with
      // empty answers.
      if (ar.ReadString(line)) ++number;
      m_strAnswers[n] = line;
      if (listener) listener->OnQuestion(n, choicesLine, number);
      ++n;
    } else {
      text.push_back(line);
      if (listener) listener->OnTextLine(n, number);
    }
    // After a choices line, line holds the answers, so an end marker in that place also stops the
    // loading.
    if (line == kEndMarker) {
      if (listener) listener->OnEndMarker(number);
      break;
    }
  }

  // With 100 questions n is 101, one past the last slot, so nothing may be stored.
  if (n <= kMaxQuestions) setText();  // the question being gathered, which is not counted
  m_nCount = n - 1;
  m_nCurrent = 1;
  for (int i = 1; i <= m_nCount; ++i) m_nPending[i] = i;
}

bool CRendoDoc::OnNewDocument() {
  if (!Document::OnNewDocument()) return false;
  for (int i = 0; i <= kMaxQuestions; ++i) {
    m_strQuestion[i].clear();
    m_strChoices[i].clear();
    m_strAnswers[i].clear();
  }
  m_nCurrent = 0;
  m_nCount = 0;
  m_strTitle.clear();
  m_strMediaPrefix.clear();
  return true;
}

int CRendoDoc::GetQuestion(std::string& text, std::string& choices, std::string& answers,
                           int i) const {
  if (i > m_nCount || i < 1) return -1;
  text = m_strQuestion[i];
  choices = m_strChoices[i];
  answers = m_strAnswers[i];
  return 0;
}

int CRendoDoc::NextQuestion(int i, bool bRetire) {
  const int n = m_nCount;
  if (bRetire && i >= 1 && i <= n) m_nPending[i] = 0;
  int j = i;
  for (int visited = 0; visited < n; ++visited) {
    // Wraps from the last slot to the first: with n = 3, i = 3 gives 1. Slot i itself comes last,
    // so it is returned again when it alone is pending.
    j = (j % n) + 1;
    if (m_nPending[j] != 0) {
      m_nCurrent = j;
      return j;
    }
  }
  m_nCurrent = 0;
  return 0;
}

int CRendoDoc::MasteredCount() const {
  int pending = 0;
  for (int i = 1; i <= m_nCount; ++i) {
    if (m_nPending[i] != 0) ++pending;
  }
  return m_nCount - pending;
}
