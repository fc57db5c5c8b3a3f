#include "view/qt_ruby_text_edit.h"

#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "text/cp932.h"
#include "text/qt_cp932.h"
#include "text/ruby.h"
#include "view/qt_question_text_accessible.h"

namespace {

constexpr int kReadingLine = 1;  // the user state of a line that holds readings

}  // namespace

RubyTextEdit::RubyTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  InstallQuestionTextAccessibility();
}

void RubyTextEdit::SetRubyText(const std::string& text) {
  source_ = text;
  Render();
}

void RubyTextEdit::SetShowReadings(bool show) {
  show_ = show;
  Render();
}

QFont RubyTextEdit::ReadingFont() const {
  QFont reading = font();
  reading.setPointSizeF(font().pointSizeF() / 2);
  return reading;
}

// Lays the text out line by line: the bases in place of the marks, and above each line
// with readings a line of the reading font that holds them. Notes where each character
// of the spoken text stands.
void RubyTextEdit::Render() {
  const SpokenTextChange change(*this);
  readings_.clear();
  spoken_.clear();
  spokenPlaces_.clear();
  spokenAtPosition_.clear();
  QStringList lines;
  std::vector<int> readingLines;
  int position = 0;  // in the document, of the line being laid out
  std::string_view rest = source_;
  for (bool more = true; more;) {
    const std::size_t end = cp932::Find(rest, "\r\n");
    more = end != cp932::npos;
    const std::string_view line = rest.substr(0, more ? end : rest.size());
    rest.remove_prefix(more ? end + 2 : rest.size());
    const int lineSpoken = static_cast<int>(spoken_.size());
    QString shown;
    std::vector<Reading> readings;
    std::vector<int> shownSpoken;  // the spoken offset of each shown character
    const auto speakBase = [&](const QString& base) {
      for (QChar c : base) {
        shownSpoken.push_back(static_cast<int>(spoken_.size()));
        spokenPlaces_.push_back({-1, static_cast<int>(shown.size())});
        spoken_ += c;
        shown += c;
      }
    };
    for (const ruby::Run& run : ruby::Split(line)) {
      const QString base = FromCp932(std::string(run.base));
      const int start = static_cast<int>(shown.size());
      speakBase(base);
      if (run.IsRuby() && show_) {
        const QString reading = FromCp932(std::string(run.reading));
        const int number = static_cast<int>(readings_.size() + readings.size());
        readings.push_back(
            {0, start, static_cast<int>(shown.size()), reading, static_cast<int>(spoken_.size())});
        const QString spoken = QChar(0xFF08) + reading + QChar(0xFF09);
        for (int i = 0; i < spoken.size(); ++i) spokenPlaces_.push_back({number, i - 1});
        spoken_ += spoken;
      }
    }
    if (!readings.empty()) {
      readingLines.push_back(static_cast<int>(lines.size()));
      lines << QString();
      spokenAtPosition_.push_back(lineSpoken);  // the reading line reads as its base line
      ++position;
    }
    for (int i = lineSpoken; i < static_cast<int>(spokenPlaces_.size()); ++i) {
      if (spokenPlaces_[i].reading < 0) spokenPlaces_[i].index += position;
    }
    spokenAtPosition_.insert(spokenAtPosition_.end(), shownSpoken.begin(), shownSpoken.end());
    spokenAtPosition_.push_back(static_cast<int>(spoken_.size()));
    if (more) {
      spokenPlaces_.push_back({-1, position + static_cast<int>(shown.size())});
      spoken_ += QLatin1Char('\n');
    }
    position += static_cast<int>(shown.size()) + 1;
    for (Reading& reading : readings) reading.block = static_cast<int>(lines.size());
    readings_.insert(readings_.end(), readings.begin(), readings.end());
    lines << shown;
  }
  setPlainText(lines.join(QLatin1Char('\n')));
  if (!readingLines.empty()) MarkReadingLines(readingLines);
}

// The lines that hold readings take the reading font, in one edit of the document so that
// it is laid out once.
void RubyTextEdit::MarkReadingLines(const std::vector<int>& numbers) {
  QTextCharFormat small;
  small.setFont(ReadingFont());
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  for (int number : numbers) {
    QTextBlock block = document()->findBlockByNumber(number);
    block.setUserState(kReadingLine);
    cursor.setPosition(block.position());
    cursor.setBlockCharFormat(small);
  }
  cursor.endEditBlock();
  document()->clearUndoRedoStacks();
}

