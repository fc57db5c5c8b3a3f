/*
 * Gives the one-line label and edit a text interface for screen readers. Constructing either
 * control installs a factory, which Qt asks by class name for the object that answers the reader.
 * That object keeps no copy of the text but reads it from the control at each query. Places on
 * screen rest on TextRect, which works out where the line is drawn: characterRect goes from offset
 * to place and offsetAtPoint from place to offset.
 */
#include "view/qt_form_text_accessible.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <algorithm>

#include "view/qt_text_boundaries.h"

namespace {

// Qt's line edit draws its text this far inside its contents.
constexpr int kLineEditMargin = 2;

// Exactly one of label_ and line_ is set, since the factory makes this object only for the two
// form classes. The methods test one pointer and rely on the other when it is null.
class FormTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  FormTextAccessible(QWidget* control, QAccessible::Role role)
      : QAccessibleWidget(control, role),
        label_(qobject_cast<QLabel*>(control)),
        line_(qobject_cast<QLineEdit*>(control)) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Without this a reader would not find the text interface. The cast matters because the result
    // is a void pointer, and the interface is the second base, at its own address.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    // A label is named by what it shows; the edits keep their own names.
    if (kind == QAccessible::Name && label_ != nullptr) return Text();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Stated without asking the control: the form makes its edits read-only, and a label takes no
    // typing.
    state.readOnly = true;
    state.selectableText = true;
    return state;
  }

  // The end is exclusive, so 2 to 5 gives three characters; a range that runs past the text is cut
  // short.
  QString text(int start, int end) const override { return Text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Text().size()); }

  int cursorPosition() const override {
    if (line_ != nullptr) return line_->cursorPosition();
    // A label reports no caret of its own, so the start of its selection stands in for it.
    return label_->hasSelectedText() ? label_->selectionStart() : 0;
  }
  // A caret is a selection of no length.
  void setCursorPosition(int position) override { setSelection(0, position, position); }
  // There is one range at most, so 0 is the only index that the selection methods act on.
  int selectionCount() const override {
    return (line_ != nullptr ? line_->hasSelectedText() : label_->hasSelectedText()) ? 1 : 0;
  }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // Returns the empty range set above. Past this test a selection exists, so the start is a real
    // offset and not -1.
    if (index != 0 || selectionCount() == 0) return;
    if (line_ != nullptr) {
      *start = line_->selectionStart();
      *end = *start + line_->selectionLength();
    } else {
      *start = label_->selectionStart();
      *end = *start + static_cast<int>(label_->selectedText().size());
    }
  }
  // The controls hold a single range, so adding one replaces the range before it.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    if (line_ != nullptr) {
      line_->setSelection(start, end - start);
    } else {
      label_->setSelection(start, end - start);
    }
  }
  // Collapses the selection onto the caret position.
  void removeSelection(int index) override {
    setSelection(index, cursorPosition(), cursorPosition());
  }

  QRect characterRect(int offset) const override {
    const QString& text = Text();
    if (offset < 0 || offset >= text.size()) return {};
    // Taken from the widget's present font, so the extents follow the zoom.
    const QFontMetrics metrics = widget()->fontMetrics();
    const QRect line = TextRect(metrics);
    // Both edges come from widths of the text up to them, so that neighbours meet without gaps: if
    // the first two characters end at 9 and 17, the second spans 9 to 17.
    const int left = line.left() + metrics.horizontalAdvance(text.left(offset));
    const int right = line.left() + metrics.horizontalAdvance(text.left(offset + 1));
    return QRect(left, line.top(), right - left, line.height())
        .translated(widget()->mapToGlobal(QPoint(0, 0)));
  }
  // Gives -1 outside the widget. Inside it, a point left of the text gives the first character and
  // a point right of it the last.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint at = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(at)) return -1;
    const QFontMetrics metrics = widget()->fontMetrics();
    const QRect line = TextRect(metrics);
    const QString& text = Text();
    int offset = 0;
    // A point on a boundary belongs to the character after it: with ends at 9 and 17, x = 9 gives
    // offset 1.
    while (offset < text.size() &&
           line.left() + metrics.horizontalAdvance(text.left(offset + 1)) <= at.x()) {
      ++offset;
    }
    // Steps back from the end of the text to its last character; an empty text gives -1.
    return std::min(offset, static_cast<int>(text.size()) - 1);
  }
  void scrollToSubstring(int, int) override {}
  // One run over the whole text, in the language of the form, so that a screen reader
  // reads it with that language's voice.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    // A control inherits its locale from its parent, so the form's own setting decides the
    // language.
    return QStringLiteral("language:%1;").arg(widget()->locale().bcp47Name());
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    // The number picks the piece relative to the offset: 0 the one around it, -1 the one before, 1
    // the one after.
    return TextPiece(Text(), offset, type, 0, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return TextPiece(Text(), offset, type, -1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return TextPiece(Text(), offset, type, 1, start, end);
  }

 private:
  QString Text() const { return line_ != nullptr ? line_->text() : label_->text(); }

  // Where the text is drawn, in widget coordinates: one line, placed as its alignment says.
  QRect TextRect(const QFontMetrics& metrics) const {
    QRect area = widget()->contentsRect();
    Qt::Alignment alignment = label_ != nullptr ? label_->alignment() : line_->alignment();
    if (line_ != nullptr) {
      area = area.marginsRemoved(line_->textMargins())
                 .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    } else {
      area =
          area.adjusted(label_->margin(), label_->margin(), -label_->margin(), -label_->margin());
    }
    const int width = metrics.horizontalAdvance(Text());
    // right() is the last pixel inside the area, so 1 is added: an area of 100 pixels from 0 and a
    // text of 30 give 99 + 1 - 30 = 70.
    const int left = alignment & Qt::AlignRight     ? area.right() + 1 - width
                     : alignment & Qt::AlignHCenter ? area.left() + (area.width() - width) / 2
                                                    : area.left();
    // Centred vertically whatever the alignment says, with an odd spare pixel above: 21 pixels for
    // a line of 16 give 3.
    const int top = area.top() + (area.height() - metrics.height() + 1) / 2;
    return {left, top, width, metrics.height()};
  }

  QLabel* label_;
  QLineEdit* line_;
};

// These strings must match the class names; after a rename the control would fall back to Qt's own
// interface.
QAccessibleInterface* FormTextFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("FormLabel")) {
    return new FormTextAccessible(static_cast<QWidget*>(object), QAccessible::StaticText);
  }
  if (className == QLatin1String("FormLineEdit")) {
    return new FormTextAccessible(static_cast<QWidget*>(object), QAccessible::EditableText);
  }
  return nullptr;
}

void InstallFormTextAccessibility() {
  // A static is initialised once, so the factory is installed once however many controls are made.
  static const bool installed = (QAccessible::installFactory(FormTextFactory), true);
  Q_UNUSED(installed);
}

}  // namespace

// Installing from the constructors spares the form a separate set-up step.
FormLabel::FormLabel(QWidget* parent) : QLabel(parent) { InstallFormTextAccessibility(); }

FormLineEdit::FormLineEdit(QWidget* parent) : QLineEdit(parent) { InstallFormTextAccessibility(); }
