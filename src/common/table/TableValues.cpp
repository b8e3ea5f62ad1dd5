/*
 * Converts values between Qt, the field types and SQLite storage. ToField normalizes an incoming
 * value to its field's type, either strictly (throwing TableError) or leniently, as the filter
 * code uses it. Bind puts such a value into a statement parameter. FromStorage reads a column back
 * by its actual storage class, so rows written in another form by other tools still decode.
 * Timestamps travel as "yyyy-MM-dd HH:mm:ss" text both ways, and Money is rounded to four decimals
 * on the way in and out.
 */
#include "TableValues.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace kelvo::tablevalues {


QString FormatTimestamp(const QDateTime &value) { return value.toString("yyyy-MM-dd HH:mm:ss"); }

QDateTime ParseTimestamp(const QString &text) {
  const QString t = text.trimmed();
  bool numeric = false;
  // All-digit text is handled before the formats below are tried, so any digits-only text is read
  // as seconds.
  const qint64 seconds = t.toLongLong(&numeric);
  if (numeric) return QDateTime::fromSecsSinceEpoch(seconds); // seconds since 1970, as some tools write
  // Formats are tried in order and the first valid parse wins; if none matches, the ISO parse may
  // still give an invalid QDateTime, which ToField treats as a bad value.
  for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                             "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
    const QDateTime dt = QDateTime::fromString(t, format);
    if (dt.isValid()) return dt;
  }
  return QDateTime::fromString(t, Qt::ISODate);
}

bool ParseLogical(const QString &text, bool *ok) {
  const QString t = text.trimmed().toLower();
  *ok = true;
  if (t == "true" || t == "t" || t == "yes" || t == "y" || t == "1") return true;
  if (t == "false" || t == "f" || t == "no" || t == "n" || t == "0") return false;
  bool numeric = false;
  const double d = t.toDouble(&numeric);
  // Any other number counts as well: "2.5" is true, "0.0" is false; empty or other text sets *ok
  // to false.
  if (numeric) return d != 0;
  *ok = false;
  return false;
}

QString CutToWidth(const QString &text, int width) {
  if (width <= 0 || text.size() <= width) return text;
  int n = width;
  // Width counts UTF-16 units; a cut that would split a surrogate pair drops the whole pair, so
  // width 3 on "ab" followed by one emoji gives "ab".
  if (text.at(n - 1).isHighSurrogate()) --n;
  return text.left(n);
}

// Rounds half away from zero at four decimals: 1.23456 gives 1.2346.
static double RoundMoney(double v) { return std::round(v * 10000.0) / 10000.0; }

static TableError BadValue(const FieldDef &field, const QVariant &value) {
  return TableError(TableErrorCode::General,
                    QCoreApplication::translate("kelvo::Table", "'%1' is not a valid value for field '%2'").arg(value.toString(), field.name));
}

QVariant ToField(const FieldDef &field, const QVariant &value, bool strict) {
  if (!value.isValid() || value.isNull()) return {};
  const int typeId = value.metaType().id();
  const bool isText = typeId == QMetaType::QString || typeId == QMetaType::QByteArray;
  // Empty text is null for every field type, so a blank entry clears a numeric or date field
  // instead of failing.
  if (isText && value.toString().isEmpty()) return {};
  switch (field.type) {
  case FieldType::Alpha:
  case FieldType::Memo:
  case FieldType::Calculated: {
    QString s;
    if (typeId == QMetaType::Bool) s = value.toBool() ? "True" : "False";
    else if (typeId == QMetaType::QDateTime) s = FormatTimestamp(value.toDateTime());
    else s = value.toString();
    // Only Alpha is cut to its width, and only when strict; Memo and Calculated texts keep their
    // full length.
    if (strict && field.type == FieldType::Alpha) s = CutToWidth(s, field.width);
    if (s.isEmpty()) return {};
    return s;
  }
  case FieldType::Short:
  case FieldType::Long:
  case FieldType::AutoInc: {
    qint64 n = 0;
    bool ok = true;
    if (typeId == QMetaType::Bool) n = value.toBool() ? 1 : 0;
    else if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
      const double d = value.toDouble();
      ok = std::isfinite(d);
      // Rounds to nearest with halves away from zero: 2.5 gives 3, -2.5 gives -3.
      n = ok ? qint64(std::llround(d)) : 0;
    } else if (isText) {
      const QString s = value.toString().trimmed();
      // Text tries an integer first, then a number: " 7.6 " gives 8, "abc" fails.
      n = s.toLongLong(&ok);
      if (!ok) {
        const double d = s.toDouble(&ok);
        ok = ok && std::isfinite(d);
        if (ok) n = qint64(std::llround(d));
      }
    } else {
      n = value.toLongLong(&ok);
    }
    if (!ok) {
      if (strict) throw BadValue(field, value);
      return value.toString(); // compares with nothing numeric
    }
    // Range is checked only when strict: Short allows -32768 to 32767, and Long and AutoInc the
    // 32-bit range, so a non-strict 5000000000 passes unchecked.
    if (strict) {
      const qint64 lo = field.type == FieldType::Short ? -32768 : std::numeric_limits<qint32>::min();
      const qint64 hi = field.type == FieldType::Short ? 32767 : std::numeric_limits<qint32>::max();
      if (n < lo || n > hi)
        throw TableError(TableErrorCode::OutOfRange,
                         QCoreApplication::translate("kelvo::Table", "%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                             .arg(n)
                             .arg(field.name)
                             .arg(lo)
                             .arg(hi));
    }
    return n;
  }
  case FieldType::Money:
  case FieldType::Number: {
    bool ok = true;
    double d = 0;
    if (typeId == QMetaType::Bool) d = value.toBool() ? 1 : 0;
    else if (isText) d = value.toString().trimmed().toDouble(&ok);
    else d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
      if (strict) throw BadValue(field, value);
      return value.toString();
    }
    return field.type == FieldType::Money ? RoundMoney(d) : d;
  }
  case FieldType::Logical: {
    if (typeId == QMetaType::Bool) return value.toBool();
    if (isText) {
      bool ok = false;
      const bool b = ParseLogical(value.toString(), &ok);
      if (!ok) {
        if (strict) throw BadValue(field, value);
        // Non-strict gives null, which ToSql turns into IS NULL for Equal, so Equals on a logical
        // field with "maybe" matches rows with no value.
        return {};
      }
      return b;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok) {
      if (strict) throw BadValue(field, value);
      return {};
    }
    return d != 0;
  }
  case FieldType::Timestamp: {
    QDateTime dt;
    if (typeId == QMetaType::QDateTime) dt = value.toDateTime();
    else if (typeId == QMetaType::QDate) dt = value.toDate().startOfDay();
    else dt = ParseTimestamp(value.toString());
    if (!dt.isValid()) {
      if (strict) throw BadValue(field, value);
      return {};
    }
    // Whole seconds: what the storage keeps.
    dt.setTime(QTime(dt.time().hour(), dt.time().minute(), dt.time().second()));
    return dt;
  }
  }
  return {};
}

