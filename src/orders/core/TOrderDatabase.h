#pragma once
// The connection to the order tables of one account: the account's "cmDB/" folder. It opens table objects
// on the table files and runs the program's own maintenance statements (table upgrades) on them.
#include "Table.h"

#include <QString>
#include <QStringList>
#include <memory>

class TOrderDatabase {
public:
  TOrderDatabase() = default;
  TOrderDatabase(const TOrderDatabase &) = delete;
  TOrderDatabase &operator=(const TOrderDatabase &) = delete;

  // Connects to a "cmDB/" folder, which must exist (throws kelvo::TableError with FileMissing otherwise).
  void Open(const QString &folder);
  void Close();
  bool Connected() const { return !m_folder.isEmpty(); }
  // The folder, ending with a separator; empty when not connected.
  QString Folder() const { return m_folder; }

  // A new table object on one of the order tables, opened with its current layout. Throws kelvo::TableError
  // (for instance when the table's file is missing or the folder is not connected).
  std::unique_ptr<kelvo::Table> OpenTable(const QString &table) const;
  bool TableExists(const QString &table) const;
  // The column names a table's file holds, read from the file. Throws when the file is missing.
  QStringList Columns(const QString &table) const;
  // Runs one of the program's own statements on a table's file (no table object may have it open in a
  // transaction). Statements are constant texts; no value is ever part of them.
  void ExecSQL(const QString &table, const QString &statement) const;
  // Creates a table's file, empty, in the current layout.
  void CreateTable(const QString &table) const;

private:
  void requireConnected() const;
  QString m_folder;
};
