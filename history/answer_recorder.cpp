/*
 * Turns the events of a drill into one record per answered question. Showing a question notes the
 * time and empties the list of wrong picks, each wrong pick adds to it, and the pick that fills
 * the last blank closes the question. The record then goes to the round kept here and to the sink,
 * if one is set.
 */
#include "history/answer_recorder.h"

#include <algorithm>

#include "history/question_identity.h"

AnswerRecorder::AnswerRecorder(const CRendoDoc& document, Clock clock)
    : document_(document), clock_(std::move(clock)) {}

void AnswerRecorder::OnDrillStarted() {
  round_.clear();
  setQuestions_.clear();
  question_ = 0;
}

void AnswerRecorder::OnQuestionShown(int question) {
  question_ = question;
  shownAt_ = clock_();
  wrong_.clear();
}

void AnswerRecorder::OnChoicePicked(const std::string& caption, bool right, bool lastBlank) {
  // question_ is 0 before the first showing and after a last blank, so such picks are dropped
  // here.
  if (question_ < 1 || question_ > document_.m_nCount) return;
  if (!right) wrong_.push_back(caption);
  if (!lastBlank) return;
  const std::int64_t now = clock_();
  AnswerRecord answer;
  answer.question = QuestionIdentity(document_, question_);
  answer.answeredAt = now;
  answer.firstTry = wrong_.empty();
  answer.wrongChoices = wrong_;
  // A clock set back meanwhile gives 0 rather than a negative time; 2500 ms gives 2.5.
  answer.seconds = static_cast<double>(std::max<std::int64_t>(now - shownAt_, 0)) / 1000;
  const bool seen = std::any_of(round_.begin(), round_.end(),
                                [&](const RoundAnswer& r) { return r.question == question_; });
  // A question shown again in the same drill keeps its first result in the round, while the sink
  // gets the repeat as well.
  if (!seen) {
    round_.push_back({question_, answer.question, document_.m_strQuestion[question_],
                      answer.firstTry, answer.wrongChoices, answer.seconds});
  }
  question_ = 0;  // presses after the last blank fill nothing
  if (sink_ != nullptr) sink_->Record(answer);
}

void AnswerRecorder::OnDrillCompleted() {
  // Filled before the callback runs, so that the callback can already read SetQuestions().
  setQuestions_ = SetIdentities(document_);
  if (completed_) completed_();
}

std::vector<std::uint64_t> SetIdentities(const CRendoDoc& document) {
  std::vector<std::uint64_t> identities;
  for (int i = 1; i <= document.m_nCount; ++i) {
    identities.push_back(QuestionIdentity(document, i));
  }
  return identities;
}
