#pragma once
// The file-name prompt and test shared by the editors: a name that is legal and not yet taken in a folder.
#include <QString>

class QWidget;

// False when the name trimmed of blanks is empty or contains / \ : * ? " < > | or @; with `rejectSpaces`
// also when it contains a space.
bool IsLegalFileName(const QString &name, bool rejectSpaces);

// Asks until folder + name + extension does not exist ("File already exists!") and the name is legal
// ("Illegal characters in File Name."). Returns false when the merchant cancels. The name is lower-cased
// at the end when `lowerCase` is set.
bool MakeUniqueFileName(const QString &folder, QString &name, const QString &extension, bool lowerCase,
                        bool rejectSpaces, QWidget *parent);
