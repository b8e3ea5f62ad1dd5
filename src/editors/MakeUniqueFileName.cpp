/*
 * Thin bridges to TFileNames that supply its question step as a Qt text prompt.
 */
#include "MakeUniqueFileName.h"

#include "TFileNames.h"

#include <QInputDialog>

bool IsLegalFileName(const QString &name, bool rejectSpaces) { return TFileNames::IsLegalFileName(name, rejectSpaces); }

bool MakeUniqueFileName(const QString &folder, QString &name, const QString &extension, bool lowerCase,
                        bool rejectSpaces, QWidget *parent) {
  return TFileNames::MakeUniqueFileName(folder, name, extension, lowerCase, rejectSpaces,
                                        [parent](const QString &caption, const QString &prompt, QString &answer) {
                                          bool ok = false;
                                          const QString text = QInputDialog::getText(
                                              parent, caption, prompt, QLineEdit::Normal, answer, &ok);
                                          if (ok) answer = text;
                                          return ok;
                                        });
}
