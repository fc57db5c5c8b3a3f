#pragma once

#include <QAccessible>
#include <QString>

// The pieces of text that a screen reader's review steps through: characters (a surrogate
// pair or a base with its marks), words of Japanese text (a run of one script; a reading in
// parentheses goes with the kanji before it), sentences (ending after 。！？.!? and what
// closes them, or at a line end) and lines.

// The piece of text at offset (step 0), or the one before (-1) or after it (1), with its
// bounds; an offset at the end stands in the last piece. Empty, bounds -1, where there is
// no such piece.
QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType type, int step,
                  int* start, int* end);
