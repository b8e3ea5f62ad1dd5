#pragma once
// What the last generation runs into a site folder wrote: for every product page, a digest of everything the
// page was made from, and the size and modification time the file had afterwards. A run whose page has the
// same digest, while the file is still there with that size and time, knows the file already holds the page
// and neither makes nor writes it again. A page whose file was changed or removed since, or whose entry is
// missing (a lost cache), is made again and written only when its bytes differ.
//
// The cache lives in the user's cache folder ($XDG_CACHE_HOME/Kelvo/TallyBrisk/sites/), one file per site
// folder, never in the site (which is uploaded) or the catalogue.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

class TSiteBuildCache {
public:
  struct TEntry {
    QByteArray digest;
    qint64 size = -1;
    qint64 modifiedNs = 0;
  };

  // The cache of a site folder (read at once; an unreadable or foreign file gives an empty cache).
  explicit TSiteBuildCache(const QString &siteFolder);

  // True when `relativeName` was written from `digest` and its file `path` is unchanged since.
  bool IsCurrent(const QString &relativeName, const QString &path, const QByteArray &digest) const;
  // Records that `path` now holds the page made from `digest` (its size and time are read from the file).
  // Safe to call from several threads.
  void Record(const QString &relativeName, const QString &path, const QByteArray &digest);
  // Forgets a page (it was not written, or the run stopped before it).
  void Forget(const QString &relativeName);

  // Writes the cache file (atomically); false when it cannot be written (the next run is merely slower).
  bool Save() const;

  // The cache file of a site folder.
  static QString CacheFile(const QString &siteFolder);
  // The size and modification time of a file, false when it is not a regular file.
  static bool FileStamp(const QString &path, qint64 *size, qint64 *modifiedNs);

private:
  QString m_file;
  QString m_siteFolder;
  QHash<QString, TEntry> m_entries;
  mutable QMutex m_mutex;
};