QRectF RubyTextEdit::ReadingArea(const Reading& reading) const {
  const QTextBlock line = document()->findBlockByNumber(reading.block);
  const QRectF above = blockBoundingGeometry(line.previous()).translated(contentOffset());
  QTextCursor cursor(line);
  cursor.setPosition(line.position() + reading.start);
  const int left = cursorRect(cursor).left();
  cursor.setPosition(line.position() + reading.end);
  const int right = cursorRect(cursor).left();
  return {static_cast<qreal>(left), above.top(), static_cast<qreal>(right - left), above.height()};
}

// Centred at the bottom of its area, as paintEvent draws it.
QRect RubyTextEdit::ReadingTextRect(const Reading& reading) const {
  const QRectF area = ReadingArea(reading);
  const QFontMetrics metrics(ReadingFont());
  const int width = metrics.horizontalAdvance(reading.text);
  return {qRound(area.center().x() - width / 2.0), qRound(area.bottom()) - metrics.height(), width,
          metrics.height()};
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
      cursor.setPosition(place.index + 1);
      right = cursorRect(cursor).left();
    }
    box = QRect(left.left(), left.top(), right - left.left(), left.height());
  } else {
    const Reading& reading = readings_[place.reading];
    const QRect text = ReadingTextRect(reading);
    const QFontMetrics metrics(ReadingFont());
    const int size = static_cast<int>(reading.text.size());
    const int from = std::clamp(place.index, 0, size);
    const int to = place.index < 0 || place.index >= size ? from : from + 1;
    const int x0 = text.left() + metrics.horizontalAdvance(reading.text.left(from));
    const int x1 = text.left() + metrics.horizontalAdvance(reading.text.left(to));
    box = QRect(x0, text.top(), x1 - x0, text.height());
  }
  return box.translated(viewport()->pos());
}

int RubyTextEdit::SpokenOffsetAt(QPoint point) const {
  if (!rect().contains(point)) return -1;
  const QPoint at = point - viewport()->pos();
  const QFontMetrics metrics(ReadingFont());
  for (const Reading& reading : readings_) {
    const QRect text = ReadingTextRect(reading);
    if (!text.contains(at)) continue;
    int i = 0;
    while (i + 1 < reading.text.size() &&
           text.left() + metrics.horizontalAdvance(reading.text.left(i + 1)) <= at.x()) {
      ++i;
    }
    return reading.spoken + 1 + i;
  }
  return spokenAtPosition_[cursorForPosition(at).position()];
}

// Only the readings of the lines in view are drawn.
void RubyTextEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (readings_.empty()) return;
  QPainter painter(viewport());
  painter.setFont(ReadingFont());
  painter.setPen(palette().color(QPalette::Text));
  const int first = firstVisibleBlock().blockNumber();
  const auto from =
      std::lower_bound(readings_.begin(), readings_.end(), first,
                       [](const Reading& reading, int block) { return reading.block < block; });
  for (auto it = from; it != readings_.end(); ++it) {
    const Reading& reading = *it;
    const QTextBlock line = document()->findBlockByNumber(reading.block);
    if (blockBoundingGeometry(line).translated(contentOffset()).top() > viewport()->height()) {
      break;
    }
    painter.drawText(ReadingArea(reading), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip,
                     reading.text);
  }
}

// The selection's text without the lines that hold readings.
QMimeData* RubyTextEdit::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  QStringList lines;
  for (QTextBlock block = document()->findBlock(selection.selectionStart());
       block.isValid() && block.position() <= selection.selectionEnd(); block = block.next()) {
    if (block.userState() == kReadingLine) continue;
    const int from = std::max(selection.selectionStart() - block.position(), 0);
    const int to = std::min(selection.selectionEnd() - block.position(),
                            static_cast<int>(block.text().size()));
    lines << block.text().mid(from, to - from);
  }
  auto* data = new QMimeData;
  data->setText(lines.join(QLatin1Char('\n')));
  return data;
}
