#pragma once
// A table of a database reached through Qt SQL: an SQLite file (opened read-only; another catalogue's
// table files among them, and a ".tally" catalogue file stands for its "wwwDB/" folder), or an ODBC data
// source (Qt's ODBC driver over unixODBC: Access files through the MDB Tools driver, any database with an
// ODBC driver). The table is chosen by name among the tables the database lists, so a name never becomes
// part of a statement unchecked.
#include "TImportSource.h"

#include <QSqlQuery>
#include <memory>

class TSqlSource : public TImportSource {
public:
  // `preferredTable` ("products", "category") is used when `table` is empty and the database has several.
  // Raises TImportSourceError when the database cannot be opened or has no such table.
  static std::unique_ptr<TSqlSource> OpenSqlite(const QString &path, const QString &table,
                                                const QString &preferredTable);
  static std::unique_ptr<TSqlSource> OpenOdbc(const QString &connection, const QString &password,
                                              const QString &table, const QString &preferredTable);
  ~TSqlSource() override;

  // The tables (and views) of the database.
  QStringList Tables() const { return tables_; }
  QString Table() const { return table_; }

  QStringList FieldNames() const override { return names_; }
  bool Next(TSourceRecord &record) override;
  double Progress() const override { return total_ > 0 ? double(read_) / double(total_) : 0.0; }
  QString Description() const override { return description_; }

  // The tables of an SQLite file or ODBC source without reading any of them (for the wizard's list).
  static QStringList ListSqliteTables(const QString &path);
  static QStringList ListOdbcTables(const QString &connection, const QString &password);
  // The SQLite file a path names: the path itself, or for a ".tally" catalogue file the table file of
  // `table` (or `preferredTable`) in its "wwwDB/" folder.
  static QString ResolveSqlitePath(const QString &path, const QString &table, const QString &preferredTable);

private:
  TSqlSource();
  void OpenDatabase(const QString &driver, const QString &databaseName, const QString &options);
  void SelectTable(const QString &table, const QString &preferredTable);

  QString connectionName_;
  QString description_;
  QStringList tables_;
  QString table_;
  QStringList names_;
  std::unique_ptr<QSqlQuery> query_;
  qint64 total_ = 0;
  qint64 read_ = 0;
};
