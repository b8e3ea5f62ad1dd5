/*
 * Remembers, for each built site, every generated file's content digest together with the size and
 * nanosecond modification time it had on disk. IsCurrent can then tell whether a file still
 * matches what was last recorded. The table is loaded from a per-folder cache file at construction
 * and is read and changed under a mutex through IsCurrent, Record and Forget. It is written back
 * only by Save.
 */
#include "TSiteBuildCache.h"

#include "FileHelpers.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
constexpr quint32 kMagic = 0x4B534243; // "KSBC"
constexpr quint32 kVersion = 1;

// Symbolic links are resolved. For a folder that does not exist yet, canonicalFilePath is empty
// and the cleaned absolute path is used instead.
QString CanonicalFolder(const QString &folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return AddPathSeparator(canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical);
}
} // namespace

QString TSiteBuildCache::CacheFile(const QString &siteFolder) {
  // The file name is the hex SHA-1 of the canonical folder, so each site folder gets its own cache
  // file.
  const QByteArray key = QCryptographicHash::hash(CanonicalFolder(siteFolder).toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Kelvo/TallyBrisk/sites/") +
         QString::fromLatin1(key) + QStringLiteral(".cache");
}

bool TSiteBuildCache::FileStamp(const QString &path, qint64 *size, qint64 *modifiedNs) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link or any other non-regular file counts as having
  // no stamp.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = qint64(st.st_size);
  *modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

TSiteBuildCache::TSiteBuildCache(const QString &siteFolder)
    : m_file(CacheFile(siteFolder)), m_siteFolder(CanonicalFolder(siteFolder)) {
  QFile f(m_file);
  if (!f.open(QIODevice::ReadOnly)) return;
  QDataStream in(&f);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  QString folder;
  qint64 count = 0;
  in >> magic >> version >> folder >> count;
  // The stored folder must equal this one, so a cache file written for another folder is ignored.
  // Any mismatch leaves the table empty.
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || folder != m_siteFolder || count < 0) return;
  QHash<QString, TEntry> entries;
  // The reservation is capped at 2^20 entries so a damaged count cannot request a huge table. The
  // entries replace the table only when every one of them was read.
  entries.reserve(qsizetype(std::min<qint64>(count, 1 << 20)));
  for (qint64 i = 0; i < count; ++i) {
    QString name;
    TEntry e;
    in >> name >> e.digest >> e.size >> e.modifiedNs;
    if (in.status() != QDataStream::Ok) return; // a damaged file: start afresh
    entries.insert(name, e);
  }
  m_entries = std::move(entries);
}

// The entry is copied under the lock and the file is stamped outside it, so other threads are not
// held up by disk access.
bool TSiteBuildCache::IsCurrent(const QString &relativeName, const QString &path, const QByteArray &digest) const {
  TEntry e;
  {
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.constFind(relativeName);
    if (it == m_entries.cend()) return false;
    e = *it;
  }
  if (e.digest != digest) return false;
  qint64 size = 0, modified = 0;
  return FileStamp(path, &size, &modified) && size == e.size && modified == e.modifiedNs;
}

void TSiteBuildCache::Record(const QString &relativeName, const QString &path, const QByteArray &digest) {
  TEntry e;
  e.digest = digest;
  // A file that cannot be stamped is dropped from the table, so IsCurrent reports it as not
  // current.
  if (!FileStamp(path, &e.size, &e.modifiedNs)) {
    Forget(relativeName);
    return;
  }
  QMutexLocker lock(&m_mutex);
  m_entries.insert(relativeName, e);
}

void TSiteBuildCache::Forget(const QString &relativeName) {
  QMutexLocker lock(&m_mutex);
  m_entries.remove(relativeName);
}

bool TSiteBuildCache::Save() const {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // The table is serialised under the lock, while creating the directory and writing the file
    // happen after the lock is released.
    QMutexLocker lock(&m_mutex);
    out << kMagic << kVersion << m_siteFolder << qint64(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) out << it.key() << it->digest << it->size << it->modifiedNs;
  }
  QDir().mkpath(QFileInfo(m_file).path());
  return kelvo::WriteFileAtomically(m_file, bytes);
}
