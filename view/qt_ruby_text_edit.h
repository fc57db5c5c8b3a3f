#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

// The question text: a read-only plain-text edit that draws each reading centred over
// its base in a font of half the size. A line that carries readings has a line of that
// height above it, which holds them; copying leaves those lines out. Without readings in
// the text, or with them hidden, it is a plain-text edit of the bases.
class RubyTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit RubyTextEdit(QWidget* parent);

  // CP932 text whose lines end in CR LF.
  void SetRubyText(const std::string& text);
  void SetShowReadings(bool show);
  // What a screen reader reads: the bases, each reading after its base in full-width
  // parentheses while readings are shown.
  const QString& SpokenText() const { return spoken_; }
  // Where character offset of SpokenText() is drawn, in widget coordinates: a base's
  // character where it stands, a reading's character where it stands in its reading, a
  // parenthesis as an empty box at its reading's edge. Empty out of range.
  QRect SpokenCharacterRect(int offset) const;
  // The offset of SpokenText() drawn at a point in widget coordinates: the character under
  // it, or the nearest one on its line; -1 outside the widget.
  int SpokenOffsetAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  struct Reading {
    int block;  // of the line it stands over
    int start, end;
    QString text;
    int spoken;  // the offset of its opening parenthesis in the spoken text
  };
  // What a character of SpokenText() stands for: a document position, or a reading and
  // an index in it (-1 for its opening parenthesis, its length for the closing one).
  struct SpokenPlace {
    int reading;  // -1 for a document position
    int index;
  };
  void Render();
  void MarkReadingLines(const std::vector<int>& numbers);
  QFont ReadingFont() const;
  // The box that a reading is drawn in, and the text drawn inside it, in viewport
  // coordinates.
  QRectF ReadingArea(const Reading& reading) const;
  QRect ReadingTextRect(const Reading& reading) const;

  std::string source_;
  bool show_ = true;
  std::vector<Reading> readings_;
  QString spoken_;
  std::vector<SpokenPlace> spokenPlaces_;  // one per character of spoken_
  std::vector<int> spokenAtPosition_;      // the spoken offset of each document position
};
