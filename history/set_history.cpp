#include "history/set_history.h"

#include <algorithm>

#include "history/local_day.h"

namespace {

constexpr int kRecentDays = 7;

}  // namespace

std::optional<SetHistory> ReadSetHistory(HistoryStore* store,
                                         std::span<const std::uint64_t> questions) {
  if (store == nullptr) return SetHistory(questions.size());
  return store->Answers(questions);
}

std::optional<std::vector<QuestionSummary>> ReadSummaries(HistoryStore* store,
                                                          std::span<const std::uint64_t> questions,
                                                          std::int64_t nowMs) {
  if (store == nullptr) return std::vector<QuestionSummary>(questions.size());
  const int today = LocalDay(nowMs);
  return store->Summaries(questions, LocalMidnight(today - kRecentDays + 1),
                          LocalMidnight(today + 1));
}

std::vector<bool> DueQuestions(const std::vector<QuestionSummary>& summaries, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  std::vector<bool> due;
  for (const QuestionSummary& summary : summaries) due.push_back(summary.schedule.DueOn(today));
  return due;
}

SetProgress ProgressOf(const std::vector<QuestionSummary>& summaries, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  SetProgress progress;
  progress.questions = static_cast<int>(summaries.size());
  for (const QuestionSummary& summary : summaries) {
    const Schedule& schedule = summary.schedule;
    if (schedule.answered) ++progress.answered;
    if (schedule.DueOn(today)) {
      ++progress.dueNow;
    } else if (!progress.nextDueDay || schedule.DueDay() < *progress.nextDueDay) {
      progress.nextDueDay = schedule.DueDay();
    }
    progress.recentAnswers += summary.recentAnswers;
    progress.recentFirstTry += summary.recentFirstTry;
  }
  return progress;
}

std::vector<DayRate> RatesByDay(const SetHistory& history, std::int64_t nowMs, int days) {
  LocalDays calendar;
  const int today = calendar.Day(nowMs);
  std::vector<DayRate> rates(static_cast<std::size_t>(std::max(days, 0)));
  for (int i = 0; i < days; ++i) rates[i].day = today - days + 1 + i;
  for (const auto& answers : history) {
    for (const TimedAnswer& answer : answers) {
      const int index = calendar.Day(answer.answeredAt) - (today - days + 1);
      if (index < 0 || index >= days) continue;
      ++rates[index].answers;
      if (answer.firstTry) ++rates[index].firstTry;
    }
  }
  return rates;
}
