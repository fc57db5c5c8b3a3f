#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/history_store.h"

// The answers of each question of a set, oldest first. Identical questions share one
// identity and so one history: it is held once, where the first of them stands, so that
// each answer counts once.
using SetHistory = std::vector<std::vector<TimedAnswer>>;

// Reads them; without a store (no file yet) every question is unanswered. Nothing when
// the file cannot be read.
std::optional<SetHistory> ReadSetHistory(HistoryStore* store,
                                         std::span<const std::uint64_t> questions);

// Where each question of a set stands, with its answers of the last 7 days (today
// included); as ReadSetHistory, every question unanswered without a store.
std::optional<std::vector<QuestionSummary>> ReadSummaries(HistoryStore* store,
                                                          std::span<const std::uint64_t> questions,
                                                          std::int64_t nowMs);

// Which questions are due on the day of now (never answered: due), by FSRS.
std::vector<bool> DueQuestions(const std::vector<QuestionSummary>& summaries, std::int64_t nowMs);

// Questions are counted as the set holds them, as the drill counts them; answers once
// each, however many identical questions share them.
struct SetProgress {
  int questions = 0;
  int answered = 0;  // at least once
  int dueNow = 0;
  std::optional<int> nextDueDay;  // the first day after today that a question is due
  int recentAnswers = 0;          // in the last 7 days, today included
  int recentFirstTry = 0;         // of those, right at the first try
};

// The summaries are ReadSummaries' for these questions.
SetProgress ProgressOf(std::span<const std::uint64_t> questions,
                       const std::vector<QuestionSummary>& summaries, std::int64_t nowMs);

// The first-try rate of the set's answers on one day.
struct DayRate {
  int day = 0;
  int answers = 0;
  int firstTry = 0;
};

// One entry for each of the last `days` days, today last.
std::vector<DayRate> RatesByDay(const SetHistory& history, std::int64_t nowMs, int days);
