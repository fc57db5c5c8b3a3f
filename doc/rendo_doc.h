#pragma once

#include <string>

#include "doc/document.h"
#include "doc/message_box.h"

// One question set read from a question file, and the rotation of pending questions.
class CRendoDoc : public Document {
 public:
  static constexpr int kMaxQuestions = 100;

  explicit CRendoDoc(MessageBox& messageBox) : m_messageBox(messageBox) {}

  void Serialize(Archive& ar) override;
  bool OnNewDocument() override;

  int GetQuestion(std::string& text, std::string& choices, std::string& answers, int i) const;
  int NextQuestion(int i, bool bRetire);
  // Number of retired questions.
  int MasteredCount() const;

  int m_nCurrent = 0;
  int m_nCount = 0;
  std::string m_strMediaPrefix;
  std::string m_strQuestion[kMaxQuestions + 1];
  std::string m_strChoices[kMaxQuestions + 1];
  std::string m_strAnswers[kMaxQuestions + 1];
  int m_nPending[kMaxQuestions + 1] = {};
  std::string m_strTitle;

 private:
  void Load(Archive& ar);

  MessageBox& m_messageBox;
};
