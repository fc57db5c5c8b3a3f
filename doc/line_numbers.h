#pragma once

#include <vector>

#include "doc/rendo_doc.h"

// Where each question of a set stood in its file, as the loader saw it, for a report that
// names the line.
struct QuestionLineNumbers {
  std::vector<int> text;  // of each text line, in order
  int choices = 0;
  int answers = 0;
  int First() const { return text.empty() ? choices : text.front(); }
};

class LineNumbers : public LoadListener {
 public:
  // Entry i (1..) belongs to question i; entry 0 to no question.
  const std::vector<QuestionLineNumbers>& Questions() const { return questions_; }

  void OnTextLine(int question, int line) override { At(question).text.push_back(line); }
  void OnQuestion(int question, int choicesLine, int answerLine) override {
    At(question).choices = choicesLine;
    At(question).answers = answerLine;
  }
  void OnDropped(int) override {}
  void OnEndMarker(int) override {}

 private:
  QuestionLineNumbers& At(int question) {
    if (questions_.size() <= static_cast<std::size_t>(question)) questions_.resize(question + 1);
    return questions_[question];
  }

  std::vector<QuestionLineNumbers> questions_;
};
