/*
 * Keeps the names of recently used files, newest first and at most size_ of them, and stores them
 * in the settings under keys numbered from 1. Names go back and forth between QString and bytes,
 * so that one that is not UTF-8 survives being stored. MenuText only makes a form for display; the
 * entries themselves stay whole.
 */
#include "app/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <filesystem>

#include "doc/same_file.h"
#include "res/ui_words.h"
#include "text/qt_file_name.h"

namespace {
constexpr int kMenuPathLength = 30;

QString EntryKey(int number) { return QString::fromUtf8(ui_words::kRecentFileEntry).arg(number); }
}  // namespace

void RecentFileList::Add(const QString& path) {
  const std::filesystem::path added = BytesOfFileName(path);
  for (int i = 0; i < entries_.size(); ++i) {
    // Stepping back is needed because the next entry slides into place i and would otherwise be
    // skipped.
    if (SameFile(BytesOfFileName(entries_[i]), added)) entries_.removeAt(i--);
  }
  entries_.prepend(path);
  while (entries_.size() > size_) entries_.removeLast();
}

void RecentFileList::Remove(int index) {
  if (index >= 0 && index < entries_.size()) entries_.removeAt(index);
}

QString RecentFileList::MenuText(int index, const QString& currentFolder) const {
  const QString entry = ShownFileName(entries_.at(index));
  const QFileInfo file(entry);
  const bool here = QDir(file.absolutePath()) == QDir(currentFolder);
  QString name = here ? file.fileName() : AbbreviatePath(entry, kMenuPathLength);
  // A single & would mark an access key, so a&b.txt is written as a&&b.txt.
  name.replace(QStringLiteral("&"), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(QString::number(index + 1), name);
}

void RecentFileList::ReadList(QSettings& settings) {
  entries_.clear();
  settings.beginGroup(QString::fromUtf8(ui_words::kRecentFileSection));
  for (int i = 1; i <= size_; ++i) {
    const QVariant value = settings.value(EntryKey(i));
    // A name that is not UTF-8 is kept as its bytes.
    const QString path = value.typeId() == QMetaType::QByteArray
                             ? FileNameFromBytes(value.toByteArray().toStdString())
                             : value.toString();
    // A name longer than the system allows names no file.
    if (!path.isEmpty() && BytesOfFileName(path).size() < PATH_MAX) entries_.append(path);
  }
  settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const {
  settings.beginGroup(QString::fromUtf8(ui_words::kRecentFileSection));
  for (int i = 1; i <= size_; ++i) {
    if (i <= entries_.size()) {
      const QString& path = entries_.at(i - 1);
      const std::string bytes = BytesOfFileName(path);
      // A name that comes through UTF-8 unchanged is stored as text, any other as a byte array,
      // and ReadList tells them apart by type.
      if (QString::fromStdString(bytes) == path) {
        settings.setValue(EntryKey(i), path);
      } else {
        settings.setValue(EntryKey(i), QByteArray::fromStdString(bytes));
      }
    } else {
      // Clears what a longer list left behind, or dropped files would return at the next read.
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
  // Starts at -1 because the first kept part has no "/" before it.
  qsizetype length = -1;  // of the kept parts joined by "/"
  qsizetype first = parts.size();
  // With max 30, /home/user/lessons/grammar/unit1.txt has a prefix of 5. The length grows to 9, 17
  // and 25, exactly filling 30, and "user" no longer fits, which gives
  // /.../lessons/grammar/unit1.txt.
  while (first > 1 && prefix + length + 1 + parts[first - 1].size() <= max) {
    length += 1 + parts[first - 1].size();
    --first;
  }
  // If not even the last part fits, it is returned alone and may exceed max. A path of slashes
  // only has no parts and comes back unchanged.
  if (first == parts.size()) return parts.isEmpty() ? path : parts.last();
  return root + QStringLiteral(".../") + parts.mid(first).join(QLatin1Char('/'));
}
