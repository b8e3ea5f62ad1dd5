#pragma once
#include <QByteArray>
#include <QString>

// Appends a path separator unless the path is empty or already ends with one.
QString AddPathSeparator(const QString &path);

// The first name "base N" (N = 1, 2, ...) not yet used among the entries of `folder` that start with `base`.
QString NextFreeFolderName(const QString &folder, const QString &base);

namespace kelvo {

// Who may read a file the programs write: everyone the user's file-creation mask allows (generated pages,
// queue files), or the owner only (files that hold customer data, password digests or scrambled passwords:
// the catalogue file, the account file, the settings files).
enum class FileAccess { Default, OwnerOnly };

// Writes `data` to `path` through a temporary file in the same folder that is renamed into place, so a
// crash never leaves half a file. Returns false (and leaves any old file alone) when it fails;
// `error` receives the reason. An OwnerOnly file has its permissions before it takes its name.
bool WriteFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         FileAccess access = FileAccess::Default);

// Whether a name is a plain relative path with "\" or "/" between its parts: not empty, not starting with a
// separator, no empty, "." or ".." part and no control characters. Such a name cannot lead out of the
// folder it is taken relative to (site files, upload lists).
bool IsPlainRelativePath(const QString &name);

} // namespace kelvo

namespace kelvo {

// Writes a new file: the data goes to a temporary file in the same folder, which then takes the name only
// when no file of that name exists (an existing file is never replaced). Returns false when the name is
// taken or writing failed; `error` receives the reason and `taken` tells the two apart.
bool CreateFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                          bool *taken = nullptr);

} // namespace kelvo
