/*
 * Decides file names for new files and moves files without overwriting. IsLegalFileName and
 * IsTaken are the two checks. MakeUniqueFileName runs them in a loop and hands each failure to the
 * caller's Asker, which edits the name in place. RenameWithoutReplacing moves a file to a name
 * only while that name is still free.
 */
#include "TFileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool TFileNames::IsLegalFileName(const QString &name, bool rejectSpaces) {
  const QString trimmed = name.trimmed();
  // Only the emptiness and dot-name checks use the trimmed text. The character checks below run on
  // the name as given, so a leading or trailing space is still refused when `rejectSpaces` is set.
  if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")) return false;
  static const QString illegal = QStringLiteral("/\\:*?\"<>|@");
  for (QChar c : name)
    if (illegal.contains(c) || c.unicode() < 0x20) return false;
  return !(rejectSpaces && name.contains(QLatin1Char(' ')));
}

bool TFileNames::IsTaken(const QString &folder, const QString &fileName, bool anyCase) {
  // The folder and name are joined without a separator, so `folder` must already end with one.
  if (QFileInfo::exists(folder + fileName)) return true;
  if (!anyCase) return false;
  // Lists every entry, hidden and system ones included, because any of them would collide on a
  // file system that ignores case.
  for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot))
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool TFileNames::MakeUniqueFileName(const QString &folder, QString &name, const QString &extension, bool lowerCase,
                                    bool rejectSpaces, const Asker &ask,
                                    const std::function<bool(const QString &)> &alsoTaken) {
  for (;;) {
    const auto taken = [&] {
      const QString file = (lowerCase ? name.toLower() : name) + extension;
      return IsTaken(folder, name + extension, lowerCase) || (alsoTaken && alsoTaken(file));
    };
    // Each answer is checked again, so the loop ends only on a free name or a cancel.
    while (taken())
      if (!ask(QCoreApplication::translate("MakeUniqueFileName", "File already exists!"),
               QCoreApplication::translate("MakeUniqueFileName", "New Name"), name))
        return false;
    // After a new name is given for an illegal one, the outer loop runs the existence check again
    // before legality.
    if (IsLegalFileName(name, rejectSpaces)) break;
    if (!ask(QCoreApplication::translate("MakeUniqueFileName", "Illegal characters in File Name."),
             QCoreApplication::translate("MakeUniqueFileName", "Remove characters \"/\\:*?\"<>|\" and spaces."),
             name))
      return false;
  }
  // The name is lower-cased only once it is settled. The checks above already treat it
  // case-insensitively through `anyCase`.
  if (lowerCase) name = name.toLower();
  return true;
}

bool TFileNames::RenameWithoutReplacing(const QString &from, const QString &to) {
  const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
  // With RENAME_NOREPLACE the call fails with EEXIST instead of replacing an existing `to`.
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL or ENOSYS means the file system or kernel lacks this flag. Any other error, EEXIST
  // included, is a real failure.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that rename: a hard link takes the new name only when it is free.
  if (::link(a.constData(), b.constData()) != 0) return false;
  ::unlink(a.constData());
  return true;
}
