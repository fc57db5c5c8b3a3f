#include "app/recent_file_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <filesystem>

#include "doc/same_file.h"
#include "res/ui_words.h"

namespace {
constexpr int kMenuPathLength = 30;

QString EntryKey(int number) { return QString::fromUtf8(ui_words::kRecentFileEntry).arg(number); }
}  // namespace

void RecentFileList::Add(const QString& path) {
  const std::filesystem::path added = QFile::encodeName(path).toStdString();
  for (int i = 0; i < entries_.size(); ++i) {
    if (SameFile(QFile::encodeName(entries_[i]).toStdString(), added)) entries_.removeAt(i--);
  }
  entries_.prepend(path);
  while (entries_.size() > size_) entries_.removeLast();
}

void RecentFileList::Remove(int index) {
  if (index >= 0 && index < entries_.size()) entries_.removeAt(index);
}

QString RecentFileList::MenuText(int index, const QString& currentFolder) const {
  const QFileInfo file(entries_.at(index));
  const bool here = QDir(file.absolutePath()) == QDir(currentFolder);
  QString name = here ? file.fileName() : AbbreviatePath(entries_.at(index), kMenuPathLength);
  name.replace(QStringLiteral("&"), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

void RecentFileList::ReadList(QSettings& settings) {
  entries_.clear();
  settings.beginGroup(QString::fromUtf8(ui_words::kRecentFileSection));
  for (int i = 1; i <= size_; ++i) {
    const QString path = settings.value(EntryKey(i)).toString();
    // A name longer than the system allows names no file.
    if (!path.isEmpty() && QFile::encodeName(path).size() < PATH_MAX) entries_.append(path);
  }
  settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const {
  settings.beginGroup(QString::fromUtf8(ui_words::kRecentFileSection));
  for (int i = 1; i <= size_; ++i) {
    if (i <= entries_.size()) {
      settings.setValue(EntryKey(i), entries_.at(i - 1));
    } else {
      settings.remove(EntryKey(i));
    }
  }
  settings.endGroup();
}

QString AbbreviatePath(const QString& path, int max) {
  if (path.size() <= max) return path;
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  const QString root = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  // The most last parts that fit after root and ".../", counted from the end so that
  // each part is measured once; the first part itself is never kept.
  const qsizetype prefix = root.size() + 4;
  qsizetype length = -1;  // of the kept parts joined by "/"
  qsizetype first = parts.size();
  while (first > 1 && prefix + length + 1 + parts[first - 1].size() <= max) {
    length += 1 + parts[first - 1].size();
    --first;
  }
  if (first == parts.size()) return parts.isEmpty() ? path : parts.last();
  return root + QStringLiteral(".../") + parts.mid(first).join(QLatin1Char('/'));
}
