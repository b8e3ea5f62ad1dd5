/*
 * Extracts and creates password-protected zip archives with libzip. Both functions return an empty
 * string on success and a readable reason otherwise. `folder` is prefixed to each name as it
 * stands, so it must end with a separator.
 */
#include "ZipArchive.h"

#include "FileHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <zip.h>

namespace kelvo {

QString ExtractZipArchive(const QString &archive, const QString &folder, const QString &password) {
  int error = 0;
  // Open failures come back as a bare code, turned into text through a temporary zip_error_t.
  zip_t *za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    const QString reason = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return reason;
  }
  const QByteArray pw = password.toUtf8();
  // The default password applies to every encrypted entry read afterwards.
  zip_set_default_password(za, pw.constData());
  QString reason;
  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count && reason.isEmpty(); ++i) {
    zip_stat_t st;
    if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0) {
      reason = QString::fromUtf8(zip_strerror(za));
      break;
    }
    const QString name = QString::fromUtf8(st.name);
    if (name.endsWith('/')) continue;
    // Only flat file names are accepted, so each file lands directly in `folder`; any other name
    // stops the whole extraction.
    if (name.contains('/') || name.contains('\\') || name == "." || name == "..") {
      reason = QCoreApplication::translate("ZipArchive", "Unexpected entry '%1' in the archive").arg(name);
      break;
    }
    zip_file_t *zf = zip_fopen_index(za, zip_uint64_t(i), 0);
    if (!zf) {
      reason = QString::fromUtf8(zip_strerror(za));
      break;
    }
    QByteArray data;
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_fread(zf, buffer, sizeof buffer)) > 0) data.append(buffer, qsizetype(n));
    if (n < 0) reason = QString::fromUtf8(zip_file_strerror(zf));
    zip_fclose(zf);
    // Each file is written atomically, but files already extracted stay when a later one fails.
    if (reason.isEmpty() && !WriteFileAtomically(folder + name, data, &reason)) break;
  }
  zip_close(za);
  return reason;
}

QString CreateZipArchive(const QString &archive, const QString &folder, const QStringList &names,
                         const QString &password) {
  // The archive is built under a ".part" name and renamed only when complete, so a failure never
  // leaves a half-written archive under the real name.
  const QString partial = archive + ".part";
  QFile::remove(partial);
  int error = 0;
  zip_t *za = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!za) return QCoreApplication::translate("ZipArchive", "The archive '%1' cannot be created").arg(archive);
  const QByteArray pw = password.toUtf8();
  for (const QString &name : names) {
    const QByteArray path = QFile::encodeName(folder + name);
    zip_source_t *src = zip_source_file(za, path.constData(), 0, -1);
    const zip_int64_t index = src ? zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE) : -1;
    // Every entry is AES-256 encrypted with the same password.
    if (index < 0 || zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_AES_256, pw.constData()) != 0) {
      // After a successful zip_file_add the archive owns the source; only a source that was not
      // added is freed here.
      if (src && index < 0) zip_source_free(src);
      const QString reason = name + ": " + QString::fromUtf8(zip_strerror(za));
      zip_discard(za);
      QFile::remove(partial);
      return reason;
    }
  }
  // zip_close does the actual reading, compressing and writing, so most file errors surface here.
  if (zip_close(za) != 0) {
    const QString reason = QString::fromUtf8(zip_strerror(za));
    zip_discard(za);
    QFile::remove(partial);
    return reason;
  }
  // QFile::rename does not replace an existing file, hence the removal first.
  QFile::remove(archive);
  if (!QFile::rename(partial, archive)) {
    QFile::remove(partial);
    return QCoreApplication::translate("ZipArchive", "The archive '%1' cannot be created").arg(archive);
  }
  return QString();
}

} // namespace kelvo
