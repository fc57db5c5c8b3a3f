#pragma once

#include <QString>

#include "app/export_command.h"

class QWidget;

// The framework's Open and Save As dialogs; an empty name when cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString GetOpenFileName(QWidget* parent) = 0;
  virtual QString GetSaveFileName(QWidget* parent, const QString& suggested) = 0;
  // A save dialog with a filter for each export format; format becomes the one chosen.
  virtual QString GetExportFileName(QWidget* parent, const QString& suggested,
                                    ExportRequest::Format& format) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  QString GetOpenFileName(QWidget* parent) override;
  QString GetSaveFileName(QWidget* parent, const QString& suggested) override;
  QString GetExportFileName(QWidget* parent, const QString& suggested,
                            ExportRequest::Format& format) override;
};
