#pragma once

#include <string>

#include "text/line_breaks.h"

// Widths of CP932 text in the printing font, in twips.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(const std::string& text) = 0;
};

// The printer: its dialog, then one job drawn in twips (x right, y up from the top-left of
// the printable area) in the font "MS UI Gothic" 240 twips high at the normal size, and
// larger in proportion at a larger one. Its text system tells where lines may break.
class Printer : public TextMeasure, public LineBreaks {
 public:
  // The print dialog (printer, copies, collation); true when confirmed.
  virtual bool ShowPrintDialog() = 0;
  // Starts the job under a document name (CP932); false when it cannot start (the
  // printer or the file cannot be written).
  virtual bool StartDoc(const std::string& name) = 0;
  // What failed, to start or to end the job, for the learner: CP932 text that names the
  // printer or file.
  virtual std::string FailureText() = 0;
  // tmHeight + tmExternalLeading of the printing font.
  virtual int LineHeight() = 0;
  // Size of the printable area.
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  virtual void StartPage() = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // A reading, in the same face at half the size; a guessed one (the dictionary's, not the
  // file's) lighter, since it can be wrong.
  virtual void ReadingOut(int x, int y, const std::string& text, bool guessed) = 0;
  // Whether the job prints readings over their bases, or the bases alone.
  virtual bool PrintsReadings() const = 0;
  // The size the job prints at, in percent of the normal size.
  virtual int ScalePercent() const = 0;
  virtual void EndPage() = 0;
  // Ends the job; false when it could not be finished (a file that could not be written
  // whole), which leaves nothing in its place.
  virtual bool EndDoc() = 0;
};
