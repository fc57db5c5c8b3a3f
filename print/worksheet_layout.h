#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "doc/rendo_doc.h"
#include "print/printer.h"

// One piece of text of the worksheet, placed in twips.
struct Placement {
  int x = 0;
  int y = 0;
  std::string text;
  bool operator==(const Placement&) const = default;
};

// For test failure messages.
inline std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.x << ", " << p.y << ", \"" << p.text << "\")";
}

using WorksheetPage = std::vector<Placement>;

// The printable area of a page, in twips.
struct PrintableArea {
  int width = 0;
  int height = 0;
};

// Lays the set out as a worksheet: the title and questions, then the answers on a page of
// their own. h is the font's line height; a line that would fall below the area goes to
// the top of a new page, and so does a question that would be split by the break.
std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, PrintableArea area,
                                           TextMeasure& measure);
