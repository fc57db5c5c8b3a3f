#pragma once

#include <QString>
#include <QTextStream>

// rendo --suggest-readings FILE [-o OUT]: the set with readings from the dictionary
// (doc/reading_suggestion.h), to the terminal or to OUT.
struct SuggestRequest {
  QString file;
  QString output;  // empty for the terminal
  bool force = false;
};

// 0 when written, 1 without a dictionary or a set or when the output is refused, 2 when the
// file cannot be read or the terminal cannot be written.
int RunSuggestReadings(const SuggestRequest& request, QTextStream& err);
