#include "SiteFolder.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The path made absolute, ".." resolved and links followed as far as the path exists (a folder not made yet
// may lie below a link), with a trailing separator.
QString Clean(const QString &path) {
  if (path.isEmpty()) return path;
  const QString p = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
  QString existing = p;
  QString rest;
  while (!existing.isEmpty() && existing != u"/" && !QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(u'/');
    rest.prepend(existing.mid(slash));
    existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
  }
  QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) canonical = existing;
  if (canonical.endsWith(u'/')) canonical.chop(1);
  const QString cleaned = canonical + rest;
  return cleaned.isEmpty() ? QStringLiteral("/") : AddPathSeparator(cleaned);
}

// Folders of the system itself, which a site never goes into.
const QStringList &SystemFolders() {
  static const QStringList folders{
      QStringLiteral("/bin/"),  QStringLiteral("/boot/"), QStringLiteral("/dev/"),  QStringLiteral("/etc/"),
      QStringLiteral("/lib/"),  QStringLiteral("/lib32/"), QStringLiteral("/lib64/"), QStringLiteral("/libx32/"),
      QStringLiteral("/proc/"), QStringLiteral("/run/"),  QStringLiteral("/sbin/"), QStringLiteral("/sys/"),
      QStringLiteral("/usr/"),  QStringLiteral("/var/lib/"), QStringLiteral("/var/log/"),
      QStringLiteral("/var/cache/"), QStringLiteral("/var/spool/")};
  return folders;
}
} // namespace

bool IsSiteFileName(const QString &fileName) {
  static const QStringList extensions{QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
                                      QStringLiteral("js"), QStringLiteral("asp")};
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0) return false;
  return extensions.contains(fileName.mid(dot + 1).toLower());
}

QString SiteFolderRefusal(const QString &catalogueFolder, const QString &siteFolder, const QString &programFolder) {
  const QString s = Clean(siteFolder);
  const QString p = Clean(programFolder);
  const QString c = Clean(catalogueFolder);
  const QString home = Clean(QDir::homePath());
  if (s == u"/")
    return QCoreApplication::translate("SiteFolder", "You cannot select the root of a directory as the destination.");
  for (const QString &system : SystemFolders())
    if (s.startsWith(system))
      return QCoreApplication::translate("SiteFolder", "You cannot select anywhere inside your Windows directory as the destination.");
  if (s == u"/opt/" || s == u"/usr/local/")
    return QCoreApplication::translate("SiteFolder", "You cannot select Program Files directory as the destination.");
  if (s == p) return QCoreApplication::translate("SiteFolder", "You have selected the Tallyshop main directory to create your catalogue.");
  if (s.contains(p + QStringLiteral("Themes/")))
    return QCoreApplication::translate("SiteFolder", "You have selected anywhere in the Tallyshop themes directory to create your catalogue.");
  if (s.contains(p + QStringLiteral("help/")))
    return QCoreApplication::translate("SiteFolder", "You have selected the Tallyshop help directory to create your catalogue.");
  if (s == c) return QCoreApplication::translate("SiteFolder", "You have selected your current project directory to create your catalogue.");
  // Emptying a site folder goes through all its sub-folders, so a folder that holds the merchant's own files
  // (the home folder and the folders above it, or the catalogue or the program below it) is never a site.
  if (c.startsWith(s) || p.startsWith(s))
    return QCoreApplication::translate("SiteFolder", "You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue.");
  if (home.startsWith(s))
    return QCoreApplication::translate("SiteFolder", "You cannot select your home directory, or a directory that contains it, as the destination.");
  return {};
}

bool CheckSiteFolder(const QString &catalogueFolder, const QString &siteFolder, const TMessageSink &warn) {
  const QString refusal = SiteFolderRefusal(catalogueFolder, siteFolder, kelvo::ProgramFolder());
  if (refusal.isEmpty()) return true;
  if (warn) warn(refusal + QStringLiteral("\r") + QCoreApplication::translate("SiteFolder", "Please select or create a new directory."));
  return false;
}

bool DeleteFileWaiting(const QString &path, const TMessageSink &warn) {
  QFileInfo fi(path);
  if (fi.exists() || fi.isSymLink()) {
    // A link is removed itself; the permissions of what it points to are never touched.
    if (!fi.isSymLink()) QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    QFile::remove(path);
    QDeadlineTimer deadline(1000);
    while (QFileInfo::exists(path) && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(20);
    }
    if (QFileInfo::exists(path)) {
      if (warn)
        warn(QCoreApplication::translate("SiteFolder", "Error removing file \"%1\".\rFile may be in use or set to read only. It is recommended that the "
                "contents of the \rBuild Catalogue directory is deleted via Windows Explorer and try again")
                 .arg(path));
      return false;
    }
  }
  return true;
}

