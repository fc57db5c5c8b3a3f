#include "view/qt_ruby_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "text/cp932.h"
#include "text/qt_cp932.h"
#include "text/reading_marks.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"
#include "view/qt_question_text_accessible.h"
#include "view/qt_spoken_marks.h"

namespace {

// Around the text: less than Qt's default, so that four lines with readings fit the form.
constexpr int kMargin = 2;

// The widths of the text and of its readings as the screen draws them.
class ScreenWidths : public ruby::WidthMeasure {
 public:
  ScreenWidths(const QFont& base, const QFont& reading) : base_(base), reading_(reading) {}
  double BaseWidth(std::string_view text) override {
    return base_.horizontalAdvance(FromCp932(Cp932(text)));
  }
  double ReadingWidth(std::string_view text) override {
    return reading_.horizontalAdvance(FromCp932(Cp932(text)));
  }

 private:
  QFontMetricsF base_, reading_;
};

// The shown text of a line as a QString, and where each character's bytes start in it.
struct ShownLine {
  QString text;
  std::vector<int> at;  // at[byte] for the bytes that start a character, and the end
};

ShownLine Decode(const std::string& shown) {
  ShownLine line;
  line.at.assign(shown.size() + 1, 0);
  for (std::size_t i = 0; i < shown.size();) {
    const std::size_t size = cp932::CharSize(shown, i);
    line.at[i] = static_cast<int>(line.text.size());
    line.text += FromCp932(Cp932(shown.substr(i, size)));
    i += size;
  }
  line.at[shown.size()] = static_cast<int>(line.text.size());
  return line;
}

}  // namespace

RubyTextEdit::RubyTextEdit(QWidget* parent) : QTextEdit(parent) {
  InstallQuestionTextAccessibility();
  const SpokenTextChange change(*this);  // the document's set-up is no change to its text
  setUndoRedoEnabled(false);
  setAcceptRichText(false);
  document()->setDocumentMargin(kMargin);
}

void RubyTextEdit::SetRubyText(const std::string& text) {
  source_ = text;
  Render();
}

void RubyTextEdit::SetShowReadings(bool show) {
  if (show == show_) return;
  show_ = show;
  Render();
}

void RubyTextEdit::SetGuessedReadings(const ReadingDictionary* dictionary) {
  if (dictionary == guesses_) return;
  guesses_ = dictionary;
  Render();
}

QFont RubyTextEdit::ReadingFont() const {
  const qreal pixelsPerPoint = logicalDpiY() / 72.0;
  const auto points = [pixelsPerPoint](const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / pixelsPerPoint;
  };
  // A platform that names no smallest readable size answers with its general font's.
  const qreal smallest = points(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
  const qreal general = points(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  QFont reading = font();
  reading.setPointSizeF(
      std::max({font().pointSizeF() / 2, smallest < general ? smallest : 0, 8 / pixelsPerPoint}));
  return reading;
}

void RubyTextEdit::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) Render();
}

