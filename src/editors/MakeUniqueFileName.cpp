#include "MakeUniqueFileName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>

bool IsLegalFileName(const QString &name, bool rejectSpaces) {
  if (name.trimmed().isEmpty()) return false;
  static const QString illegal = QStringLiteral("/\\:*?\"<>|@");
  for (QChar c : name)
    if (illegal.contains(c)) return false;
  return !(rejectSpaces && name.contains(' '));
}

bool MakeUniqueFileName(const QString &folder, QString &name, const QString &extension, bool lowerCase,
                        bool rejectSpaces, QWidget *parent) {
  auto ask = [&](const QString &caption, const QString &prompt) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, name, &ok);
    if (ok) name = answer;
    return ok;
  };
  for (;;) {
    // The name is stored lower-cased; on a file system that tells letter case apart both spellings count.
    auto taken = [&] {
      return QFileInfo::exists(folder + name + extension) ||
             (lowerCase && QFileInfo::exists(folder + name.toLower() + extension));
    };
    while (taken())
      if (!ask(QCoreApplication::translate("MakeUniqueFileName", "File already exists!"),
               QCoreApplication::translate("MakeUniqueFileName", "New Name")))
        return false;
    if (IsLegalFileName(name, rejectSpaces)) break;
    if (!ask(QCoreApplication::translate("MakeUniqueFileName", "Illegal characters in File Name."),
             QCoreApplication::translate("MakeUniqueFileName", "Remove characters \"/\\:*?\"<>|\" and spaces.")))
      return false;
  }
  if (lowerCase) name = name.toLower();
  return true;
}
