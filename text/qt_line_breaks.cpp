/*
 * Finds Qt's line boundaries in a UTF-16 copy of the text and maps them back to CP932 bytes
 * through a table built while decoding.
 */
#include "text/qt_line_breaks.h"

#include <QTextBoundaryFinder>

#include "text/cp932.h"
#include "text/qt_cp932.h"

std::vector<std::size_t> QtLineBreakOpportunities(std::string_view text) {
  // Each character decoded on its own, so that every UTF-16 offset knows its byte.
  QString decoded;
  std::vector<std::size_t> byteAt;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t size = cp932::CharSize(text, i);
    decoded += FromCp932(Cp932(text.substr(i, size)));
    // All units a character adds get its first byte, so a one-byte then a two-byte character, one
    // unit each, give 0, 1.
    byteAt.resize(static_cast<std::size_t>(decoded.size()), i);
    i += size;
  }
  byteAt.push_back(text.size());
  std::vector<std::size_t> opportunities;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, decoded);
  // The text's end is left out, and -1, when no boundary remains, also stops the loop.
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < decoded.size();
       at = finder.toNextBoundary()) {
    const std::size_t byte = byteAt[static_cast<std::size_t>(at)];
    // Units of one character share a byte; skipping repeats keeps the result strictly ascending.
    if (opportunities.empty() || opportunities.back() < byte) opportunities.push_back(byte);
  }
  return opportunities;
}
