#pragma once

#include <string>
#include <string_view>

#include "doc/document.h"
#include "doc/message_box.h"

// The first line of a question file, and the line that ends its questions.
inline constexpr std::string_view kStartMarker = "<<## Top ##>>";
inline constexpr std::string_view kEndMarker = "<<## End ##>>";

// What the loader saw of a file, line by line (lines count from 1), for a reader that
// reports on the file.
class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnTextLine(int question, int line) = 0;
  // Question n's choices line and answer line.
  virtual void OnQuestion(int question, int choicesLine, int answerLine) = 0;
  // The first line left unread once 100 questions are in.
  virtual void OnDropped(int line) = 0;
  virtual void OnEndMarker(int line) = 0;
};

// One question set read from a question file, and the rotation of pending questions.
class CRendoDoc : public Document {
 public:
  static constexpr int kMaxQuestions = 100;

  explicit CRendoDoc(MessageBox& messageBox) : m_messageBox(messageBox) {}

  void Serialize(Archive& ar) override;
  // Loads as Serialize does, telling the listener what each line was.
  void Load(Archive& ar, LoadListener* listener);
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
  MessageBox& m_messageBox;
};
