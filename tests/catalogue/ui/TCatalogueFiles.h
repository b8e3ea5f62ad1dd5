#pragma once
// Reads a catalogue's table files straight from disk, as another program would.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kelvo::test {

// The rows of an SQL query on a database file (values as text; NULL as an empty text).
QList<QStringList> QueryFile(const QString &databaseFile, const QString &sql);
// One value (first column of the first row), or an empty text.
QString QueryValue(const QString &databaseFile, const QString &sql);

} // namespace kelvo::test
