#pragma once
// Fixed-length records with aligned fields: one record per line, each field at fixed columns. Columns are
// counted as a text shows them on screen: a wide East Asian character takes two, as it did in the
// double-byte files such lists come from. The columns are given (name, first column, width) or, when none
// are given, taken from the header line: every name starts a column that runs to the start of the next.
// Values are trimmed; blank lines are passed over.
#include "TImportSettings.h"
#include "TImportSource.h"
#include "TTextFileReader.h"

class TFixedWidthSource : public TImportSource {
public:
  TFixedWidthSource(const QString &path, const QList<TFixedColumn> &columns, const QString &encoding, bool headerRow);

  QStringList FieldNames() const override;
  bool Next(TSourceRecord &record) override;
  double Progress() const override { return reader_.Progress(); }
  QString Description() const override { return path_; }
  QList<TFixedColumn> Columns() const { return columns_; }
  qint64 InvalidCharacters() const override { return reader_.InvalidSequences(); }

  // The columns a header line describes.
  static QList<TFixedColumn> ColumnsFromHeader(const QString &header);
  // The part of `line` from screen column `start` (from 1), `width` columns wide.
  static QString Cut(const QString &line, int start, int width);
  // Screen columns a character takes (1, or 2 for a wide East Asian character).
  static int DisplayWidth(char32_t c);

private:
  QString path_;
  TTextFileReader reader_;
  QList<TFixedColumn> columns_;
};