static QString ColumnText(sqlite3_stmt *stmt, int col) {
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
  // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of the
  // UTF-8 text.
  return QString::fromUtf8(text, sqlite3_column_bytes(stmt, col));
}

QVariant FromStorage(const FieldDef &field, sqlite3_stmt *stmt, int col) {
  const int cls = sqlite3_column_type(stmt, col);
  if (cls == SQLITE_NULL) return {};
  switch (field.type) {
  case FieldType::Alpha:
  case FieldType::Memo:
  case FieldType::Calculated: {
    // A REAL in a text column becomes text with 15 significant digits, so 0.1 reads as "0.1".
    if (cls == SQLITE_FLOAT) return QString::number(sqlite3_column_double(stmt, col), 'g', 15);
    const QString s = ColumnText(stmt, col);
    return s.isEmpty() ? QVariant() : QVariant(s);
  }
  case FieldType::Short:
  case FieldType::Long:
  case FieldType::AutoInc:
    if (cls == SQLITE_INTEGER) return qint64(sqlite3_column_int64(stmt, col));
    if (cls == SQLITE_FLOAT) return qint64(std::llround(sqlite3_column_double(stmt, col)));
    {
      const QVariant v = ToField(field, ColumnText(stmt, col), false);
      // Text that does not parse as an integer reads as null instead of the text itself.
      return v.metaType().id() == QMetaType::LongLong ? v : QVariant();
    }
  case FieldType::Money:
  case FieldType::Number: {
    double d = 0;
    if (cls == SQLITE_INTEGER || cls == SQLITE_FLOAT) d = sqlite3_column_double(stmt, col);
    else {
      bool ok = false;
      d = ColumnText(stmt, col).trimmed().toDouble(&ok);
      if (!ok) return {};
    }
    return field.type == FieldType::Money ? RoundMoney(d) : d;
  }
  case FieldType::Logical:
    if (cls == SQLITE_INTEGER || cls == SQLITE_FLOAT) return sqlite3_column_double(stmt, col) != 0;
    return ToField(field, ColumnText(stmt, col), false);
  case FieldType::Timestamp:
    if (cls == SQLITE_INTEGER || cls == SQLITE_FLOAT)
      return QDateTime::fromSecsSinceEpoch(sqlite3_column_int64(stmt, col));
    return ToField(field, ColumnText(stmt, col), false);
  }
  return {};
}

void Bind(sqlite3_stmt *stmt, int index, const QVariant &value) {
  if (!value.isValid() || value.isNull()) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  switch (value.metaType().id()) {
  // Bools bind as 0/1 integers, the Logical storage form.
  case QMetaType::Bool:
    sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
    break;
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::UShort:
    sqlite3_bind_int64(stmt, index, value.toLongLong());
    break;
  case QMetaType::Double:
  case QMetaType::Float:
    sqlite3_bind_double(stmt, index, value.toDouble());
    break;
  case QMetaType::QDateTime: {
    // The same fixed-width text as stored timestamps, so text comparisons in filters order them
    // correctly.
    const QByteArray text = FormatTimestamp(value.toDateTime()).toUtf8();
    sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    break;
  }
  default: {
    const QByteArray text = value.toString().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is freed when this block ends.
    sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
  }
  }
}

} // namespace kelvo::tablevalues
