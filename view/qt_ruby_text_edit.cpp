#include "view/qt_ruby_text_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "text/cp932.h"
#include "text/qt_cp932.h"
#include "text/ruby.h"

namespace {

constexpr int kReadingLine = 1;  // the user state of a line that holds readings

// The question text as a screen reader is told it: its own text interface over
// SpokenText(), the edit's name and state otherwise.
class RubyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit RubyTextAccessible(RubyTextEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  QString text(int start, int end) const override { return Spoken().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Spoken().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  const QString& Spoken() const { return edit_->SpokenText(); }
  RubyTextEdit* edit_;
};

QAccessibleInterface* RubyTextFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("RubyTextEdit") || !object->isWidgetType()) return nullptr;
  return new RubyTextAccessible(static_cast<RubyTextEdit*>(object));
}

}  // namespace

void InstallRubyTextAccessibility() {
  static const bool installed = (QAccessible::installFactory(RubyTextFactory), true);
  Q_UNUSED(installed);
}

RubyTextEdit::RubyTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  InstallRubyTextAccessibility();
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
// with readings a line of the reading font that holds them.
void RubyTextEdit::Render() {
  readings_.clear();
  spoken_.clear();
  QStringList lines;
  std::vector<int> readingLines;
  std::string_view rest = source_;
  for (bool more = true; more;) {
    const std::size_t end = cp932::Find(rest, "\r\n");
    more = end != cp932::npos;
    const std::string_view line = rest.substr(0, more ? end : rest.size());
    rest.remove_prefix(more ? end + 2 : rest.size());
    QString shown;
    std::vector<Reading> readings;
    for (const ruby::Run& run : ruby::Split(line)) {
      const QString base = FromCp932(std::string(run.base));
      if (run.IsRuby() && show_) {
        const QString reading = FromCp932(std::string(run.reading));
        readings.push_back({0, static_cast<int>(shown.size()),
                            static_cast<int>(shown.size() + base.size()), reading});
        spoken_ += base + QChar(0xFF08) + reading + QChar(0xFF09);
      } else {
        spoken_ += base;
      }
      shown += base;
    }
    if (more) spoken_ += QLatin1Char('\n');
    if (!readings.empty()) {
      readingLines.push_back(static_cast<int>(lines.size()));
      lines << QString();
    }
    for (Reading& reading : readings) reading.block = static_cast<int>(lines.size());
    readings_.insert(readings_.end(), readings.begin(), readings.end());
    lines << shown;
  }
  setPlainText(lines.join(QLatin1Char('\n')));
  if (!readingLines.empty()) MarkReadingLines(readingLines);
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::TextUpdated);
    QAccessible::updateAccessibility(&event);
  }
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
    const QRectF above = blockBoundingGeometry(line.previous()).translated(contentOffset());
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + reading.start);
    const int left = cursorRect(cursor).left();
    cursor.setPosition(line.position() + reading.end);
    const int right = cursorRect(cursor).left();
    const QRectF over(left, above.top(), right - left, above.height());
    painter.drawText(over, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, reading.text);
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
