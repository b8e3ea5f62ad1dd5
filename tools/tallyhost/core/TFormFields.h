#pragma once
// The fields of an HTML form post (application/x-www-form-urlencoded), as the hosting server's scripts read
// them: names compared without regard to letter case (as the server's script host does), a name may occur
// more than once, and the order of the post is kept.
#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvo::hosting {

class TFormFields {
public:
  // Parses an encoded form. Bytes are decoded as UTF-8 when they are valid UTF-8, otherwise in the code page
  // `codePage` (the "CodePage" header of the programs' posts; 0 when the post names none, which means the
  // character set of the build's market, BIG5). Returns nothing when a "%" is not followed by two
  // hexadecimal digits.
  // The fields are kept as pieces of `encoded` (shared, never copied) and a value is decoded when it is asked
  // for: a cart post has some fifty fields, of which a request reads each once at most.
  static std::optional<TFormFields> Parse(const QByteArray &encoded, int codePage = 0);

  bool Has(QAnyStringView name) const;
  // The first value of `name`; empty when there is none.
  QString Value(QAnyStringView name) const;
  // The same, decoded into `buffer` (which the caller keeps, so that a plain value needs no allocation once
  // it is large enough); the view is valid until `buffer` changes.
  QStringView Value(QAnyStringView name, QString &buffer) const;
  QStringList Values(QAnyStringView name) const;
  // Every field in the order of the post.
  QList<QPair<QString, QString>> Pairs() const;
  void Add(const QString &name, const QString &value);

private:
  struct TField {
    QByteArrayView name;  // a plain name (ASCII without escapes) as it was posted, or
    qsizetype ownName = -1; // its decoded text in `own_`
    QByteArrayView value; // the encoded value, or
    qsizetype ownValue = -1;
    size_t hash = 0;
  };
  qsizetype find(QAnyStringView name, size_t hash) const;
  bool sameName(const TField &field, QAnyStringView name) const;
  QString nameOf(const TField &field) const;
  void decodeValue(const TField &field, QString &out) const;
  void append(TField field);
  void rehash(size_t size);

  QByteArray encoded_; // the post the pieces point into
  int codePage_ = 0;
  QStringList own_;    // names and values that are not pieces of the post
  QList<TField> fields_;
  // Open addressing over the fields' names without regard to letter case: the index of the first field of
  // each name, -1 for an empty slot. The number of slots is a power of two, at least twice the fields.
  QList<qsizetype> slots_;
};
// Decodes bytes received from a browser or a program: UTF-8 when valid, otherwise the given code page.
QString DecodeReceivedText(const QByteArray &bytes, int codePage);

// Numbers as the programs and the cart pages write them: decimal, with "." or "," as the decimal separator,
// no thousands separators. Blank text is not a number.
std::optional<double> ParseDecimal(QStringView text);
inline std::optional<double> ParseDecimal(const QString &text) { return ParseDecimal(QStringView(text)); }
// Whole numbers in decimal (an optional sign, then digits only).
std::optional<qint64> ParseWhole(QStringView text);
inline std::optional<qint64> ParseWhole(const QString &text) { return ParseWhole(QStringView(text)); }
// "1"/"0" and "True"/"False" (any letter case).
std::optional<bool> ParseFlag(const QString &text);
// True when `text` is one or more decimal digits and no more than 18 of them.
bool IsDigitsOnly(const QString &text);

// Money and rates in the form the hosting server writes them: two decimals and "." ("12.50").
QString FormatMoney(double value);
double RoundMoney(double value);

} // namespace kelvo::hosting
