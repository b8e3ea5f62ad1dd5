/*
 * Reads a text file line by line and cuts each line into fields at fixed screen columns. The
 * constructor settles the columns: given ones are kept; otherwise the first non-blank line is
 * parsed by ColumnsFromHeader. Without a header row, columns must be given. Next cuts each
 * non-blank line with Cut, which walks the line measuring each character with DisplayWidth.
 */
#include "TFixedWidthSource.h"

#include <QCoreApplication>
#include <QStringView>

TFixedWidthSource::TFixedWidthSource(const QString &path, const QList<TFixedColumn> &columns, const QString &encoding,
                                     bool headerRow)
    : path_(path), reader_(path, encoding), columns_(columns) {
  if (!headerRow) {
    if (columns_.isEmpty())
      throw TImportSourceError(QCoreApplication::translate(
          "TImport", "Give the columns of the fixed-width file, or let its first line name them."));
    return;
  }
  // With a header row the first non-blank line is consumed even when columns are given, so it
  // never comes out as a record.
  QString header;
  while (reader_.ReadLine(header))
    if (!header.trimmed().isEmpty()) break;
  if (columns_.isEmpty()) columns_ = ColumnsFromHeader(header);
}

QStringList TFixedWidthSource::FieldNames() const {
  QStringList names;
  for (const TFixedColumn &c : columns_) names << c.name;
  return names;
}

int TFixedWidthSource::DisplayWidth(char32_t c) {
  // The wide and full-width ranges of East Asian scripts.
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD))
    return 2;
  return 1;
}

QString TFixedWidthSource::Cut(const QString &line, int start, int width) {
  QString out;
  int column = 1;
  const int end = start + width; // first column after the field
  // A character is kept only when it lies wholly inside the field. For "AB漢C" with start 3 and
  // width 2, 漢 covers columns 3–4 and is kept; C at column 5 stops the loop.
  for (qsizetype i = 0; i < line.size() && column < end;) {
    char32_t c = line.at(i).unicode();
    qsizetype units = 1;
    // A surrogate pair is joined into one code point, so characters outside the Basic Multilingual
    // Plane are measured and copied whole.
    if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(line.at(i), line.at(i + 1));
      units = 2;
    }
    const int w = DisplayWidth(c);
    if (column >= start && column + w <= end) out += QStringView(line).mid(i, units);
    column += w;
    i += units;
  }
  return out.trimmed();
}

QList<TFixedColumn> TFixedWidthSource::ColumnsFromHeader(const QString &header) {
  QList<TFixedColumn> columns;
  int column = 1;
  bool inName = false;
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QChar ch = header.at(i);
    const bool space = ch.isSpace();
    // Each run of non-space characters starts a column, and the previous column reaches up to it,
    // spaces included. "ID  NAME" gives ID at column 1, width 4, and NAME at column 5.
    if (!space && !inName) {
      if (!columns.isEmpty()) columns.last().width = column - columns.last().start;
      columns << TFixedColumn{QString(), column, 1};
    }
    if (!space) columns.last().name += ch;
    inName = !space;
    // Only the first unit of a surrogate pair adds width.
    if (!ch.isLowSurrogate()) column += DisplayWidth(ch.unicode());
  }
  // The last column runs to the end of the line, however long it is.
  if (!columns.isEmpty()) columns.last().width = 1 << 20;
  return columns;
}

bool TFixedWidthSource::Next(TSourceRecord &record) {
  QString line;
  do {
    if (!reader_.ReadLine(line)) return false;
  } while (line.trimmed().isEmpty());
  record.error.clear();
  record.values.clear();
  for (const TFixedColumn &c : columns_) {
    const QString v = Cut(line, c.start, c.width);
    record.values << (v.isEmpty() ? QVariant() : QVariant(v));
  }
  return true;
}