// Lays each line out with the core's ruby layout: the document gets the bases, the space
// after a character where the layout spreads them (its letter spacing), and the space
// above a line with readings (its block's top margin); the readings are kept to draw.
// Notes where each character of the spoken text stands.
void RubyTextEdit::Render() {
  const SpokenTextChange change(*this);
  readings_.clear();
  spoken_.clear();
  spokenPlaces_.clear();
  spokenAtPosition_.clear();
  readingFont_ = ReadingFont();
  ScreenWidths widths(font(), readingFont_);
  QString document;
  std::vector<std::pair<int, qreal>> spacing;  // after the character at a document position
  std::vector<int> readingLines;
  std::string_view rest = source_;
  for (int block = 0, more = 1; more; ++block) {
    const std::size_t end = cp932::Find(rest, "\r\n");
    more = end != cp932::npos;
    std::string_view source = rest.substr(0, more ? end : rest.size());
    rest.remove_prefix(more ? end + 2 : rest.size());
    MarkedLine marked;
    if (guesses_ && show_) {
      marked = WithReadingMarks(source, GuessReadings(source, *guesses_));
      source = marked.text;
    }
    const ruby::RubyLayout layout = ruby::LayOutRuby(source, widths, show_);
    const ShownLine shown = Decode(layout.shown);
    const ruby::LaidLine& line = layout.lines.front();  // nothing wraps
    const int start = static_cast<int>(document.size());
    Speak(source, shown.text, line, start);
    if (more) {
      spokenPlaces_.push_back({-1, start + static_cast<int>(shown.text.size())});
      spoken_ += QLatin1Char('\n');
    }
    for (std::size_t k = 0; k + 1 < line.text.size(); ++k) {
      const ruby::Piece& piece = line.text[k];
      const double right =
          piece.x +
          widths.BaseWidth(
              std::string_view(layout.shown).substr(piece.begin, piece.end - piece.begin));
      spacing.push_back({start + shown.at[piece.end] - 1, line.text[k + 1].x - right});
    }
    for (std::size_t k = 0; k < line.readings.size(); ++k) {
      const ruby::PlacedReading& reading = line.readings[k];
      const bool guessed = k < marked.guessed.size() && marked.guessed[k];
      for (const ruby::Piece& piece : reading.pieces) {
        const std::string_view text = reading.text.substr(piece.begin, piece.end - piece.begin);
        readings_.push_back({block, shown.at[reading.baseBegin], shown.at[reading.baseEnd],
                             piece.x - reading.baseX, piece.x, widths.ReadingWidth(text),
                             FromCp932(Cp932(text)), -1, guessed});
      }
    }
    if (!line.readings.empty()) readingLines.push_back(block);
    document += shown.text;
    if (more) document += QLatin1Char('\n');
  }
  setCurrentCharFormat(QTextCharFormat());  // none of the last text's spacing
  setPlainText(document);
  QTextCursor cursor(this->document());
  cursor.beginEditBlock();
  // A reading line is as tall as the readings' font is high, its em: kana stay within it.
  readingHeight_ = std::ceil(QFontInfo(readingFont_).pixelSize());
  QTextBlockFormat above;
  above.setTopMargin(readingHeight_);
  // The first block's top margin gives way to the frame's: the frame keeps the room.
  QTextFrameFormat frame = this->document()->rootFrame()->frameFormat();
  const bool first = !readingLines.empty() && readingLines.front() == 0;
  frame.setTopMargin(kMargin + (first ? readingHeight_ : 0));
  this->document()->rootFrame()->setFrameFormat(frame);
  for (int number : readingLines) {
    if (number == 0) continue;
    cursor.setPosition(this->document()->findBlockByNumber(number).position());
    cursor.mergeBlockFormat(above);
  }
  // The empty end after the last line break takes no room.
  const QTextBlock end = this->document()->lastBlock();
  if (end.length() == 1 && end.blockNumber() > 0) {
    QTextBlockFormat none;
    none.setLineHeight(0, QTextBlockFormat::FixedHeight);
    cursor.setPosition(end.position());
    cursor.mergeBlockFormat(none);
  }
  for (const auto& [position, space] : spacing) {
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(space);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(spaced);
  }
  cursor.endEditBlock();
  // Laid out now, not when first painted, so that every place asked for is where it shows.
  this->document()->documentLayout()->documentSize();
  for (int offset = 0; offset < static_cast<int>(spokenPlaces_.size()); ++offset) {
    const SpokenPlace place = spokenPlaces_[offset];
    if (place.reading >= 0 && place.index == 0) readings_[place.reading].spoken = offset;
  }
}

