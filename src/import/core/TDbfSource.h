#pragma once
// A dBase III, IV or 5, FoxPro 2.x or Visual FoxPro table (".dbf"), with its memo file (".dbt" for dBase,
// ".fpt" for FoxPro) when it has memo fields. Deleted records are passed over. Texts are read in the code
// page the file's language-driver mark names, unless a character set is chosen; a file without a mark reads
// as code page 1252.
//
// Field types read: C character, N / F numeric, L logical, D date, M memo, I integer, Y currency, B double
// (Visual FoxPro), T date-time; others (general, picture, the null-flags field) give empty values.
#include "TImportSource.h"

#include <QFile>
#include <QList>
#include <memory>

class TTextDecoder;

class TDbfSource : public TImportSource {
public:
  // `encoding` empty: the file's own code page. Raises TImportSourceError for a file that is not a table.
  TDbfSource(const QString &path, const QString &encoding);
  ~TDbfSource() override;

  QStringList FieldNames() const override;
  bool Next(TSourceRecord &record) override;
  double Progress() const override { return count_ > 0 ? double(next_) / double(count_) : 1.0; }
  QString Description() const override { return path_; }
  qint64 RecordCount() const { return count_; }
  // The character set the texts are read in.
  QString Encoding() const { return encoding_; }

  // The Windows code page a language-driver mark names (0: none known).
  static int CodePageOfMark(quint8 mark);

private:
  struct Field {
    QString name;
    char type;
    int offset; // in the record, after the deletion flag
    int length;
    int decimals;
  };
  QVariant ReadValue(const Field &f, const QByteArray &rec) const;
  QString ReadMemo(quint32 block) const;
  QString Text(QByteArray bytes) const;

  QString path_;
  QFile file_;
  mutable QFile memo_;
  bool foxMemo_ = false;   // ".fpt" blocks (type, length) rather than dBase ones
  bool dbase4Memo_ = false;
  bool visualFox_ = false;
  quint32 memoBlockSize_ = 512;
  QList<Field> fields_;
  qint64 count_ = 0;
  qint64 next_ = 0;
  int headerLength_ = 0;
  int recordLength_ = 0;
  QString encoding_;
  std::unique_ptr<TTextDecoder> decoder_;
};
