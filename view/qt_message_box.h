#pragma once

#include <QPointer>
#include <QWidget>

#include "doc/message_box.h"

// The modal box over the main window: caption "rendo", exclamation icon, OK.
class QtMessageBox : public MessageBox {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Show(const std::string& text) override;
  void ShowUtf8(const std::string& text) override;

 private:
  void ShowText(const QString& text);

  QPointer<QWidget> parent_;
};