// The spoken text of a line, shown as the document holds it from position: each base, then
// its reading in parentheses while readings are shown, the reading's characters noted by the
// pieces the layout drew them in (the next pieces of readings_ to be added); a mark's
// characters as the words said for it.
void RubyTextEdit::Speak(std::string_view source, const QString& shown, const ruby::LaidLine& line,
                         int position) {
  const std::vector<SpokenMark> marks = SpokenMarks(shown);
  auto mark = marks.begin();
  int said = 0;  // the spoken offset of the mark's first word
  int piece = static_cast<int>(readings_.size());
  std::size_t placed = 0;
  int at = 0;  // in the line
  for (const ruby::Run& run : ruby::Split(source)) {
    for (QChar c : FromCp932(Cp932(run.base))) {
      if (mark == marks.end() || at < mark->begin) {
        spokenAtPosition_.push_back(static_cast<int>(spoken_.size()));
        spokenPlaces_.push_back({-1, position});
        spoken_ += c;
      } else {
        const int span = mark->end - mark->begin, parts = static_cast<int>(mark->said.size());
        if (at == mark->begin) {
          said = static_cast<int>(spoken_.size());
          for (int part = 0; part < parts; ++part) {
            spokenPlaces_.push_back({-1, position, span, part, parts});
          }
          spoken_ += mark->said;
        }
        // A position stands at the word drawn there, or where the text goes on.
        spokenAtPosition_.push_back(said + (at - mark->begin) * parts / span);
        if (at + 1 == mark->end) ++mark;
      }
      ++position;
      ++at;
    }
    if (!run.IsRuby() || !show_ || placed >= line.readings.size()) continue;
    const ruby::PlacedReading& reading = line.readings[placed++];
    spokenPlaces_.push_back({piece, -1});
    spoken_ += QChar(0xFF08);
    int last = piece, length = 0;
    for (const ruby::Piece& part : reading.pieces) {
      const QString text = FromCp932(Cp932(reading.text.substr(part.begin, part.end - part.begin)));
      for (int i = 0; i < text.size(); ++i) spokenPlaces_.push_back({piece, i});
      spoken_ += text;
      last = piece++;
      length = static_cast<int>(text.size());
    }
    spokenPlaces_.push_back({last, length});
    spoken_ += QChar(0xFF09);
  }
  // The line's end: its line break, or the document's end.
  spokenAtPosition_.push_back(static_cast<int>(spoken_.size()));
}

QRect RubyTextEdit::SpokenCharacterRect(int offset) const {
  if (offset < 0 || offset >= static_cast<int>(spokenPlaces_.size())) return {};
  const SpokenPlace place = spokenPlaces_[offset];
  QRect box;
  if (place.reading < 0) {
    QTextCursor cursor(document());
    cursor.setPosition(place.index);
    const QRect left = cursorRect(cursor);
    const QTextBlock block = cursor.block();
    int right = left.left();
    if (place.index < block.position() + block.length() - 1) {
      cursor.setPosition(place.index + place.span);
      right = cursorRect(cursor).left();
    }
    const int width = right - left.left();
    const int x0 = left.left() + width * place.part / place.parts;
    const int x1 = left.left() + width * (place.part + 1) / place.parts;
    box = QRect(x0, left.top(), x1 - x0, left.height());
  } else {
    const Reading& reading = readings_[place.reading];
    const QRect area = ReadingRect(reading).toAlignedRect();
    const QFontMetrics metrics(readingFont_);
    const int size = static_cast<int>(reading.text.size());
    const int from = std::clamp(place.index, 0, size);
    const int to = place.index < 0 || place.index >= size ? from : from + 1;
    const int x0 = area.left() + metrics.horizontalAdvance(reading.text.left(from));
    const int x1 = area.left() + metrics.horizontalAdvance(reading.text.left(to));
    box = QRect(x0, area.top(), x1 - x0, area.height());
  }
  return box.translated(viewport()->pos());
}

