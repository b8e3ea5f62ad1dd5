/*
 * Reads one table of an SQLite file or ODBC source through a Qt SQL connection of its own, row by
 * row, with a forward-only SELECT. The Open functions resolve the file and then call OpenDatabase,
 * which fills tables_. They then call SelectTable, which picks the table, counts its rows for
 * Progress and fixes the field names. The List functions open a short-lived source only to read
 * tables_. The destructor drops the query before closing and removing the connection.
 */
#include "TSqlSource.h"

#include "TImport.h"

#include "TOdbcConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace {

// The first bytes of every SQLite 3 database file.
bool IsSqliteFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // A file shorter than 16 bytes fails the comparison, so it is not taken for a database.
  return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

// A fresh UUID in the name keeps this source's connection apart from every other Qt SQL
// connection, including other sources open at the same time.
TSqlSource::TSqlSource() : connectionName_(QStringLiteral("kelvo-import-") + QUuid::createUuid().toString()) {}

TSqlSource::~TSqlSource() {
  // The query has to go before the connection is removed. The database handle lives in its own
  // block so that no copy of it is alive when removeDatabase runs.
  query_.reset();
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QString TSqlSource::ResolveSqlitePath(const QString &path, const QString &table, const QString &preferredTable) {
  // Only ".tally" paths are redirected. For table "Products", a file "wwwDB/products.DB" matches
  // by base name and suffix, letter case aside. When nothing matches, the expected path
  // "wwwDB/Products.db" is returned, and the caller reports it as unreadable.
  if (!path.endsWith(QLatin1String(".tally"), Qt::CaseInsensitive)) return path;
  // Another catalogue: its tables are files in "wwwDB/" beside the catalogue file.
  const QDir tables(QFileInfo(path).absolutePath() + QStringLiteral("/wwwDB"));
  const QString wanted = table.isEmpty() ? preferredTable : table;
  for (const QString &file : tables.entryList(QDir::Files))
    if (QFileInfo(file).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0 &&
        QFileInfo(file).suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
      return tables.filePath(file);
  return tables.filePath(wanted + QStringLiteral(".db"));
}

void TSqlSource::OpenDatabase(const QString &driver, const QString &databaseName, const QString &options) {
  if (!QSqlDatabase::isDriverAvailable(driver))
    throw TImportSourceError(TImport::tr("The database driver %1 of Qt is not installed.").arg(driver));
  QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName_);
  db.setDatabaseName(databaseName);
  if (!options.isEmpty()) db.setConnectOptions(options);
  if (!db.open())
    throw TImportSourceError(TImport::tr("The database cannot be opened: %1").arg(db.lastError().text()));
  // Views count as tables, so they can be chosen and read the same way.
  tables_ = db.tables(QSql::Tables) + db.tables(QSql::Views);
}

void TSqlSource::SelectTable(const QString &table, const QString &preferredTable) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_);
  auto find = [&](const QString &name) {
    for (const QString &t : tables_)
      if (t.compare(name, Qt::CaseInsensitive) == 0) return t;
    return QString();
  };
  // A requested name must match a listed table, letter case aside. With no name, a lone table is
  // taken. Otherwise the preferred name must match, or the error lists the tables to choose from.
  if (!table.isEmpty()) {
    table_ = find(table);
    if (table_.isEmpty())
      throw TImportSourceError(TImport::tr("The database has no table \"%1\". Its tables: %2").arg(table, tables_.join(", ")));
  } else if (tables_.size() == 1) {
    table_ = tables_.first();
  } else {
    table_ = find(preferredTable);
    if (table_.isEmpty())
      throw TImportSourceError(tables_.isEmpty() ? TImport::tr("The database has no tables.")
                                                 : TImport::tr("Choose one of the tables: %1").arg(tables_.join(", ")));
  }
  // The name is one the database listed, quoted by its driver.
  const QString quoted = db.driver()->escapeIdentifier(table_, QSqlDriver::TableName);
  QSqlQuery count(db);
  // A failed count leaves total_ at zero, so Progress stays 0 instead of ending the import.
  if (count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quoted) && count.next()) total_ = count.value(0).toLongLong();
  query_ = std::make_unique<QSqlQuery>(db);
  // The rows are read once from the start, so the query never needs to move backwards.
  query_->setForwardOnly(true);
  if (!query_->exec(QStringLiteral("SELECT * FROM ") + quoted))
    throw TImportSourceError(TImport::tr("The table \"%1\" cannot be read: %2").arg(table_, query_->lastError().text()));
  const QSqlRecord rec = query_->record();
  for (int i = 0; i < rec.count(); ++i) names_ << rec.fieldName(i);
}

