/*
 * Finds and imports button pictures by file name. Each button kind has two folders: the user's
 * data folder, searched first, and the shipped folder under the program folder. FindButtonPicture
 * accepts only plain file names, so a stored name cannot point outside those folders.
 * ImportButtonPicture reuses a picture that already lies in either folder. Otherwise it reads the
 * picture's bytes once, probes candidate names through FindButtonPicture, and writes only into the
 * user's folder.
 */
#include "TButtonPictures.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvo {
namespace {

const char *folderName(TButtonKind kind) { return kind == TButtonKind::ThemeButton ? "themebuttons" : "buybuttons"; }

bool isPlainName(const QString &name) {
  return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

QByteArray readAll(const QString &path, bool *ok) {
  QFile f(path);
  *ok = f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

bool sameFolder(const QString &a, const QString &b) {
  // canonicalPath is empty for a folder that does not exist, so the isEmpty check stops two
  // missing folders from counting as the same.
  return QDir(a).canonicalPath() == QDir(b).canonicalPath() && !QDir(a).canonicalPath().isEmpty();
}

} // namespace

QString ShippedButtonFolder(TButtonKind kind) {
  return ProgramFolder() + QStringLiteral("Themes/_Common/") + QLatin1String(folderName(kind)) + '/';
}

QString UserButtonFolder(TButtonKind kind) {
  return UserDataFolder(QStringLiteral("TallyBrisk")) + QLatin1String(folderName(kind)) + '/';
}

QString FindButtonPicture(TButtonKind kind, const QString &fileName) {
  if (!isPlainName(fileName)) return {};
  for (const QString &folder : {UserButtonFolder(kind), ShippedButtonFolder(kind)})
    if (QFileInfo(folder + fileName).isFile()) return folder + fileName;
  return {};
}

QString ImportButtonPicture(TButtonKind kind, const QString &sourcePath, QString *error) {
  const QFileInfo source(sourcePath);
  const QString user = UserButtonFolder(kind);
  const QString shipped = ShippedButtonFolder(kind);
  if (!source.isFile()) {
    if (error) *error = sourcePath;
    return {};
  }
  // Already one of ours: used where it lies.
  if (sameFolder(source.absolutePath(), user)) return source.fileName();
  // A shipped picture is used in place only when no user picture of the same name exists, because
  // FindButtonPicture would otherwise return the user's file for that name.
  if (sameFolder(source.absolutePath(), shipped) && !QFileInfo::exists(user + source.fileName()))
    return source.fileName();
  bool ok = false;
  const QByteArray bytes = readAll(source.absoluteFilePath(), &ok);
  if (!ok) {
    if (error) *error = sourcePath;
    return {};
  }
  const QString base = source.completeBaseName();
  const QString suffix = source.suffix().isEmpty() ? QString() : '.' + source.suffix();
  for (int n = 1; n < 10000; ++n) {
    // With source "logo.gif": n=1 tries "logo.gif", n=2 "logo_2.gif", n=3 "logo_3.gif".
    // completeBaseName keeps inner dots, so "a.b.gif" becomes "a.b_2.gif", and a file with no
    // suffix becomes "logo_2".
    const QString name = n == 1 ? source.fileName() : QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
    // The file a button of this name would use: the user's one first, then the shipped one.
    const QString existing = FindButtonPicture(kind, name);
    if (!existing.isEmpty()) {
      bool readable = false;
      // The same picture under the same name: nothing to copy.
      if (readAll(existing, &readable) == bytes && readable) return name;
      continue;
    }
    QDir().mkpath(user);
    if (!WriteFileAtomically(user + name, bytes, error)) return {};
    return name;
  }
  // Every name from the plain one up to "_9999" is taken by a different picture.
  if (error) *error = sourcePath;
  return {};
}

} // namespace kelvo
