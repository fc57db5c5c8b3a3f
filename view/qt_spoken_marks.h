#pragma once

#include <QString>
#include <vector>

// The drill's marks in a line of the question text, as a screen reader says them: a blank's
// underscores, however many, as 空欄; a wrong choice written in, " [[ご]]", as ご（不正解）,
// its brackets unsaid and the verdict where the closing ones stand.
struct SpokenMark {
  int begin, end;  // the characters of the line that the mark stands for
  QString said;    // what is said for them, empty for nothing
};

// The marks of one line, in the order they stand.
std::vector<SpokenMark> SpokenMarks(const QString& line);
