/*
 * Looks up a set's questions in the store and derives due flags, progress totals and daily rates
 * from the results. ReadSetHistory yields the lists that RatesByDay counts; ReadSummaries yields
 * the summaries that DueQuestions and ProgressOf read. Every time is turned into a local calendar
 * day before days are compared.
 */
#include "history/set_history.h"

#include <algorithm>
#include <unordered_set>

#include "history/local_day.h"

namespace {

constexpr int kRecentDays = 7;

// Each identity once, in the order first met.
std::vector<std::uint64_t> Distinct(std::span<const std::uint64_t> questions) {
  std::unordered_set<std::uint64_t> seen;
  std::vector<std::uint64_t> distinct;
  for (const std::uint64_t question : questions) {
    if (seen.insert(question).second) distinct.push_back(question);
  }
  return distinct;
}

}  // namespace

std::optional<SetHistory> ReadSetHistory(HistoryStore* store,
                                         std::span<const std::uint64_t> questions) {
  const std::vector<std::uint64_t> distinct = Distinct(questions);
  // One empty list for each distinct question, so a null store reads as no answers and stays apart
  // from a failed read.
  if (store == nullptr) return SetHistory(distinct.size());
  return store->Answers(distinct);
}

std::optional<std::vector<QuestionSummary>> ReadSummaries(HistoryStore* store,
                                                          std::span<const std::uint64_t> questions,
                                                          std::int64_t nowMs) {
  if (store == nullptr) return std::vector<QuestionSummary>(questions.size());
  const int today = LocalDay(nowMs);
  // Both bounds are local midnights: when today is day 100, they are the starts of days 94 and
  // 101. Subtracting fixed 24-hour spans instead would miss midnight across a clock change.
  return store->Summaries(questions, LocalMidnight(today - kRecentDays + 1),
                          LocalMidnight(today + 1));
}

std::vector<bool> DueQuestions(const std::vector<QuestionSummary>& summaries, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  std::vector<bool> due;
  for (const QuestionSummary& summary : summaries) due.push_back(summary.schedule.DueOn(today));
  return due;
}

SetProgress ProgressOf(std::span<const std::uint64_t> questions,
                       const std::vector<QuestionSummary>& summaries, std::int64_t nowMs) {
  const int today = LocalDay(nowMs);
  SetProgress progress;
  progress.questions = static_cast<int>(summaries.size());
  std::unordered_set<std::uint64_t> counted;
  for (std::size_t i = 0; i < summaries.size(); ++i) {
    const QuestionSummary& summary = summaries[i];
    const Schedule& schedule = summary.schedule;
    if (schedule.answered) ++progress.answered;
    if (schedule.DueOn(today)) {
      // A question that is not due has been answered and has a due day after today, so nextDueDay
      // never holds today or earlier.
      ++progress.dueNow;
    } else if (!progress.nextDueDay || schedule.DueDay() < *progress.nextDueDay) {
      progress.nextDueDay = schedule.DueDay();
    }
    // Repeats are counted in the totals above but add no answers: two copies of a question with 3
    // recent answers give 3, not 6. questions and summaries must run in step, since i indexes
    // both.
    if (!counted.insert(questions[i]).second) continue;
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
      // With today 100 and 7 days the window starts at day 94: an answer on day 96 gets index 2,
      // while day 93 gives -1 and is skipped.
      const int index = calendar.Day(answer.answeredAt) - (today - days + 1);
      if (index < 0 || index >= days) continue;
      ++rates[index].answers;
      if (answer.firstTry) ++rates[index].firstTry;
    }
  }
  return rates;
}
