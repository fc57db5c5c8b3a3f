// The system's dictionary with the textbook readings against sentences of learner material
// with the readings a teacher writes (fixtures/readings/textbook_sentences.txt): the share
// of kanji words read right, the misses printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/reading_module.h"
#include "text/cp932_text.h"
#include "text/reading_guess.h"
#include "text/ruby.h"
#include "text/utf8_text.h"

namespace {

struct Word {
  std::size_t begin, end;  // in the sentence without its readings
  std::string reading;
};

// A word is right when the readings guessed over the words it is joined with spell the
// teacher's: 左側《ひだりがわ》 for 左《ひだり》側《がわ》 is right, and so is the other way.
bool Right(std::size_t w, const std::vector<Word>& words,
           const std::vector<GuessedReading>& guesses) {
  std::size_t begin = words[w].begin, end = words[w].end;
  for (bool grown = true; grown;) {
    grown = false;
    auto grow = [&](std::size_t b, std::size_t e) {
      if (e <= begin || b >= end || (b >= begin && e <= end)) return;
      begin = std::min(begin, b);
      end = std::max(end, e);
      grown = true;
    };
    for (const GuessedReading& guess : guesses) grow(guess.begin, guess.end);
    for (const Word& word : words) grow(word.begin, word.end);
  }
  std::string teacher, guessed;
  for (const Word& word : words)
    if (word.begin >= begin && word.end <= end) teacher += word.reading;
  for (const GuessedReading& guess : guesses)
    if (guess.begin >= begin && guess.end <= end) guessed += guess.reading;
  return teacher == guessed;
}

TEST(ReadingAccuracy, TextbookSentences) {
  const OpenedReadings& readings = SystemReadings();
  if (!readings.dictionary) GTEST_SKIP() << "no dictionary of readings: " << readings.detail;
  std::ifstream in(RENDO_FIXTURES "/readings/textbook_sentences.txt", std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string bytes = all.str();
  ASSERT_TRUE(utf8::ToCp932(bytes, 1).faults.empty());
  std::istringstream lines(bytes);
  int words = 0, right = 0, sentences = 0;
  std::string misses;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    ++sentences;
    std::string base;
    std::vector<Word> expected;
    for (const ruby::Run& run : ruby::Split(line)) {
      if (run.IsRuby()) {
        expected.push_back({base.size(), base.size() + run.base.size(), std::string(run.reading)});
      }
      base += run.base;
    }
    const std::vector<GuessedReading> guesses = GuessReadings(base, *readings.dictionary);
    for (std::size_t w = 0; w < expected.size(); ++w) {
      const Word& word = expected[w];
      ++words;
      if (Right(w, expected, guesses)) {
        ++right;
        continue;
      }
      std::string got;
      for (const GuessedReading& guess : guesses)
        if (guess.end > word.begin && guess.begin < word.end)
          got += base.substr(guess.begin, guess.end - guess.begin) + "\x81\x73" + guess.reading +
                 "\x81\x74";
      misses += cp932::ToUtf8(Cp932(base.substr(word.begin, word.end - word.begin) + " " +
                                    word.reading + " <- " + got + " in " + base)) +
                "\n";
    }
  }
  std::cout << sentences << " sentences, " << right << " of " << words << " kanji words right ("
            << 100.0 * right / words << " %)\n"
            << misses;
  EXPECT_GE(sentences, 100);
  EXPECT_GE(right * 100, words * 97);
}

}  // namespace
