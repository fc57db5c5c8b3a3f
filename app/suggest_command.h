#pragma once

#include <QString>
#include <QTextStream>

#include "media/reading_module.h"

// rendo --suggest-readings FILE [-o OUT]: the set with readings from the dictionary
// (doc/reading_suggestion.h), to the terminal or to OUT.
struct SuggestRequest {
  QString file;
  QString output;  // empty for the terminal
  bool force = false;
};

// Why the dictionary cannot be used, for the terminal and the menu.
QString ReadingsRefusalText(const OpenedReadings& readings);

// 0 when written, 1 without a dictionary or a set or when the output is refused, 2 when the
// file cannot be read or the terminal cannot be written.
int RunSuggestReadings(const SuggestRequest& request, QTextStream& err);
