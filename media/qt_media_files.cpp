/*
 * Resolves media names through MediaPath and then Qt's file name encoding, so that the open check,
 * the stamp and the read all reach the same path for one name.
 */
#include "media/qt_media_files.h"

#include <QFile>

#include "doc/file_bytes.h"
#include "text/qt_cp932.h"

QString MediaPath(const std::string& name) {
  QString path = FromCp932(Cp932(name));
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path;
}

bool QtMediaFiles::CanOpen(const std::string& name) {
  return CanOpenFile(QFile::encodeName(MediaPath(name)).toStdString());
}

std::optional<FileStamp> QtMediaFiles::Stamp(const std::string& name) {
  return StampOfFile(QFile::encodeName(MediaPath(name)).toStdString());
}

std::optional<std::string> QtMediaFiles::Read(const std::string& name, std::size_t maxBytes) {
  FileBytes file = ReadFileBytes(QFile::encodeName(MediaPath(name)).toStdString(), maxBytes);
  // For a status other than kRead the caller gets nullopt, without the reason.
  if (file.status != FileBytes::Status::kRead) return std::nullopt;
  return std::move(file.bytes);
}