int RubyTextEdit::SpokenOffsetAt(QPoint point) const {
  if (!rect().contains(point)) return -1;
  const QPoint at = point - viewport()->pos();
  const QFontMetrics metrics(readingFont_);
  for (const Reading& reading : readings_) {
    const QRect area = ReadingRect(reading).toAlignedRect();
    if (!area.contains(at)) continue;
    int i = 0;
    while (i + 1 < reading.text.size() &&
           area.left() + metrics.horizontalAdvance(reading.text.left(i + 1)) <= at.x()) {
      ++i;
    }
    return reading.spoken + i;
  }
  const int position = cursorForPosition(at).position();
  const int positions = static_cast<int>(spokenAtPosition_.size());
  if (position >= positions) return static_cast<int>(spoken_.size());
  // The boundary nearest the point has a character on either side: the one drawn under it,
  // or one of the words said for a mark there.
  const int from = spokenAtPosition_[std::max(position - 1, 0)];
  const int to =
      position + 1 < positions ? spokenAtPosition_[position + 1] : static_cast<int>(spoken_.size());
  for (int offset = from; offset < to; ++offset) {
    if (spokenPlaces_[offset].reading >= 0) continue;
    if (SpokenCharacterRect(offset).contains(point)) return offset;
  }
  return spokenAtPosition_[position];
}

// Where a reading piece is drawn, in the viewport: from the base's first character as
// Qt placed it, over the space its block keeps above the line.
QRectF RubyTextEdit::ReadingRect(const Reading& reading) const {
  const QTextBlock block = document()->findBlockByNumber(reading.block);
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout->lineAt(0);
  const QPointF origin = layout->position();
  const qreal x = origin.x() + line.cursorToX(reading.baseStart) + reading.x;
  return QRectF(x - horizontalScrollBar()->value(),
                origin.y() + line.y() - readingHeight_ - verticalScrollBar()->value(),
                reading.width, readingHeight_);
}

std::vector<RubyTextEdit::ShownReading> RubyTextEdit::ShownReadings() const {
  std::vector<ShownReading> shown;
  const QPoint offset = viewport()->geometry().topLeft();
  for (const Reading& reading : readings_) {
    const QTextBlock block = document()->findBlockByNumber(reading.block);
    const QTextLine line = block.layout()->lineAt(0);
    const QPointF origin = block.layout()->position() -
                           QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF base(origin.x() + line.cursorToX(reading.baseStart), origin.y() + line.y(),
                      line.cursorToX(reading.baseEnd) - line.cursorToX(reading.baseStart),
                      line.height());
    shown.push_back({reading.text, ReadingRect(reading).toAlignedRect().translated(offset),
                     base.toAlignedRect().translated(offset), reading.guessed});
  }
  return shown;
}

// Only the readings in view are drawn: those out of it are passed over by where the layout
// put them, without asking Qt where their bases are.
void RubyTextEdit::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  if (readings_.empty()) return;
  QPainter painter(viewport());
  painter.setFont(readingFont_);
  // The baseline where the font's ascent and descent share the reading line.
  const QFontMetricsF metrics(readingFont_);
  const qreal descent = readingHeight_ * metrics.descent() / (metrics.ascent() + metrics.descent());
  const QRectF area = QRectF(event->rect()).adjusted(-readingHeight_, 0, readingHeight_, 0);
  const qreal scrollX = horizontalScrollBar()->value(), scrollY = verticalScrollBar()->value();
  int block = -1;
  QPointF origin;
  for (const Reading& reading : readings_) {
    if (reading.block != block) {
      block = reading.block;
      origin = document()->findBlockByNumber(block).layout()->position();
      if (origin.y() - readingHeight_ - scrollY > area.bottom()) break;
    }
    const qreal x = origin.x() + reading.lineX - scrollX;
    if (x + reading.width < area.left() || x > area.right()) continue;
    const QRectF rect = ReadingRect(reading);
    if (!rect.intersects(event->rect())) continue;
    // A guess can be wrong: it is drawn lighter than the readings the file gives.
    painter.setPen(palette().color(reading.guessed ? QPalette::PlaceholderText : QPalette::Text));
    painter.drawText(QPointF(rect.left(), rect.bottom() - descent), reading.text);
  }
}
