#pragma once

#include <QPageSize>
#include <QStringList>
#include <QTextStream>

// rendo --worksheet FILE...: each set's worksheet as File > Print lays it out, written
// as a PDF, with no window.
struct WorksheetRequest {
  QStringList files;
  // -o: a folder for the PDFs, or with one file the PDF's own name; empty for the
  // current folder.
  QString output;
  QPageSize::PageSizeId paper = QPageSize::A4;
  bool force = false;      // replace a PDF that is there
  bool readings = true;    // print readings over their bases
  int scalePercent = 100;  // --scale: large print, the same pages at that size
};

// One line per PDF written on out, "FILE: message" on err. 0 when every PDF was written,
// 1 when a file was no set or an output was refused, 2 when a file could not be read.
int RunWorksheet(const WorksheetRequest& request, QTextStream& out, QTextStream& err);
