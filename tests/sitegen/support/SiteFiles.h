#pragma once
// What the tests compare to tell an untouched file from a written one: its inode (a file written beside its
// place and renamed over it is a new inode), modification time and size, for every file below a folder.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <sys/stat.h>

struct TFileStamp {
  quint64 inode = 0;
  qint64 modifiedNs = 0;
  qint64 size = -1;
  bool operator==(const TFileStamp &o) const { return inode == o.inode && modifiedNs == o.modifiedNs && size == o.size; }
  bool operator!=(const TFileStamp &o) const { return !(*this == o); }
};

inline TFileStamp FileStamp(const QString &path) {
  struct stat st {};
  TFileStamp stamp;
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
  stamp.inode = quint64(st.st_ino);
  stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.size = qint64(st.st_size);
  return stamp;
}

// Every file below `folder` by its path relative to it.
inline QMap<QString, TFileStamp> FolderStamps(const QString &folder) {
  QMap<QString, TFileStamp> stamps;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    stamps.insert(path.mid(folder.size()), FileStamp(path));
  }
  return stamps;
}

// The files whose stamps differ between two listings (added, removed or written).
inline QStringList ChangedFiles(const QMap<QString, TFileStamp> &before, const QMap<QString, TFileStamp> &after) {
  QStringList changed;
  for (auto it = after.cbegin(); it != after.cend(); ++it)
    if (!before.contains(it.key()) || before.value(it.key()) != *it) changed << it.key();
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    if (!after.contains(it.key())) changed << it.key();
  changed.sort();
  return changed;
}
