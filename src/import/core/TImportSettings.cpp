/*
 * Saves import settings as JSON and reads them back. Enumerations are written as names from
 * kKinds, kModes and kPolicies. Because the enum value is used as the array index and a name's
 * index is cast back to the enum, the array order must match the enumerators. Characters are
 * written as one-character strings, and a null character as an empty string.
 */
#include "TImportSettings.h"

#include "TOdbcConnection.h"

#include <QJsonArray>

namespace {

const char *const kKinds[] = {"delimited", "fixed", "sqlite", "odbc", "dbase"};
const char *const kModes[] = {"append", "update", "append-update"};
const char *const kPolicies[] = {"ask", "skip", "stop"};

// Unknown or missing names give the fallback.
template <typename E, size_t N> E FromName(const QString &name, const char *const (&names)[N], E fallback) {
  for (size_t i = 0; i < N; ++i)
    if (name == QLatin1String(names[i])) return E(i);
  return fallback;
}

QString CharText(QChar c) { return c.isNull() ? QString() : QString(c); }
// A missing or non-string value keeps the fallback, but an empty string gives a null character, so
// a saved empty quote stays empty when read back.
QChar TextChar(const QJsonValue &v, QChar fallback) {
  if (!v.isString()) return fallback;
  const QString s = v.toString();
  return s.isEmpty() ? QChar() : s.at(0);
}

} // namespace

QString SourceKindName(TImportSourceKind kind) { return QLatin1String(kKinds[int(kind)]); }
QString ModeName(TImportMode mode) { return QLatin1String(kModes[int(mode)]); }

QJsonObject TImportSettings::ToJson() const {
  QJsonObject o;
  o["sourceKind"] = SourceKindName(sourceKind);
  // A password typed into the connection string is never written.
  o["source"] = sourceKind == TImportSourceKind::ODBC ? TOdbcConnection::WithoutPassword(source) : source;
  o["table"] = table;
  o["delimiter"] = CharText(delimiter);
  o["quote"] = CharText(quote);
  o["encoding"] = encoding;
  o["headerRow"] = headerRow;
  QJsonArray cols;
  for (const TFixedColumn &c : columns) cols.append(QJsonObject{{"name", c.name}, {"start", c.start}, {"width", c.width}});
  o["columns"] = cols;
  o["decimalSeparator"] = CharText(decimalSeparator);
  o["thousandsSeparator"] = CharText(thousandsSeparator);
  QJsonObject map;
  for (auto it = mapping.begin(); it != mapping.end(); ++it) map[it.key()] = it.value();
  o["mapping"] = map;
  o["mode"] = ModeName(mode);
  o["keyField"] = keyField;
  o["errors"] = QLatin1String(kPolicies[int(errors)]);
  o["keepRowsBeforeError"] = keepRowsBeforeError;
  o["traceFile"] = traceFile;
  return o;
}

TImportSettings TImportSettings::FromJson(const QJsonObject &o) {
  TImportSettings s;
  s.sourceKind = FromName(o["sourceKind"].toString(), kKinds, TImportSourceKind::DelimitedText);
  s.source = o["source"].toString();
  s.table = o["table"].toString();
  s.delimiter = TextChar(o["delimiter"], s.delimiter);
  s.quote = TextChar(o["quote"], s.quote);
  s.encoding = o["encoding"].toString();
  // headerRow is true when absent.
  s.headerRow = o["headerRow"].toBool(true);
  for (const QJsonValue &v : o["columns"].toArray()) {
    const QJsonObject c = v.toObject();
    // Missing start or width values become 1, and smaller ones are raised to 1.
    s.columns << TFixedColumn{c["name"].toString(), qMax(1, c["start"].toInt(1)), qMax(1, c["width"].toInt(1))};
  }
  s.decimalSeparator = TextChar(o["decimalSeparator"], s.decimalSeparator);
  // The decimal separator is never null; an empty one becomes '.'.
  if (s.decimalSeparator.isNull()) s.decimalSeparator = QLatin1Char('.');
  s.thousandsSeparator = TextChar(o["thousandsSeparator"], QChar());
  const QJsonObject map = o["mapping"].toObject();
  for (auto it = map.begin(); it != map.end(); ++it)
    if (!it.value().toString().isEmpty()) s.mapping.insert(it.key(), it.value().toString());
  s.mode = FromName(o["mode"].toString(), kModes, TImportMode::Append);
  s.keyField = o["keyField"].toString();
  s.errors = FromName(o["errors"].toString(), kPolicies, TImportErrorPolicy::Ask);
  s.keepRowsBeforeError = o["keepRowsBeforeError"].toBool(false);
  s.traceFile = o["traceFile"].toString();
  return s;
}
