#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The most recently opened files, most recent first, kept in the settings store.
class RecentFileList {
 public:
  explicit RecentFileList(int size) : size_(size) {}

  void Add(const QString& path);
  void Remove(int index);
  const QStringList& Entries() const { return entries_; }

  // "&1 name": the name alone when the file lies in currentFolder, otherwise the path
  // shortened to 30 characters; "&" doubled.
  QString MenuText(int index, const QString& currentFolder) const;

  void ReadList(QSettings& settings);
  void WriteList(QSettings& settings) const;

 private:
  int size_;
  QStringList entries_;
};

// A path shortened to at most max characters: its root, "...", and as many of its last
// parts as fit; the file name alone when even that does not fit.
QString AbbreviatePath(const QString& path, int max);
