#include "FileHelpers.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>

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
