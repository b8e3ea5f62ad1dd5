#pragma once
// A source of records for the import: a text file, a database table or a ".dbf" file, read one record at a
// time from the start. Text sources give texts; database sources give their own typed values (numbers,
// dates, logical values), which the import converts to the target's field types.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

// The source cannot be read (missing file, wrong format, broken connection). The import ends with the message.
class TImportSourceError : public std::runtime_error {
public:
  explicit TImportSourceError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
  QString Message() const { return message_; }

private:
  QString message_;
};

struct TSourceRecord {
  QVariantList values; // one per field name; a null variant for an empty value
  QString error;       // set when this record is malformed (the source itself goes on)
};

class TImportSource {
public:
  virtual ~TImportSource() = default;
  // The field (column) names, in source order.
  virtual QStringList FieldNames() const = 0;
  // Reads the next record; false at the end. Raises TImportSourceError when the source cannot go on.
  virtual bool Next(TSourceRecord &record) = 0;
  // How far the reading has come, 0 to 1.
  virtual double Progress() const = 0;
  // A short description for the error trace ("products.csv", "odbc: table products").
  virtual QString Description() const = 0;
  // Byte sequences of a text source that the character set could not read so far (a sign of a wrong set).
  virtual qint64 InvalidCharacters() const { return 0; }
};
