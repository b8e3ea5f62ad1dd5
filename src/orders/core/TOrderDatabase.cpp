/*
 * A connection is only a remembered folder path. Open checks and normalises it, and each later
 * call resolves a table name to its file in that folder. Table objects come from the shared table
 * layer. Column listing and maintenance statements use RawFile instead, a direct SQLite connection
 * opened for one call and closed when it leaves scope.
 */
#include "TOrderDatabase.h"

#include "TOrderTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using kelvo::Table;
using kelvo::TableError;
using kelvo::TableErrorCode;

namespace {

// A plain connection to one table file for maintenance statements; closed when it goes.
class RawFile {
public:
  explicit RawFile(const QString &path) {
    // Checked first so that a missing file is reported as FileMissing. Without SQLITE_OPEN_CREATE
    // the open would fail anyway, but only as a general error.
    if (!QFileInfo(path).isFile())
      throw TableError(TableErrorCode::FileMissing, QCoreApplication::translate("TOrderDatabase", "Table does not exist: %1").arg(path));
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail();
    // Waits up to 5 seconds for another connection's lock before a statement fails with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
  }
  ~RawFile() { sqlite3_close(m_db); }
  void Exec(const QString &sql) {
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
  }
  QStringList Columns(const QString &table) {
    sqlite3_stmt *s = nullptr;
    const QByteArray sql = "PRAGMA table_info(" + kelvo::QuoteIdentifier(table).toUtf8() + ")";
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) fail();
    QStringList names;
    while (sqlite3_step(s) == SQLITE_ROW)
      names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    return names;
  }

private:
  [[noreturn]] void fail() {
    // Masking keeps the primary result code, so every busy or locked variant maps to Locked and
    // everything else to General.
    const int code = sqlite3_extended_errcode(m_db) & 0xff;
    throw TableError(code == SQLITE_BUSY || code == SQLITE_LOCKED ? TableErrorCode::Locked : TableErrorCode::General,
                     QString::fromUtf8(sqlite3_errmsg(m_db)));
  }
  sqlite3 *m_db = nullptr;
};

} // namespace

void TOrderDatabase::Open(const QString &folder) {
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir())
    throw TableError(TableErrorCode::FileMissing, QCoreApplication::translate("TOrderDatabase", "The folder '%1' does not exist.").arg(folder));
  QString f = info.absoluteFilePath();
  // The trailing separator lets file names be appended directly to the folder.
  if (!f.endsWith('/')) f += '/';
  m_folder = f;
}

void TOrderDatabase::Close() { m_folder.clear(); }

void TOrderDatabase::requireConnected() const {
  if (!Connected()) throw TableError(TableErrorCode::NotOpen, QCoreApplication::translate("TOrderDatabase", "Cannot connect to Project Data"));
}

std::unique_ptr<Table> TOrderDatabase::OpenTable(const QString &table) const {
  requireConnected();
  // The file is named from the schema's table name rather than from the argument.
  auto t = std::make_unique<Table>(TOrderTables::Schema(table));
  t->SetName("tbl" + TOrderTables::Schema(table).tableName);
  t->SetFileName(TOrderTables::FileName(m_folder, TOrderTables::Schema(table).tableName));
  t->Open();
  return t;
}

bool TOrderDatabase::TableExists(const QString &table) const {
  // Returns false instead of throwing when not connected.
  return Connected() && QFileInfo(TOrderTables::FileName(m_folder, table)).isFile();
}

QStringList TOrderDatabase::Columns(const QString &table) const {
  requireConnected();
  RawFile file(TOrderTables::FileName(m_folder, table));
  return file.Columns(table);
}

void TOrderDatabase::ExecSQL(const QString &table, const QString &statement) const {
  requireConnected();
  RawFile file(TOrderTables::FileName(m_folder, table));
  file.Exec(statement);
}

void TOrderDatabase::CreateTable(const QString &table) const {
  requireConnected();
  const kelvo::TableSchema schema = TOrderTables::Schema(table);
  Table::CreateTableFile(TOrderTables::FileName(m_folder, schema.tableName), schema);
}
