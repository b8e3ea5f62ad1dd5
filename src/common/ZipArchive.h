#pragma once
#include <QString>
#include <QStringList>

namespace kelvo {

// Extracts the plain files of a password-protected zip archive into `folder` (which must exist and end with
// a separator). Entries with a path are refused, so an archive can never write outside the folder.
// Returns an empty text on success, otherwise the reason.
QString ExtractZipArchive(const QString &archive, const QString &folder, const QString &password);

// Writes the files `names` of `folder` (which ends with a separator) into a new zip archive, each entry
// encrypted with AES-256 under `password`. The archive appears whole or not at all. Returns an empty text
// on success, otherwise the reason.
QString CreateZipArchive(const QString &archive, const QString &folder, const QStringList &names,
                         const QString &password);

} // namespace kelvo
