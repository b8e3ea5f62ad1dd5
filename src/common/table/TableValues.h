#pragma once
// Conversions between field values and their SQLite storage (shared by the table and its filter).
#include "Table.h"

struct sqlite3_stmt;

namespace kelvo::tablevalues {

// The value as the field holds it: qint64 for integer types, double for money and number (money rounded
// to four decimals), bool for logical, QDateTime for timestamps, QString for texts, QVariant() for empty.
// `strict`: widths cut texts, short and long ranges are checked and unreadable values fail (writes);
// otherwise the value is converted as well as it goes (filter values).
QVariant ToField(const FieldDef &field, const QVariant &value, bool strict);
// Reads column `col` of a statement as the field's type, whatever storage class another program used.
QVariant FromStorage(const FieldDef &field, sqlite3_stmt *stmt, int col);
// Binds a converted field value (null binds NULL).
void Bind(sqlite3_stmt *stmt, int index, const QVariant &value);
QString FormatTimestamp(const QDateTime &value);
QDateTime ParseTimestamp(const QString &text);
// Logical texts another program may have written.
bool ParseLogical(const QString &text, bool *ok);
// Cuts a text to `width` characters without splitting a surrogate pair.
QString CutToWidth(const QString &text, int width);

} // namespace kelvo::tablevalues
