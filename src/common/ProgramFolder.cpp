/*
 * Resolves the suite's program and data folders, each ending in '/', with one process-wide
 * override that wins over both.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

QString DataFolderOf(const QString &binFolder) {
  const QString bin = withSeparator(QDir::cleanPath(binFolder));
  // A Themes folder beside the programs marks a build tree or relocated folder; when neither place
  // has one, the bin folder itself is returned.
  if (QFileInfo(bin + QStringLiteral("Themes")).isDir()) return bin;
  const QString installed = withSeparator(QDir::cleanPath(bin + QStringLiteral("../share/kelvo")));
  return QFileInfo(installed + QStringLiteral("Themes")).isDir() ? installed : bin;
}

QString ProgramBinFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return withSeparator(QCoreApplication::applicationDirPath());
}

QString ProgramFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  // Computed once per process; the override is checked before the cache on every call, so a later
  // SetProgramFolder still takes effect.
  static const QString folder = DataFolderOf(QCoreApplication::applicationDirPath());
  return folder;
}

void SetProgramFolder(const QString &folder) { overrideFolder() = withSeparator(QDir::cleanPath(folder)); }

QString UserDataFolder(const QString &program) {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
  const QString folder = base + "/Kelvo/" + program + "/";
  // With XDG_DATA_HOME unset, home /home/u and program "X", this is /home/u/.local/share/Kelvo/X/.
  QDir().mkpath(folder);
  return folder;
}

} // namespace kelvo
