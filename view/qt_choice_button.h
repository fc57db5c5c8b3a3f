#pragma once

#include <QPushButton>

// A choice button that shows the key which presses it in its corner, beside its caption.
class ChoiceButton : public QPushButton {
  Q_OBJECT

 public:
  ChoiceButton(int number, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString keyLabel_;
};
