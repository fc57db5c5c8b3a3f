#pragma once

#include <QStringList>
#include <QTextStream>

// rendo --export moodle|gift FILE...: every question of the sets in one file that a
// learning-management system imports, with no window.
struct ExportRequest {
  enum class Format { kMoodleXml, kGift };
  Format format = Format::kMoodleXml;
  QStringList files;
  QString output;      // -o: the file's name; empty for "<stem>.xml" or "<stem>.gift.txt"
  bool force = false;  // replace a file that is there
};

// "FILE -> OUT (N questions)" for each set on out; "FILE: message" on err, and a line for
// each question left out. 0 when every question was written, 2 when some were left out or
// a file could not be read, 1 when a file was no set or the output was refused; nothing is
// written unless every set could be read.
int RunExport(const ExportRequest& request, QTextStream& out, QTextStream& err);
