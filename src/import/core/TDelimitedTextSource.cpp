/*
 * Splits a delimited text file into records of text fields, read character by character through
 * TTextFileReader. The constructor reads the first record once: with a header row it becomes the
 * field names; otherwise it only fixes the field count and is kept in pending_ so that Next
 * returns it first. Next takes every later record from ReadFields, pads it to the number of names,
 * and flags extra non-empty fields.
 */
#include "TDelimitedTextSource.h"

#include "TImport.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Field names: trimmed, never empty, never twice.
QStringList UniqueNames(const QStringList &raw) {
  QStringList names;
  QSet<QString> seen;
  for (int i = 0; i < raw.size(); ++i) {
    QString name = raw[i].trimmed();
    // An empty name takes its 1-based position, so an empty third column becomes "Field3".
    if (name.isEmpty()) name = QStringLiteral("Field%1").arg(i + 1);
    QString unique = name;
    // Duplicates are found ignoring case and numbered from 2. "Name", "name" and "NAME" become
    // "Name", "name (2)" and "NAME (3)".
    for (int n = 2; seen.contains(unique.toLower()); ++n) unique = name + QStringLiteral(" (%1)").arg(n);
    seen.insert(unique.toLower());
    names << unique;
  }
  return names;
}

} // namespace

TDelimitedTextSource::TDelimitedTextSource(const QString &path, QChar delimiter, QChar quote, const QString &encoding,
                                           bool headerRow)
    : path_(path), reader_(path, encoding), delimiter_(delimiter), quote_(quote) {
  QStringList first;
  QString error;
  if (!ReadFields(first, error)) return; // an empty file: no fields, no records
  if (headerRow) {
    names_ = UniqueNames(first);
  } else {
    QStringList raw;
    // Without a header only the first record's field count matters; later records with more
    // non-empty fields get the count error.
    for (int i = 0; i < first.size(); ++i) raw << QString();
    names_ = UniqueNames(raw);
    pending_ = first;
  }
}

bool TDelimitedTextSource::ReadFields(QStringList &fields, QString &error) {
  fields.clear();
  error.clear();
  QChar c;
  // Blank lines are passed over.
  for (;;) {
    // A failed Peek means end of file, which ends the source.
    if (!reader_.Peek(c)) return false;
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) break;
    reader_.TakeLineBreak();
  }
  QString field;
  for (;;) {
    field.clear();
    bool ended = false;     // the record ended after this field
    bool delimited = false; // a delimiter followed this field
    // A field is quoted only when the quote is its first character, and a null quote turns quoting
    // off.
    if (!quote_.isNull() && reader_.Peek(c) && c == quote_) {
      reader_.Take();
      bool closed = false;
      while (reader_.Get(c)) {
        if (c == quote_) {
          QChar next;
          // Two quotes inside a quoted field give one, so "a""b" reads as a"b.
          if (reader_.Peek(next) && next == quote_) {
            reader_.Take();
            field += c;
            continue;
          }
          closed = true;
          break;
        }
        field += c;
      }
      // The text read so far is kept, and the record carries the error.
      if (!closed)
        error = TImport::tr("A quoted field is not closed before the end of the file.");
      // Text after the closing quote up to the delimiter belongs to the field.
    }
    // Line breaks inside quotes were already taken above, so a break here ends the record.
    while (reader_.Peek(c)) {
      if (c == delimiter_) {
        reader_.Take();
        delimited = true;
        break;
      }
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        reader_.TakeLineBreak();
        ended = true;
        break;
      }
      reader_.Take();
      field += c;
    }
    fields << field;
    if (ended) return true;
    // At end of file the record ends even without a line break; "a,b," there gives three fields.
    if (reader_.AtEnd()) {
      // A delimiter right before the end of the file leaves one more empty field.
      if (delimited) fields << QString();
      return true;
    }
  }
}

bool TDelimitedTextSource::Next(TSourceRecord &record) {
  QStringList fields;
  QString error;
  if (pending_) {
    fields = *pending_;
    pending_.reset();
  } else if (!ReadFields(fields, error)) {
    return false;
  }
  record.error = error;
  record.values.clear();
  record.values.reserve(names_.size());
  for (int i = 0; i < names_.size(); ++i) {
    // Missing trailing fields and empty fields become null values.
    const QString &v = i < fields.size() ? fields[i] : QString();
    record.values << (v.isEmpty() ? QVariant() : QVariant(v));
  }
  // Extra fields that are all blank are accepted, as with trailing delimiters. An unclosed-quote
  // error is kept instead of the count error.
  if (error.isEmpty() && fields.size() > names_.size()) {
    for (int i = int(names_.size()); i < fields.size(); ++i)
      if (!fields[i].trimmed().isEmpty()) {
        record.error = TImport::tr("The record has %1 fields; the header names %2.")
                           .arg(fields.size())
                           .arg(names_.size());
        break;
      }
  }
  return true;
}
