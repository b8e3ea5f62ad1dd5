#pragma once
// The process-wide money format: every money text of TallyBrisk and of the generated pages is made with it.
// It starts as the system's (the Linux LC_MONETARY locale) and the open store's currency settings
// (TCurrencyInfo) replace its parts as they are set.
#include <QChar>
#include <QString>
#include <QtGlobal>

struct TMoneyFormat {
  QString CurrencyString = QStringLiteral("$"); // the currency symbol
  // Place of the symbol: 0 = before ("$1.00"), 1 = after ("1.00$"), 2 = before with a blank ("$ 1.00"),
  // 3 = after with a blank ("1.00 $").
  quint8 CurrencyFormat = 0;
  QChar ThousandSeparator = QLatin1Char(',');   // QChar() for none
  QChar DecimalSeparator = QLatin1Char('.');
  quint8 CurrencyDecimals = 2;

  bool operator==(const TMoneyFormat &) const = default;
};

namespace kelvo {

// The money format of the system's locale (`localeName` empty: the process's LC_MONETARY locale).
TMoneyFormat SystemMoneyFormat(const QString &localeName = QString());

// The process-wide money format and its setters (each setter changes one part).
TMoneyFormat CurrentMoneyFormat();
void SetMoneyFormat(const TMoneyFormat &format);
void SetCurrencyString(const QString &symbol);
void SetCurrencyFormat(quint8 placement);
void SetThousandSeparator(QChar separator);
void SetDecimalSeparator(QChar separator);
void SetCurrencyDecimals(quint8 decimals);

// A money text with the symbol: "$1,234.50". Negative amounts get a leading minus sign ("-$1.00").
QString FormatMoney(double value);
QString FormatMoney(double value, const TMoneyFormat &format);
// The amount alone with the format's separators and decimals: "1,234.50".
QString FormatMoneyAmount(double value);
QString FormatMoneyAmount(double value, const TMoneyFormat &format);

} // namespace kelvo
