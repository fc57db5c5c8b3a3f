#pragma once

#include <QStringList>
#include <QTextStream>

// rendo --check FILE...: one line "FILE:LINE: message" for each finding, after a line
// "FILE: ..." naming the encoding it was read in when verbose. 0 when every file is clean,
// 1 when there are findings, 2 when a file cannot be read.
// With readings, a reading the file gives that differs from the dictionary's is noted too.
int RunCheck(const QStringList& files, QTextStream& out, bool verbose = false,
             bool readings = false);
