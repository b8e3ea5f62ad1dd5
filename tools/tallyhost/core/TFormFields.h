#pragma once
// The fields of an HTML form post (application/x-www-form-urlencoded), as the hosting server's scripts read
// them: names compared without regard to letter case (as the server's script host does), a name may occur
// more than once, and the order of the post is kept.
#include <QByteArray>
#include <QHash>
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
  static std::optional<TFormFields> Parse(const QByteArray &encoded, int codePage = 0);

  bool Has(const QString &name) const;
  // The first value of `name`; empty when there is none.
  QString Value(const QString &name) const;
  QStringList Values(const QString &name) const;
  const QList<QPair<QString, QString>> &Pairs() const { return pairs_; }
  void Add(const QString &name, const QString &value);

private:
  QList<QPair<QString, QString>> pairs_;
  // A name compared and hashed without regard to letter case, without making a folded copy.
  struct TName {
    QString text;
    bool operator==(const TName &other) const { return text.compare(other.text, Qt::CaseInsensitive) == 0; }
  };
  friend size_t qHash(const TName &name, size_t seed) noexcept;
  // The first pair of each name.
  QHash<TName, qsizetype> first_;
};

// Decodes bytes received from a browser or a program: UTF-8 when valid, otherwise the given code page.
QString DecodeReceivedText(const QByteArray &bytes, int codePage);

// Numbers as the programs and the cart pages write them: decimal, with "." or "," as the decimal separator,
// no thousands separators. Blank text is not a number.
std::optional<double> ParseDecimal(const QString &text);
// Whole numbers in decimal (an optional sign, then digits only).
std::optional<qint64> ParseWhole(const QString &text);
// "1"/"0" and "True"/"False" (any letter case).
std::optional<bool> ParseFlag(const QString &text);
// True when `text` is one or more decimal digits and no more than 18 of them.
bool IsDigitsOnly(const QString &text);

// Money and rates in the form the hosting server writes them: two decimals and "." ("12.50").
QString FormatMoney(double value);
double RoundMoney(double value);

} // namespace kelvo::hosting
