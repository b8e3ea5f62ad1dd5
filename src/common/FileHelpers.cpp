#include "FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString AddPathSeparator(const QString &path) {
  if (path.isEmpty() || path.endsWith('/') || path.endsWith('\\')) return path;
  return path + '/';
}

QString NextFreeFolderName(const QString &folder, const QString &base) {
  QSet<QString> used;
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString &name : entries) {
    if (!name.startsWith(base, Qt::CaseInsensitive)) continue;
    const int blank = name.lastIndexOf(' ');
    if (blank >= 0) used.insert(name.mid(blank + 1));
  }
  for (int n = 1;; ++n)
    if (!used.contains(QString::number(n))) return base + ' ' + QString::number(n);
}

namespace kelvo {

bool WriteFileAtomically(const QString &path, const QByteArray &data, QString *error, FileAccess access) {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  // The temporary file is made owner-only before anything is written into it.
  if (opened && access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!opened || file.write(data) != data.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool IsPlainRelativePath(const QString &name) {
  if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\')) return false;
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  for (const QString &part : QString(name).replace(u'\\', u'/').split(u'/'))
    if (part.isEmpty() || part == u"." || part == u"..") return false;
  return true;
}

} // namespace kelvo

namespace kelvo {

bool CreateFileAtomically(const QString &path, const QByteArray &data, QString *error, bool *taken) {
  if (taken) *taken = false;
  const QFileInfo info(path);
  QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.kelvo-XXXXXX.part"));
  if (!temp.open() || temp.write(data) != data.size() || !temp.flush() || ::fsync(temp.handle()) != 0) {
    if (error) *error = temp.errorString();
    return false;
  }
  // Like a file the user copies in: readable by everyone, writable by the owner.
  temp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  // A hard link gives the finished file its name only when that name is free; the temporary name goes.
  const QByteArray from = QFile::encodeName(temp.fileName());
  const QByteArray to = QFile::encodeName(info.absoluteFilePath());
  if (::link(from.constData(), to.constData()) == 0) return true; // the temporary name goes with `temp`
  const int code = errno;
  if (code == EEXIST) {
    if (taken) *taken = true;
    if (error) *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
  }
  if (code != EPERM && code != EOPNOTSUPP && code != ENOSYS && code != EMLINK) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
  }
  // A file system without hard links: create the name exclusively and write into it.
  QFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    if (taken) *taken = file.exists();
    if (error) *error = file.errorString();
    return false;
  }
  if (file.write(data) != data.size() || !file.flush() || ::fsync(file.handle()) != 0) {
    if (error) *error = file.errorString();
    file.close();
    file.remove();
    return false;
  }
  return true;
}

} // namespace kelvo
