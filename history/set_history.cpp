#include "history/set_history.h"

#include <algorithm>

#include "history/local_day.h"
#include "history/review_schedule.h"

namespace {

constexpr int kRecentDays = 7;

Schedule ScheduleOfAnswers(const std::vector<TimedAnswer>& answers) {
  std::vector<Review> reviews;
  reviews.reserve(answers.size());
  for (const TimedAnswer& answer : answers) {
    reviews.push_back({LocalDay(answer.answeredAt), answer.firstTry});
  }
  return ScheduleOf(reviews);
}

}  // namespace

std::optional<SetHistory> ReadSetHistory(HistoryStore* store,
                                         std::span<const std::uint64_t> questions) {
  SetHistory history(questions.size());
  if (store == nullptr) return history;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    std::optional<std::vector<TimedAnswer>> answers = store->Answers(questions[i]);
    if (!answers) return std::nullopt;
    history[i] = std::move(*answers);
  }
  return history;
}

std::vector<bool> DueQuestions(const SetHistory& history, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  std::vector<bool> due;
  for (const auto& answers : history) due.push_back(ScheduleOfAnswers(answers).DueOn(today));
  return due;
}

SetProgress ProgressOf(const SetHistory& history, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  SetProgress progress;
  progress.questions = static_cast<int>(history.size());
  for (const auto& answers : history) {
    const Schedule schedule = ScheduleOfAnswers(answers);
    if (schedule.answered) ++progress.answered;
    if (schedule.DueOn(today)) {
      ++progress.dueNow;
    } else if (!progress.nextDueDay || schedule.dueDay < *progress.nextDueDay) {
      progress.nextDueDay = schedule.dueDay;
    }
    for (const TimedAnswer& answer : answers) {
      const int day = LocalDay(answer.answeredAt);
      if (day > today - kRecentDays && day <= today) {
        ++progress.recentAnswers;
        if (answer.firstTry) ++progress.recentFirstTry;
      }
    }
  }
  return progress;
}

std::vector<DayRate> RatesByDay(const SetHistory& history, std::int64_t nowMs, int days) {
  const int today = LocalDay(nowMs);
  std::vector<DayRate> rates(static_cast<std::size_t>(std::max(days, 0)));
  for (int i = 0; i < days; ++i) rates[i].day = today - days + 1 + i;
  for (const auto& answers : history) {
    for (const TimedAnswer& answer : answers) {
      const int index = LocalDay(answer.answeredAt) - (today - days + 1);
      if (index < 0 || index >= days) continue;
      ++rates[index].answers;
      if (answer.firstTry) ++rates[index].firstTry;
    }
  }
  return rates;
}
