#pragma once

#include <QString>

class QWidget;

// The framework's Open and Save As dialogs; an empty name when cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString GetOpenFileName(QWidget* parent) = 0;
  virtual QString GetSaveFileName(QWidget* parent, const QString& suggested) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  QString GetOpenFileName(QWidget* parent) override;
  QString GetSaveFileName(QWidget* parent, const QString& suggested) override;
};
