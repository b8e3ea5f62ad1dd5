#pragma once
// Field and index definitions of a table kept in an SQLite database file.
//
// Storage of each field type (so any SQLite tool, and every program of the suite, reads the rows alike):
//   Short, Long, AutoInc -> INTEGER      (AutoInc is the table's INTEGER PRIMARY KEY AUTOINCREMENT)
//   Alpha, Memo          -> TEXT
//   Money, Number        -> REAL         (money is rounded to four decimals on every write)
//   Logical              -> INTEGER 0/1
//   Timestamp            -> TEXT "YYYY-MM-DD HH:MM:SS" (local time)
//   Calculated           -> not stored; filled by the table's OnCalcFields hook
// An empty value (null variant, empty text) is stored as NULL.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kelvo {

enum class FieldType { Short, Long, AutoInc, Alpha, Memo, Money, Number, Logical, Timestamp, Calculated };

struct FieldDef {
  QString name;
  FieldType type = FieldType::Alpha;
  int width = 0;         // characters for Alpha (and Calculated texts); 0 = no limit
  bool required = false; // a post with this field empty fails
  QString label;         // display label; empty = the field name
  QVariant defaultValue; // the value a new row starts with (also the column's SQL default)

  QString DisplayLabel() const { return label.isEmpty() ? name : label; }
  bool IsStored() const { return type != FieldType::Calculated; }
};

struct IndexDef {
  QString name;        // SQL index name (made unique per table by the layer)
  QStringList fields;
  bool unique = false; // a unique key: a second row with the same values is a key violation
  bool caseInsensitive = false;
};

struct TableSchema {
  QString tableName; // the SQL table: the file name without its extension ("category", "Taxes")
  QList<FieldDef> fields;
  QList<IndexDef> indexes;

  // -1 when there is no such field (field names are matched without regard to letter case).
  int FieldIndex(const QString &name) const;
  const FieldDef *Field(const QString &name) const;
  // The autoincrement field, or -1.
  int AutoIncIndex() const;
  // CREATE TABLE / CREATE INDEX statements (identifiers quoted; no value ever enters the text).
  QStringList CreateStatements() const;
  // A schema read back from an existing table (declared types INTEGER/REAL/TEXT give Long/Number/Alpha;
  // an INTEGER PRIMARY KEY AUTOINCREMENT column gives AutoInc).
  static TableSchema FromDeclaredColumns(const QString &tableName, const QList<QPair<QString, QString>> &columns,
                                         const QString &autoIncColumn);
};

// "'" + name + "'" style identifier quoting for SQL ("" inside doubled).
QString QuoteIdentifier(const QString &name);

} // namespace kelvo
