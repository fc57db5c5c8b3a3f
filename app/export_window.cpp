/*
 * Runs the export command for the open set, with a save dialog in place of the options and strings
 * in place of the terminal. The set is read again from its file, so doc supplies only the path.
 */
#include "app/export_window.h"

#include <QTextStream>

#include "app/export_command.h"
#include "app/export_words.h"
#include "res/qt_translation.h"
#include "text/qt_file_name.h"

void ExportOpenSet(const CRendoDoc& doc, FileDialogs& dialogs, MessageBox& box, QWidget* parent,
                   const std::function<void(const QString&)>& status) {
  // An empty media prefix is the sign that no set is open.
  if (doc.m_strMediaPrefix.empty()) {
    box.ShowUtf8(Tr(export_words::kNoSetToExport).toStdString());
    return;
  }
  const std::filesystem::path& set = doc.GetPathName();
  std::filesystem::path suggested = set;
  suggested.replace_extension(".xml");
  ExportRequest request;
  // The dialog starts from request.format and overwrites it with the filter chosen.
  request.output =
      dialogs.GetExportFileName(parent, FileNameFromBytes(suggested.native()), request.format);
  if (request.output.isEmpty()) return;
  request.files = QStringList{FileNameFromBytes(set.native())};
  // The dialog has asked before letting an existing file be chosen.
  request.force = true;
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  const int result = RunExport(request, outStream, errStream);
  if (result == 0) {
    status(out.trimmed());
  } else {
    box.ShowUtf8((out + err).trimmed().toStdString());
  }
}
