#include "SiteFolder.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

QString Clean(const QString &path) {
  if (path.isEmpty()) return path;
  QString p = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
  // Follow links of the part that exists, so a link cannot hide a system folder.
  const QFileInfo fi(p);
  if (fi.exists()) {
    const QString canonical = fi.canonicalFilePath();
    if (!canonical.isEmpty()) p = canonical;
  }
  return AddPathSeparator(p);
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
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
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
void EmptySubFolder(const QString &folder, const TMessageSink &warn) {
  QDir dir(folder);
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (IsSiteFileName(fi.fileName())) DeleteFileWaiting(fi.filePath(), warn);
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
    EmptySubFolder(fi.filePath(), warn);
}
} // namespace

void EmptySiteFolder(const QString &siteFolder, const TIsPreserved &isPreserved, const TMessageSink &warn) {
  QDir dir(siteFolder);
  if (!dir.exists()) return;
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!IsSiteFileName(fi.fileName())) continue;
    if (isPreserved && isPreserved(fi.fileName())) continue;
    DeleteFileWaiting(fi.filePath(), warn);
  }
  for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
    EmptySubFolder(fi.filePath(), warn);
}

void CopyFolderFiles(const QString &source, const QString &destination, const QString &relativeDestination,
                     const TIsPreserved &isPreserved, const TMessageSink &warn) {
  QDir src(source);
  if (!src.exists()) return;
  QDir().mkpath(destination);
  const QString dst = AddPathSeparator(destination);
  for (const QFileInfo &fi : src.entryInfoList(QDir::Files)) {
    if (isPreserved && isPreserved(relativeDestination + fi.fileName())) continue;
    const QString target = dst + fi.fileName();
    if (!DeleteFileWaiting(target, warn)) continue;
    if (!QFile::copy(fi.filePath(), target) && warn)
      warn(QCoreApplication::translate("SiteFolder", "Error copying file \"%1\".").arg(fi.filePath()));
  }
}
