/*
 * Maps a TableSchema to SQLite DDL and back. CreateStatements emits one CREATE TABLE for the
 * stored fields and one CREATE INDEX per IndexDef. FromDeclaredColumns rebuilds field types from
 * declared column types. Field lookup by name is case-insensitive and the first match wins.
 */
#include "TableSchema.h"

#include <QPair>

namespace kelvo {

// Wraps the name in double quotes and doubles any double quote inside: a"b becomes "a""b".
QString QuoteIdentifier(const QString &name) {
  QString quoted = name;
  quoted.replace('"', "\"\"");
  return '"' + quoted + '"';
}

int TableSchema::FieldIndex(const QString &name) const {
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const FieldDef *TableSchema::Field(const QString &name) const {
  const int i = FieldIndex(name);
  // The pointer points into fields and stays valid only while that list is unchanged.
  return i < 0 ? nullptr : &fields[i];
}

int TableSchema::AutoIncIndex() const {
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].type == FieldType::AutoInc) return i;
  return -1;
}

static QString SqlType(FieldType type) {
  switch (type) {
  case FieldType::Short:
  case FieldType::Long:
  case FieldType::AutoInc:
  case FieldType::Logical:
    return "INTEGER";
  case FieldType::Money:
  case FieldType::Number:
    return "REAL";
  default:
    // Alpha, Memo, Timestamp and Calculated fall here; CreateStatements skips Calculated before
    // calling this.
    return "TEXT";
  }
}

QStringList TableSchema::CreateStatements() const {
  QStringList columns;
  for (const FieldDef &f : fields) {
    if (!f.IsStored()) continue;
    QString col = QuoteIdentifier(f.name) + ' ' + SqlType(f.type);
    if (f.type == FieldType::AutoInc) col += " PRIMARY KEY AUTOINCREMENT";
    else if (f.required) col += " NOT NULL";
    if (f.defaultValue.isValid()) {
      // Defaults are constants of the schema, written as SQL literals.
      const int id = f.defaultValue.metaType().id();
      if (id == QMetaType::Bool) col += f.defaultValue.toBool() ? " DEFAULT 1" : " DEFAULT 0";
      else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double)
        col += " DEFAULT " + QString::number(f.defaultValue.toDouble(), 'g', 17);
      else col += " DEFAULT '" + f.defaultValue.toString().replace('\'', "''") + "'";
    }
    columns << col;
  }
  QStringList statements;
  statements << "CREATE TABLE " + QuoteIdentifier(tableName) + " (" + columns.join(", ") + ")";
  int n = 0;
  for (const IndexDef &index : indexes) {
    QStringList cols;
    for (const QString &field : index.fields) {
      const FieldDef *f = Field(field);
      const bool text = f && (f->type == FieldType::Alpha || f->type == FieldType::Memo);
      // An index field missing from the schema is quoted as given and never gets NOCASE; only
      // Alpha and Memo columns do.
      cols << QuoteIdentifier(f ? f->name : field) + (index.caseInsensitive && text ? " COLLATE NOCASE" : "");
    }
    // Unnamed indexes are numbered only among themselves: table t with two unnamed indexes gets
    // t_ix1 and t_ix2.
    const QString name = index.name.isEmpty() ? tableName + "_ix" + QString::number(++n) : index.name;
    statements << QString("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(index.unique ? "UNIQUE " : "", QuoteIdentifier(name), QuoteIdentifier(tableName),
                           cols.join(", "));
  }
  return statements;
}

TableSchema TableSchema::FromDeclaredColumns(const QString &tableName,
                                             const QList<QPair<QString, QString>> &columns,
                                             const QString &autoIncColumn) {
  TableSchema schema;
  schema.tableName = tableName;
  for (const auto &[name, declared] : columns) {
    FieldDef f;
    f.name = name;
    const QString t = declared.toUpper();
    // The tests run in order, so BIGINT gives Long, DOUBLE gives Number, DATETIME gives Timestamp
    // and an empty type gives Alpha. Width, required, label and default stay at FieldDef's
    // defaults.
    if (!autoIncColumn.isEmpty() && name.compare(autoIncColumn, Qt::CaseInsensitive) == 0)
      f.type = FieldType::AutoInc;
    else if (t.contains("INT")) f.type = FieldType::Long;
    else if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t.contains("NUM") ||
             t.contains("DEC"))
      f.type = FieldType::Number;
    else if (t.contains("BOOL")) f.type = FieldType::Logical;
    else if (t.contains("DATE") || t.contains("TIME")) f.type = FieldType::Timestamp;
    else f.type = FieldType::Alpha;
    schema.fields << f;
  }
  return schema;
}

} // namespace kelvo
