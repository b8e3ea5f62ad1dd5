#pragma once
// One import setting: where the records come from and how they are read, how source fields map onto the
// fields of the target table, append or update, and what happens to rows with errors. A setting can be
// saved under a name (TImportSettingsStore) and is written as JSON.
#include <QChar>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

enum class TImportSourceKind {
  DelimitedText,  // variable-length records, delimited fields, a header row with the field names
  FixedWidthText, // fixed-length records, aligned fields
  SQLite,         // a table of an SQLite database file (another catalogue's table files among them)
  ODBC,           // a table of an ODBC data source (Access files through the MDB Tools driver)
  DBase,          // a dBase III / IV / 5 or FoxPro ".dbf" file (with its ".dbt" / ".fpt" memo file)
};

enum class TImportMode {
  Append,       // every record becomes a new row
  Update,       // records matching a row on the key field update it; others are passed over
  AppendUpdate, // matching records update, the others are appended
};

// What happens to a record that cannot be converted or stored.
enum class TImportErrorPolicy {
  Ask,  // ask the merchant whether to pass over it (without a window: stop)
  Skip, // pass over it, trace it and go on
  Stop, // end the import at that record
};

// A column of a fixed-width text file: its name, first character (from 1) and width in characters.
struct TFixedColumn {
  QString name;
  int start = 1;
  int width = 1;
  bool operator==(const TFixedColumn &) const = default;
};

struct TImportSettings {
  TImportSourceKind sourceKind = TImportSourceKind::DelimitedText;
  // The file, or the ODBC connection string (a password is never kept in it, see OdbcPassword).
  QString source;
  // The table of a database source; empty: the only table, or the one named like the target.
  QString table;

  // Text files.
  QChar delimiter = QLatin1Char(',');
  QChar quote = QLatin1Char('"'); // a null character: fields are not quoted
  QString encoding;               // empty: UTF-8 for text, the file's own code page for ".dbf"
  bool headerRow = true;          // the first line holds the field names
  QList<TFixedColumn> columns;    // fixed-width files; empty: taken from the header line

  // Numbers in texts.
  QChar decimalSeparator = QLatin1Char('.');
  QChar thousandsSeparator; // a null character: none

  // Target field -> source field; a target field not in the map is ignored.
  QMap<QString, QString> mapping;
  TImportMode mode = TImportMode::Append;
  QString keyField; // target field the rows are matched on (Update, AppendUpdate)

  TImportErrorPolicy errors = TImportErrorPolicy::Ask;
  // When a record ends the import: keep the rows stored before it (otherwise the whole import is undone).
  bool keepRowsBeforeError = false;
  // The error trace is also written to this file when set.
  QString traceFile;

  // The ODBC password for this run; never saved.
  QString odbcPassword;

  QJsonObject ToJson() const;
  static TImportSettings FromJson(const QJsonObject &json);
  bool operator==(const TImportSettings &) const = default;
};

// Names of the kinds and modes as saved and as the command line and the wizard show them.
QString SourceKindName(TImportSourceKind kind);
QString ModeName(TImportMode mode);
