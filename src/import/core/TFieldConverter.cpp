/*
 * Turns a value read from a source into a value for a target field type, one value at a time.
 * Convert picks a branch by the field's type. The numeric branches use ToNumber, which passes
 * typed numbers through and parses text with the separators the converter was built with. Each
 * refusal sets error to a message holding the value and the field name, returns false and leaves
 * out null.
 */
#include "TFieldConverter.h"

#include "TImport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

using kelvo::FieldType;

bool TFieldConverter::ToNumber(const QVariant &value, double &number) const {
  // Typed numbers bypass the separators entirely. Infinities and NaN are refused.
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::Float:
    number = value.toDouble();
    return std::isfinite(number);
  case QMetaType::Bool:
    number = value.toBool() ? 1 : 0;
    return true;
  default:
    break;
  }
  QString text = value.toString().trimmed();
  // The thousands separator is removed anywhere in the text. With '.' for thousands and ',' for
  // decimals, "1.234,5" becomes "1234,5" and then "1234.5".
  if (!thousands_.isNull()) text.remove(thousands_);
  if (decimal_ != QLatin1Char('.')) {
    // With a decimal comma a point is no decimal point.
    if (text.contains(QLatin1Char('.'))) return false;
    text.replace(decimal_, QLatin1Char('.'));
  }
  // The thousands separator is gone by now: any other group separator makes the text no number ("5,5" is
  // never read as 55).
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  number = c.toDouble(text, &ok);
  return ok && std::isfinite(number);
}

bool TFieldConverter::Convert(const QVariant &value, const kelvo::FieldDef &field, QVariant &out,
                              QString &error) const {
  out = QVariant();
  // Blank text is empty for every type except Alpha and Memo, which keep spaces-only text as it
  // is.
  if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty() &&
                         field.type != FieldType::Alpha && field.type != FieldType::Memo)) {
    return true;
  }
  // refuse puts the value's text in %1 and the field name in %2. The texts are only marked by
  // QT_TRANSLATE_NOOP and are translated here.
  const auto refuse = [&](const char *text) {
    error = TImport::tr(text).arg(value.toString(), field.name);
    return false;
  };
  switch (field.type) {
  case FieldType::Alpha:
  case FieldType::Memo:
    // Dates, timestamps and booleans get fixed text forms rather than locale-dependent ones.
    if (value.typeId() == QMetaType::QDate) out = value.toDate().toString(Qt::ISODate);
    else if (value.typeId() == QMetaType::QDateTime) out = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else if (value.typeId() == QMetaType::Bool) out = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else out = value.toString();
    if (out.toString().isEmpty()) out = QVariant();
    return true;
  case FieldType::Short:
  case FieldType::Long:
  case FieldType::AutoInc: {
    double n = 0;
    if (!ToNumber(value, n)) return refuse(QT_TRANSLATE_NOOP("TImport", "\"%1\" is not a number (field %2)."));
    // Fractions are refused rather than rounded, so "3.5" fails for Short.
    if (n != std::floor(n)) return refuse(QT_TRANSLATE_NOOP("TImport", "\"%1\" is not a whole number (field %2)."));
    // Short takes the 16-bit range, and Long and AutoInc the 32-bit range. For example, 40000 is
    // refused for Short but stored for Long.
    const double lo = field.type == FieldType::Short ? -32768.0 : -2147483648.0;
    const double hi = field.type == FieldType::Short ? 32767.0 : 2147483647.0;
    if (n < lo || n > hi) return refuse(QT_TRANSLATE_NOOP("TImport", "%1 is out of range for the field %2."));
    out = qint64(n);
    return true;
  }
  case FieldType::Money:
  case FieldType::Number: {
    double n = 0;
    if (!ToNumber(value, n)) return refuse(QT_TRANSLATE_NOOP("TImport", "\"%1\" is not a number (field %2)."));
    out = n;
    return true;
  }
  case FieldType::Logical: {
    if (value.typeId() == QMetaType::Bool) {
      out = value.toBool();
      return true;
    }
    const QString t = value.toString().trimmed().toLower();
    // Matching is on trimmed lower-case text, so " YES " is true; "-1" also counts as true.
    static const QStringList yes = {"true", "t", "yes", "y", "1", "-1", "on"};
    static const QStringList no = {"false", "f", "no", "n", "0", "off"};
    if (yes.contains(t)) out = true;
    else if (no.contains(t)) out = false;
    else return refuse(QT_TRANSLATE_NOOP("TImport", "\"%1\" is not a logical value (field %2)."));
    return true;
  }
  case FieldType::Timestamp: {
    QDateTime dt;
    if (value.typeId() == QMetaType::QDateTime) dt = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate) dt = value.toDate().startOfDay();
    else {
      const QString t = value.toString().trimmed();
      // Text is tried as an ISO date-time, then as "yyyy-MM-dd HH:mm:ss", then as an ISO date at
      // the start of the day.
      dt = QDateTime::fromString(t, Qt::ISODate);
      if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid()) dt = d.startOfDay();
      }
    }
    if (!dt.isValid()) return refuse(QT_TRANSLATE_NOOP("TImport", "\"%1\" is not a date and time (field %2)."));
    out = dt;
    return true;
  }
  // Calculated fields take no value: out stays null and the call succeeds.
  case FieldType::Calculated:
    return true;
  }
  return true;
}
