#include "app/file_dialogs.h"

#include <QFileDialog>

#include "app/private_settings.h"
#include "res/ui_words.h"

namespace {

// The dialogs keep their history in the toolkit's own settings file.
void MakeDialogHistoryPrivate() {
  MakeSettingsPrivate(QSettings(QSettings::UserScope, QStringLiteral("QtProject")));
}

}  // namespace

QString QtFileDialogs::GetOpenFileName(QWidget* parent) {
  MakeDialogHistoryPrivate();
  // Only existing files can be chosen in an open dialog.
  return QFileDialog::getOpenFileName(parent, QString::fromUtf8(ui_words::kOpenTitle), QString(),
                                      QString::fromUtf8(ui_words::kAllFilesFilter));
}

QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& suggested) {
  MakeDialogHistoryPrivate();
  return QFileDialog::getSaveFileName(parent, QString::fromUtf8(ui_words::kSaveAsTitle), suggested,
                                      QString::fromUtf8(ui_words::kAllFilesFilter));
}
