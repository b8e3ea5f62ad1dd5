#pragma once
// Counts rows with SQLite directly, on a read-only connection of the test's own beside the server's
// connections: what any reader of the file sees.
#include <QString>
#include <sqlite3.h>

// The first column of the first row of `sql` as an integer (a COUNT, mostly), or -1 when the file or the query fails.
inline qint64 CountRows(const QString &file, const char *sql) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *st = nullptr;
  qint64 n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}
