#include "view/qt_question_text_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QSet>
#include <QTextCursor>
#include <algorithm>

#include "view/qt_ruby_text_edit.h"
#include "view/qt_text_boundaries.h"

namespace {

// The edits whose text is being laid out anew.
QSet<const QObject*> g_changing;

// The question text as a screen reader is told it: the edit's name and state, and a text
// interface over its spoken text whose geometry comes from the edit.
class QuestionTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit QuestionTextAccessible(RubyTextEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit) {}

  // No text while it is laid out anew, so that the bridge drops its document's events.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return g_changing.contains(edit_) ? nullptr : static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  QString text(int start, int end) const override { return Spoken().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Spoken().size()); }

  // The caret and the selection are the edit's own, carried over by where they are drawn.
  int cursorPosition() const override { return SpokenOffsetOf(edit_->textCursor().position()); }
  void setCursorPosition(int position) override { Select(position, position); }
  int selectionCount() const override { return edit_->textCursor().hasSelection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = edit_->textCursor();
    if (index != 0 || !cursor.hasSelection()) {
      *start = *end = 0;
      return;
    }
    *start = SpokenOffsetOf(cursor.selectionStart());
    *end = SpokenOffsetOf(cursor.selectionEnd());
  }
  void addSelection(int start, int end) override { Select(start, end); }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Select(start, end);
  }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    edit_->setTextCursor(cursor);
  }

  QRect characterRect(int offset) const override {
    const QRect box = edit_->SpokenCharacterRect(offset);
    return box.isNull() ? box : box.translated(edit_->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit_->SpokenOffsetAt(edit_->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override {
    setCursorPosition(start);
    edit_->ensureCursorVisible();
  }

  // One run over the whole text, in the language of the form, so that a screen reader
  // reads it with that language's voice.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QStringLiteral("language:%1;").arg(edit_->locale().bcp47Name());
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return TextPiece(Spoken(), offset, type, 0, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return TextPiece(Spoken(), offset, type, -1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return TextPiece(Spoken(), offset, type, 1, start, end);
  }

 private:
  const QString& Spoken() const { return edit_->SpokenText(); }

  // The spoken offset of a document position, found where the position is drawn.
  int SpokenOffsetOf(int position) const {
    QTextCursor cursor(edit_->document());
    cursor.setPosition(position);
    const QRect caret = edit_->cursorRect(cursor).translated(edit_->viewport()->pos());
    return std::max(edit_->SpokenOffsetAt(QPoint(caret.left(), caret.center().y())), 0);
  }
  // The document position drawn where a spoken offset is.
  int PositionOf(int offset) const {
    const int size = characterCount();
    const bool atEnd = offset >= size;
    const QRect box = edit_->SpokenCharacterRect(std::clamp(atEnd ? size - 1 : offset, 0, size));
    // Nearer the character's left edge than its right, or past the last character.
    const QPoint at(atEnd ? box.right() + 1 : box.left() + box.width() / 4, box.center().y());
    return edit_->cursorForPosition(at - edit_->viewport()->pos()).position();
  }
  void Select(int start, int end) {
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(PositionOf(start));
    cursor.setPosition(PositionOf(end), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
  }

  RubyTextEdit* edit_;
};

QAccessibleInterface* QuestionTextFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("RubyTextEdit") || !object->isWidgetType()) return nullptr;
  return new QuestionTextAccessible(static_cast<RubyTextEdit*>(object));
}

}  // namespace

void InstallQuestionTextAccessibility() {
  static const bool installed = (QAccessible::installFactory(QuestionTextFactory), true);
  Q_UNUSED(installed);
}

SpokenTextChange::SpokenTextChange(RubyTextEdit& edit) : edit_(edit), before_(edit.SpokenText()) {
  g_changing.insert(&edit);
}

SpokenTextChange::~SpokenTextChange() {
  g_changing.remove(&edit_);
  const QString& after = edit_.SpokenText();
  if (!QAccessible::isActive() || before_ == after) return;
  const QString& before = before_;
  QObject* edit = &edit_;
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  if (head > 0 && before[head - 1].isHighSurrogate()) --head;  // a character stays whole
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  if (tail > 0 && before[before.size() - tail].isLowSurrogate()) --tail;
  const int position = static_cast<int>(head);
  const QString removed = before.mid(head, before.size() - head - tail);
  const QString inserted = after.mid(head, after.size() - head - tail);
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(edit, position, inserted);
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(edit, position, removed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(edit, position, removed, inserted);
    QAccessible::updateAccessibility(&event);
  }
}
