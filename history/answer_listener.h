#pragma once

#include <string>

// What the learner does at the questions, told as it happens to whoever keeps a history.
// The drill does not depend on it.
class AnswerListener {
 public:
  virtual ~AnswerListener() = default;
  // A drill of the open set starts (opening it, or drilling some of its questions again).
  virtual void OnDrillStarted() = 0;
  virtual void OnQuestionShown(int question) = 0;
  // A choice filled the blank at the cursor; lastBlank when it was the question's last.
  virtual void OnChoicePicked(const std::string& caption, bool right, bool lastBlank) = 0;
  // Every question is retired; the set is still open.
  virtual void OnDrillCompleted() = 0;
};
