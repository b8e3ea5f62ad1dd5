#pragma once
#include <QString>

namespace kelvo {

// Extracts the plain files of a password-protected zip archive into `folder` (which must exist and end with
// a separator). Entries with a path are refused, so an archive can never write outside the folder.
// Returns an empty text on success, otherwise the reason.
QString ExtractZipArchive(const QString &archive, const QString &folder, const QString &password);

} // namespace kelvo