std::unique_ptr<TSqlSource> TSqlSource::OpenSqlite(const QString &path, const QString &table,
                                                   const QString &preferredTable) {
  const QString file = ResolveSqlitePath(path, table, preferredTable);
  if (!QFileInfo(file).isFile())
    throw TImportSourceError(TImport::tr("The file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(file)));
  if (!IsSqliteFile(file))
    throw TImportSourceError(TImport::tr("The file \"%1\" is not an SQLite database.").arg(QDir::toNativeSeparators(file)));
  std::unique_ptr<TSqlSource> source(new TSqlSource);
  source->description_ = QDir::toNativeSeparators(file);
  // The file is opened read-only. A locked database is waited on for up to 5000 ms before opening
  // fails.
  source->OpenDatabase(QStringLiteral("QSQLITE"), file, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
  // A catalogue's table file holds one table; the catalogue file stands for the table asked for.
  const bool catalogue = path.endsWith(QLatin1String(".tally"), Qt::CaseInsensitive);
  // For a catalogue, no table name narrows the choice inside the table file. If that file holds
  // several tables, the one named like the file is taken.
  source->SelectTable(catalogue ? QString() : table, catalogue ? QFileInfo(file).completeBaseName() : preferredTable);
  source->description_ += QStringLiteral(": ") + source->table_;
  return source;
}

std::unique_ptr<TSqlSource> TSqlSource::OpenOdbc(const QString &connection, const QString &password,
                                                 const QString &table, const QString &preferredTable) {
  std::unique_ptr<TSqlSource> source(new TSqlSource);
  // The description never carries the password.
  source->description_ = QStringLiteral("odbc:") + TOdbcConnection::WithoutPassword(connection);
  // WithPassword replaces any password already in the string with the one given. An empty password
  // leaves the string unchanged.
  source->OpenDatabase(QStringLiteral("QODBC"), TOdbcConnection::WithPassword(connection, password), {});
  source->SelectTable(table, preferredTable);
  source->description_ += QStringLiteral(": ") + source->table_;
  return source;
}

QStringList TSqlSource::ListSqliteTables(const QString &path) {
  // For a catalogue, the list is the base names of the SQLite ".db" files in its "wwwDB/" folder,
  // sorted by name. Only their first bytes are read; none is opened as a database.
  if (path.endsWith(QLatin1String(".tally"), Qt::CaseInsensitive)) {
    QStringList tables;
    const QDir dir(QFileInfo(path).absolutePath() + QStringLiteral("/wwwDB"));
    for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
      if (QFileInfo(file).suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0 &&
          IsSqliteFile(dir.filePath(file)))
        tables << QFileInfo(file).completeBaseName();
    return tables;
  }
  // A path that is not a file or not an SQLite database gives an empty list, as does a database
  // that fails to open. ListOdbcTables lets its opening error through instead.
  if (!QFileInfo(path).isFile() || !IsSqliteFile(path)) return {};
  TSqlSource source;
  try {
    source.OpenDatabase(QStringLiteral("QSQLITE"), path, QStringLiteral("QSQLITE_OPEN_READONLY"));
  } catch (const TImportSourceError &) {
    return {};
  }
  return source.tables_;
}

QStringList TSqlSource::ListOdbcTables(const QString &connection, const QString &password) {
  TSqlSource source;
  source.OpenDatabase(QStringLiteral("QODBC"), TOdbcConnection::WithPassword(connection, password), {});
  return source.tables_;
}

bool TSqlSource::Next(TSourceRecord &record) {
  if (!query_ || !query_->next()) {
    // next() returns false both at the end and on a read failure; only a valid last error turns it
    // into an exception. A source with no query simply reports the end.
    if (query_ && query_->lastError().isValid())
      throw TImportSourceError(TImport::tr("The table \"%1\" cannot be read: %2").arg(table_, query_->lastError().text()));
    return false;
  }
  ++read_;
  record.error.clear();
  record.values.clear();
  const int n = int(names_.size());
  record.values.reserve(n);
  for (int i = 0; i < n; ++i) {
    QVariant v = query_->value(i);
    // Pictures and other binary values have no place in the catalogue's fields.
    if (v.typeId() == QMetaType::QByteArray) v = QVariant();
    record.values << (v.isNull() ? QVariant() : v);
  }
  return true;
}
