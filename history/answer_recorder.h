#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "doc/rendo_doc.h"
#include "history/answer_listener.h"
#include "history/history_writer.h"

// How the learner did at one question in the drill in hand, at its first showing.
struct RoundAnswer {
  int question = 0;
  std::uint64_t identity = 0;
  std::string text;  // CP932, as the set holds it
  bool firstTry = false;
  std::vector<std::string> wrongChoices;
  double seconds = 0;
};

// The drill in hand, kept for the results; each answered question is also passed on to
// the history while recording is on.
class AnswerRecorder : public AnswerListener {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970-01-01 UTC

  AnswerRecorder(const CRendoDoc& document, Clock clock);

  // Where answers go; nothing while recording is off.
  void SetSink(AnswerSink* sink) { sink_ = sink; }
  // Called once the drill is complete, with the set still open.
  void SetOnCompleted(std::function<void()> completed) { completed_ = std::move(completed); }

  void OnDrillStarted() override;
  void OnQuestionShown(int question) override;
  void OnChoicePicked(const std::string& caption, bool right, bool lastBlank) override;
  void OnDrillCompleted() override;

  // Each question answered in this drill, once, in the order first answered.
  const std::vector<RoundAnswer>& Round() const { return round_; }
  // The identities of every question of the set, as it was when the drill ended.
  const std::vector<std::uint64_t>& SetQuestions() const { return setQuestions_; }

 private:
  const CRendoDoc& document_;
  Clock clock_;
  AnswerSink* sink_ = nullptr;
  std::function<void()> completed_;
  int question_ = 0;
  std::int64_t shownAt_ = 0;
  std::vector<std::string> wrong_;
  std::vector<RoundAnswer> round_;
  std::vector<std::uint64_t> setQuestions_;
};

// The identities of questions 1..m_nCount.
std::vector<std::uint64_t> SetIdentities(const CRendoDoc& document);
