#pragma once
// ODBC connection strings ("DRIVER={SQLite3};Database=/path/shop.db", "DSN=Shop;UID=me"): their attributes
// and the password among them, which is given for one run and never saved, logged or shown.
#include <QList>
#include <QPair>
#include <QString>

class TOdbcConnection {
public:
  // The attributes in order (key, value); braces around a value are kept.
  static QList<QPair<QString, QString>> Attributes(const QString &connection);
  // The connection string without its password attribute ("PWD" or "PASSWORD", any letter case).
  static QString WithoutPassword(const QString &connection);
  // The password attribute's value (empty when there is none or it is empty).
  static QString Password(const QString &connection);
  // Whether the string has a password attribute (even an empty one).
  static bool HasPasswordAttribute(const QString &connection);
  // The connection string with `password` as its password (braced when it needs it); unchanged when empty.
  static QString WithPassword(const QString &connection, const QString &password);

private:
  static bool IsPasswordKey(const QString &key);
  static QString Join(const QList<QPair<QString, QString>> &attributes);
};
