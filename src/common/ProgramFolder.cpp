#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kelvo {
namespace {
QString &overrideFolder() {
  static QString folder;
  return folder;
}
QString withSeparator(QString p) {
  if (!p.isEmpty() && !p.endsWith('/')) p += '/';
  return p;
}
} // namespace

QString ProgramFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return withSeparator(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const QString &folder) { overrideFolder() = withSeparator(QDir::cleanPath(folder)); }

QString UserDataFolder(const QString &program) {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
  const QString folder = base + "/Kelvo/" + program + "/";
  QDir().mkpath(folder);
  return folder;
}

} // namespace kelvo
