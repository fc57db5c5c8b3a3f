/*
 * Paints the key's label in small type over an ordinary push button and names the key in the
 * tooltip; the label is looked up once, at construction.
 */
#include "view/qt_choice_button.h"

#include <QPainter>

#include "res/qt_translation.h"
#include "view/qt_choice_keys.h"

ChoiceButton::ChoiceButton(int number, QWidget* parent)
    : QPushButton(parent), keyLabel_(ChoiceKeyLabel(number)) {
  setToolTip(Tr(QT_TRANSLATE_NOOP("rendo", "キー: %1")).arg(keyLabel_));
}

void ChoiceButton::paintEvent(QPaintEvent* event) {
  // The button paints first, or its face would cover the label.
  QPushButton::paintEvent(event);
  QPainter painter(this);
  QFont small = font();
  // A height of 24 gives 8 pixels, and 12 gives the minimum of 7.
  small.setPixelSize(std::max(7, height() / 3));
  painter.setFont(small);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::PlaceholderText));
  painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignTop, keyLabel_);
}
