/*
 * Reads catalogue table files through a separate read-only SQLite connection and returns each
 * result row as a list of texts; QueryValue takes the first cell of that result.
 */
#include "TCatalogueFiles.h"

#include <QFile>
#include <sqlite3.h>

namespace kelvo::test {

QList<QStringList> QueryFile(const QString &databaseFile, const QString &sql) {
  QList<QStringList> rows;
  sqlite3 *db = nullptr;
  // A failed open can still leave a handle behind, so it is closed here; the caller then gets no
  // rows.
  if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      QStringList row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const unsigned char *text = sqlite3_column_text(stmt, c);
        row << (text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString());
      }
      rows << row;
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

QString QueryValue(const QString &databaseFile, const QString &sql) {
  const QList<QStringList> rows = QueryFile(databaseFile, sql);
  // An empty result, or a first row with no columns, gives an empty text.
  return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

} // namespace kelvo::test
