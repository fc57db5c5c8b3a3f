#include "app/recent_file_list.h"

#include <QDir>
#include <QFileInfo>

#include "res/ui_words.h"

namespace {
constexpr int kMenuPathLength = 30;

QString EntryKey(int number) { return QString::fromUtf8(ui_words::kRecentFileEntry).arg(number); }
}  // namespace

void RecentFileList::Add(const QString& path) {
  for (int i = 0; i < entries_.size(); ++i) {
    if (entries_[i].compare(path, Qt::CaseInsensitive) == 0) entries_.removeAt(i--);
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
    if (!path.isEmpty()) entries_.append(path);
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
  for (int first = 1; first < parts.size(); ++first) {
    const QString candidate =
        root + QStringLiteral(".../") + parts.mid(first).join(QLatin1Char('/'));
    if (candidate.size() <= max) return candidate;
  }
  return parts.isEmpty() ? path : parts.last();
}
