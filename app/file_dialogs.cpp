/*
 * Hands both requests to Qt's static file dialogs, which return only when the user has finished.
 */
#include "app/file_dialogs.h"

#include <QFileDialog>

#include "res/ui_words.h"

QString QtFileDialogs::GetOpenFileName(QWidget* parent) {
  // Only existing files can be chosen in an open dialog.
  return QFileDialog::getOpenFileName(parent, QString::fromUtf8(ui_words::kOpenTitle), QString(),
                                      QString::fromUtf8(ui_words::kAllFilesFilter));
}

// No option turns off Qt's own question before an existing file is chosen, so callers get a name
// already confirmed.
QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QString::fromUtf8(ui_words::kSaveAsTitle), suggested,
                                      QString::fromUtf8(ui_words::kAllFilesFilter));
}
