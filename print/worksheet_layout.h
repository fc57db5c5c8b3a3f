#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "doc/rendo_doc.h"
#include "print/printer.h"
#include "text/line_breaks.h"
#include "text/reading_dictionary.h"

// One piece of text of the worksheet, placed in twips.
struct Placement {
  int x = 0;
  int y = 0;
  std::string text;
  bool reading = false;  // printed in the reading font, half the size
  bool guessed = false;  // a reading from the dictionary, not the file
  bool operator==(const Placement&) const = default;
};

// For test failure messages.
inline std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.x << ", " << p.y << ", \"" << p.text << "\""
             << (p.reading ? ", reading" : "") << (p.guessed ? ", guessed" : "") << ")";
}

using WorksheetPage = std::vector<Placement>;

// The printable area of a page, in twips.
struct PrintableArea {
  int width = 0;
  int height = 0;
};

// How the worksheet is printed: readings over their bases or the bases alone, its size in
// percent of the normal one, and with readings, a dictionary whose readings are printed over
// the kanji that the text gives none (none without).
struct WorksheetStyle {
  bool readings = true;
  int scalePercent = 100;
  const ReadingDictionary* guesses = nullptr;
};

// Lays the set out as a worksheet: the title and questions, then the answers on a page of
// their own. h is the font's line height; a line that would fall below the area goes to
// the top of a new page, and so does a question that would be split by the break; a line
// that would run past its width goes on below, broken where breaks lets it. With
// readings, each is centred over its base in a font of half the size, and its line is
// half a line taller; without, the bases alone are printed. The dictionary's readings are
// laid out as the text's own and marked guessed; the title and the choices get none. At a larger
// size every place and gap grows with the font, whose measures come in at that size; the area stays
// the paper's.
std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, PrintableArea area,
                                           TextMeasure& measure, LineBreaks& breaks,
                                           WorksheetStyle style = {});
