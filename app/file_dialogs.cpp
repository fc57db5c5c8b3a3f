#include "app/file_dialogs.h"

#include <QFileDialog>

#include "app/export_words.h"
#include "app/private_settings.h"
#include "res/qt_translation.h"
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

QString QtFileDialogs::GetExportFileName(QWidget* parent, const QString& suggested,
                                         ExportRequest::Format& format) {
  MakeDialogHistoryPrivate();
  const QString moodle = QString::fromUtf8(export_words::kMoodleFilter);
  QString chosen = format == ExportRequest::Format::kGift
                       ? QString::fromUtf8(export_words::kGiftFilter)
                       : moodle;
  // The dialog asks before it lets an existing file be chosen.
  const QString name = QFileDialog::getSaveFileName(
      parent, Tr(export_words::kExportTitle), suggested,
      moodle + QStringLiteral(";;") + QString::fromUtf8(export_words::kGiftFilter), &chosen);
  format = chosen == moodle ? ExportRequest::Format::kMoodleXml : ExportRequest::Format::kGift;
  return name;
}
