#pragma once

#include <QRect>
#include <QTextEdit>
#include <string>
#include <vector>

#include "text/reading_dictionary.h"
#include "text/ruby_layout.h"

// The question text: a read-only text edit whose document holds exactly the text shown,
// the bases in place of the marks. A line with readings keeps the space for them above
// itself (its block's top margin), its bases spread where a reading is wider, and the
// readings are drawn there, as the core's ruby layout placed them. Qt's own selection and
// copying work on the document as it is.
class RubyTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit RubyTextEdit(QWidget* parent);

  // CP932 text whose lines end in CR LF.
  void SetRubyText(const std::string& text);
  void SetShowReadings(bool show);
  // Readings from the dictionary over the kanji that the text gives none, drawn lighter and
  // read to a screen reader as the text's own are; none with null.
  void SetGuessedReadings(const ReadingDictionary* dictionary);
  // What a screen reader reads: the bases, each reading after its base in full-width
  // parentheses while readings are shown, and the drill's marks said as words (a blank as
  // 空欄, a wrong choice with 不正解).
  const QString& SpokenText() const { return spoken_; }
  // Where character offset of SpokenText() is drawn, in widget coordinates: a base's
  // character where it stands, a reading's character where it stands in its reading, a
  // parenthesis as an empty box at its reading's edge. Empty out of range.
  QRect SpokenCharacterRect(int offset) const;
  // The offset of SpokenText() drawn at a point in widget coordinates: the character under
  // it, or the nearest one on its line; -1 outside the widget.
  int SpokenOffsetAt(QPoint point) const;

  // A reading as drawn, and its base, in widget coordinates.
  struct ShownReading {
    QString text;
    QRect reading;
    QRect base;
    bool guessed;
  };
  std::vector<ShownReading> ShownReadings() const;
  // The font the readings are drawn in: half the text's size, never below the desktop's
  // smallest readable size, nor below 8 pixels.
  QFont ReadingFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A piece of a reading, drawn from x of its line over the block's top margin.
  struct Reading {
    int block;
    int baseStart, baseEnd;  // in the block
    qreal x;                 // from the base's first character
    qreal lineX;             // from the line's start, as laid out
    qreal width;
    QString text;
    int spoken;  // the offset of its first character in the spoken text
    bool guessed;
  };
  // What a character of SpokenText() stands for: a document position, or a reading piece
  // and an index in it (-1 for the reading's opening parenthesis, the last piece's length
  // for its closing one). A word said for a mark shares the mark's characters out among its
  // own: it is part of parts, in order, of span positions.
  struct SpokenPlace {
    int reading;  // -1 for a document position
    int index;
    int span = 1;
    int part = 0, parts = 1;
  };
  void Render();
  void Speak(std::string_view source, const QString& shown, const ruby::LaidLine& line,
             int position);
  QRectF ReadingRect(const Reading& reading) const;

  std::string source_;
  bool show_ = true;
  const ReadingDictionary* guesses_ = nullptr;
  QFont readingFont_;
  qreal readingHeight_ = 0;
  std::vector<Reading> readings_;
  QString spoken_;
  std::vector<SpokenPlace> spokenPlaces_;  // one per character of spoken_
  std::vector<int> spokenAtPosition_;      // the spoken offset of each document position
};
