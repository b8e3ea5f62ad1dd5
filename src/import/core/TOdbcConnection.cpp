/*
 * Splits ODBC connection strings into key/value attributes and rebuilds them, so the password
 * attribute can be removed, read or replaced without changing the others. Every password function
 * parses through Attributes, and the ones that rebuild a string use Join, which writes trimmed
 * keys and values separated by ';'.
 */
#include "TOdbcConnection.h"

QList<QPair<QString, QString>> TOdbcConnection::Attributes(const QString &connection) {
  QList<QPair<QString, QString>> out;
  int i = 0;
  const int n = int(connection.size());
  while (i < n) {
    const int eq = int(connection.indexOf(QLatin1Char('='), i));
    const int semi = int(connection.indexOf(QLatin1Char(';'), i));
    // When there is no '=' before the next ';' (or no '=' at all), the text up to ';' is a key
    // with an empty value. For example, "Trusted;DSN=x" gives ("Trusted", "") and then ("DSN",
    // "x").
    if (eq < 0 || (semi >= 0 && semi < eq)) {
      // An attribute without a value.
      const int end = semi < 0 ? n : semi;
      const QString key = connection.mid(i, end - i).trimmed();
      if (!key.isEmpty()) out << qMakePair(key, QString());
      i = end + 1;
      continue;
    }
    const QString key = connection.mid(i, eq - i).trimmed();
    int j = eq + 1;
    while (j < n && connection.at(j) == QLatin1Char(' ')) ++j;
    QString value;
    if (j < n && connection.at(j) == QLatin1Char('{')) {
      // A braced value may hold ';' and '='; "}}" stands for one '}'.
      int k = j + 1;
      while (k < n) {
        if (connection.at(k) == QLatin1Char('}')) {
          if (k + 1 < n && connection.at(k + 1) == QLatin1Char('}')) {
            k += 2;
            continue;
          }
          break;
        }
        ++k;
      }
      // The value keeps both braces: for "PWD={a;b}", k stops at the closing '}' and the slice is
      // "{a;b}". An unclosed brace makes k equal n, which is capped at n-1, so the rest of the
      // string becomes the value. Any text after the closing brace up to the next ';' is dropped.
      value = connection.mid(j, qMin(k, n - 1) - j + 1);
      const int next = int(connection.indexOf(QLatin1Char(';'), k));
      i = next < 0 ? n : next + 1;
    } else {
      const int end = semi < 0 ? n : semi;
      value = connection.mid(j, end - j).trimmed();
      i = end + 1;
    }
    if (!key.isEmpty()) out << qMakePair(key, value);
  }
  return out;
}

bool TOdbcConnection::IsPasswordKey(const QString &key) {
  return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
         key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
}

QString TOdbcConnection::Join(const QList<QPair<QString, QString>> &attributes) {
  QStringList parts;
  for (const auto &[k, v] : attributes) parts << k + QLatin1Char('=') + v;
  return parts.join(QLatin1Char(';'));
}

QString TOdbcConnection::WithoutPassword(const QString &connection) {
  QList<QPair<QString, QString>> kept;
  bool had = false;
  for (const auto &a : Attributes(connection)) {
    if (IsPasswordKey(a.first)) had = true;
    else kept << a;
  }
  // A string without a password comes back exactly as given. It is rebuilt through Join only when
  // a password attribute was removed, so only then do spacing and layout change.
  return had ? Join(kept) : connection;
}

QString TOdbcConnection::Password(const QString &connection) {
  for (const auto &[k, v] : Attributes(connection))
    if (IsPasswordKey(k)) {
      // Unwraps a braced value and turns each "}}" back into "}", so "{a}}b}" gives "a}b".
      if (v.startsWith(QLatin1Char('{')) && v.endsWith(QLatin1Char('}')) && v.size() >= 2)
        return v.mid(1, v.size() - 2).replace(QLatin1String("}}"), QLatin1String("}"));
      return v;
    }
  return {};
}

bool TOdbcConnection::HasPasswordAttribute(const QString &connection) {
  for (const auto &a : Attributes(connection))
    if (IsPasswordKey(a.first)) return true;
  return false;
}

QString TOdbcConnection::WithPassword(const QString &connection, const QString &password) {
  if (password.isEmpty()) return connection;
  QList<QPair<QString, QString>> attributes = Attributes(WithoutPassword(connection));
  QString value = password;
  // Braces are needed when the password holds ';', a brace, or outer spaces that parsing would
  // trim. For "p;w}" the attribute becomes "PWD={p;w}}}". Any earlier password attribute was
  // removed above, so the result carries only this one, at the end.
  if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('}')) || value.contains(QLatin1Char('{')) ||
      value != value.trimmed())
    value = QLatin1Char('{') + QString(value).replace(QLatin1String("}"), QLatin1String("}}")) + QLatin1Char('}');
  attributes << qMakePair(QStringLiteral("PWD"), value);
  return Join(attributes);
}
