#pragma once
// Variable-length records with delimited fields: a text file whose first line names the fields (or whose
// fields are called "Field1", "Field2" ... without one), fields separated by the delimiter, a field that
// holds the delimiter, a quote or a line break enclosed in quotes, a quote inside written twice. Blank lines
// are passed over. A record with more non-empty fields than the header is malformed; missing fields at the
// end of a record are empty.
#include "TImportSource.h"
#include "TTextFileReader.h"

#include <optional>

class TDelimitedTextSource : public TImportSource {
public:
  TDelimitedTextSource(const QString &path, QChar delimiter, QChar quote, const QString &encoding, bool headerRow);

  QStringList FieldNames() const override { return names_; }
  bool Next(TSourceRecord &record) override;
  double Progress() const override { return reader_.Progress(); }
  QString Description() const override { return path_; }
  qint64 InvalidCharacters() const override { return reader_.InvalidSequences(); }

private:
  // Reads one line's worth of fields (a quoted field may span lines); false at the end of the file.
  bool ReadFields(QStringList &fields, QString &error);

  QString path_;
  TTextFileReader reader_;
  QChar delimiter_, quote_;
  QStringList names_;
  std::optional<QStringList> pending_; // the first record when there is no header row
};