namespace {
// Throws TSiteWriteError when files cannot be deleted from `folder` because the folder cannot be written
// (waiting for each file there would only repeat the failure).
void RequireWritableFolder(const QString &folder) {
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0) return;
  throw TSiteWriteError(QCoreApplication::translate("SiteFolder", "The folder \"%1\" cannot be written: %2")
                            .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
}

// Deletes the site files of a folder (those `keep` does not keep), then those of its sub-folders. Links are
// never followed: a link to a folder is not entered, a link to a file is removed itself.
void EmptyFolder(const QString &folder, const std::function<bool(const QString &)> &keep, const TMessageSink &warn) {
  QDir dir(folder);
  bool checked = false;
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!IsSiteFileName(fi.fileName()) || (keep && keep(fi.fileName()))) continue;
    if (!checked) RequireWritableFolder(folder);
    checked = true;
    DeleteFileWaiting(fi.filePath(), warn);
  }
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
    if (!fi.isSymLink()) EmptyFolder(fi.filePath(), {}, warn);
}
} // namespace

void EmptySiteFolder(const QString &siteFolder, const TIsPreserved &isPreserved, const TMessageSink &warn) {
  if (!QDir(siteFolder).exists()) return;
  EmptyFolder(siteFolder, isPreserved, warn);
}

namespace {
QString WriteFailure(const QString &path, const QString &reason) {
  return QCoreApplication::translate("SiteFolder", "The file \"%1\" could not be written: %2").arg(path, reason);
}

// The bytes of a file when it is a regular file of exactly `size` bytes; nothing otherwise.
std::optional<QByteArray> ReadIfSize(const QString &path, qint64 size) {
  const QFileInfo fi(path);
  if (fi.isSymLink() || !fi.isFile() || fi.size() != size) return std::nullopt;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = f.read(size + 1);
  if (bytes.size() != size) return std::nullopt;
  return bytes;
}
} // namespace

bool WriteFileIfChanged(const QString &path, const QByteArray &bytes) {
  if (const auto old = ReadIfSize(path, bytes.size()); old && *old == bytes) return false;
  const QString temp = path + QStringLiteral(".part~");
  QFile out(temp);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw TSiteWriteError(WriteFailure(path, out.errorString()));
  const bool written = out.write(bytes) == bytes.size() && out.flush();
  const QString reason = out.errorString();
  out.close();
  if (!written) {
    QFile::remove(temp);
    throw TSiteWriteError(WriteFailure(path, reason));
  }
  // A link in the site folder is replaced by the file; what it points to is never written.
  if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(temp);
    throw TSiteWriteError(WriteFailure(path, why));
  }
  return true;
}

TCopyResult CopyFileIfChanged(const QString &source, const QString &destination, QString *sourceError) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (sourceError) *sourceError = in.errorString();
    return TCopyResult::SourceUnreadable;
  }
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) {
    if (sourceError) *sourceError = in.errorString();
    return TCopyResult::SourceUnreadable;
  }
  return WriteFileIfChanged(destination, bytes) ? TCopyResult::Copied : TCopyResult::Unchanged;
}

void MakeSiteFolder(const QString &folder) {
  if (QFileInfo(folder).isDir()) return;
  if (!QDir().mkpath(folder))
    throw TSiteWriteError(QCoreApplication::translate("SiteFolder", "The folder \"%1\" could not be created.").arg(folder));
}

int CopyFolderFiles(const QString &source, const QString &destination, const QString &relativeDestination,
                    const TIsPreserved &isPreserved, const TMessageSink &warn) {
  QDir src(source);
  if (!src.exists()) return 0;
  MakeSiteFolder(destination);
  const QString dst = AddPathSeparator(destination);
  int written = 0;
  for (const QFileInfo &fi : src.entryInfoList(QDir::Files)) {
    if (isPreserved && isPreserved(relativeDestination + fi.fileName())) continue;
    switch (CopyFileIfChanged(fi.filePath(), dst + fi.fileName())) {
    case TCopyResult::Copied: ++written; break;
    case TCopyResult::Unchanged: break;
    case TCopyResult::SourceUnreadable:
      if (warn) warn(QCoreApplication::translate("SiteFolder", "Error copying file \"%1\".").arg(fi.filePath()));
      break;
    }
  }
  return written;
}
