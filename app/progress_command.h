#pragma once

#include <QStringList>
#include <QTextStream>

// rendo --progress FILE...: one line per set on out from the learner's history, which is
// only read: the questions, those answered at least once, those due now, the next day a
// question is due, the first-try rate of the last 7 days. Errors as "FILE: message" on
// err. 0 when every line was printed, 1 when a file was no question set, 2 when a file or
// the history could not be read.
int RunProgress(const QStringList& files, QTextStream& out, QTextStream& err);
