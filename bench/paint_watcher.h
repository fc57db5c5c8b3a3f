#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Waits until a widget has painted once after what is done starts.
class PaintWatcher : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

  template <typename Action>
  void DoAndWaitForPaint(QWidget& widget, Action action) {
    painted_ = false;
    widget.installEventFilter(this);
    action();
    while (!painted_) QCoreApplication::processEvents();
    widget.removeEventFilter(this);
  }

 private:
  bool painted_ = false;
};
