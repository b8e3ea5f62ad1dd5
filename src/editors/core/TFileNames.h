#pragma once
// File names the editors settle for the pictures and pages they write: legal, and not yet taken.
#include <QString>
#include <functional>

class TFileNames {
public:
  // False when the name trimmed of blanks is empty or contains / \ : * ? " < > | or @; with `rejectSpaces`
  // also when it contains a space. Names "." and ".." are refused too.
  static bool IsLegalFileName(const QString &name, bool rejectSpaces);

  // Asks for another name (caption, prompt, in/out name; false = cancelled).
  using Asker = std::function<bool(const QString &caption, const QString &prompt, QString &name)>;

  // Settles a name for folder + name + extension: while that file exists asks "File already exists!" /
  // "New Name"; while the name is not legal asks "Illegal characters in File Name." / "Remove characters
  // "/\:*?"<>|" and spaces." (an answer there goes back to the first check). Returns false when the merchant
  // cancelled. With `lowerCase` the name is lower-cased, and a file whose name differs only in letter case
  // counts as taken (the lower-cased name would land on it on a system that ignores case).
  // `alsoTaken` (when set) names further taken file names (a picture row naming a file that is missing).
  static bool MakeUniqueFileName(const QString &folder, QString &name, const QString &extension, bool lowerCase,
                                 bool rejectSpaces, const Asker &ask,
                                 const std::function<bool(const QString &fileName)> &alsoTaken = {});

  // Whether folder + name + extension is taken (in any letter case when `anyCase`).
  static bool IsTaken(const QString &folder, const QString &fileName, bool anyCase);

  // Renames a file without ever replacing another: false when `to` exists or the rename failed.
  static bool RenameWithoutReplacing(const QString &from, const QString &to);
};
