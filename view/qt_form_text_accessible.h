#pragma once

#include <QLabel>
#include <QLineEdit>

// The form's one-line texts (title, score, number). A screen reader is told their whole
// text with a caret, a selection, each character's extent as drawn and the pieces that a
// review steps through, where Qt's own interfaces give no extents or loop at the text's end.
class FormLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FormLabel(QWidget* parent);
};

class FormLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FormLineEdit(QWidget* parent);
};
