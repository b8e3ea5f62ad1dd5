/*
 * Keeps one process-wide money format behind a mutex and formats amounts with it. The format is
 * filled lazily from the system's LC_MONETARY locale on the first read or write, so a setter
 * called first still changes a system-based format rather than the bare defaults. Each setter
 * replaces one part under the lock, and readers get a copy. Formatting builds the digits from the
 * absolute value, then adds grouping, the decimal part, the symbol and finally the sign.
 */
#include "MoneyFormat.h"

#include <QMutex>
#include <QRegularExpression>
#include <climits>
#include <cmath>
#include <langinfo.h>
#include <locale.h>

namespace kelvo {
namespace {

QString monetaryLocaleName() {
  for (const char *var : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty()) return v;
  }
  return QStringLiteral("C");
}

struct State {
  QMutex mutex;
  bool initialised = false;
  TMoneyFormat format;
};

State &state() {
  static State s;
  return s;
}

// Every read and write passes through here, so the lazy initialisation and the change happen under
// the same lock.
template <class F> void change(F f) {
  State &s = state();
  QMutexLocker lock(&s.mutex);
  if (!s.initialised) {
    s.format = SystemMoneyFormat();
    s.initialised = true;
  }
  f(s.format);
}

} // namespace

TMoneyFormat SystemMoneyFormat(const QString &localeName) {
  TMoneyFormat f; // an English (United States) system
  const QString name = localeName.isEmpty() ? monetaryLocaleName() : localeName;
  const QString base = name.section(QRegularExpression(QStringLiteral("[.@]")), 0, 0);
  if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) return f;
  locale_t loc = newlocale(LC_MONETARY_MASK, name.toLocal8Bit().constData(), locale_t(0));
  if (loc == locale_t(0)) return f;
  auto text = [&](nl_item item) { return QString::fromUtf8(nl_langinfo_l(item, loc)); };
  // Reads the first byte of a numeric item as signed. POSIX uses CHAR_MAX for an unspecified
  // value, which the range checks below reject so the default stays.
  auto number = [&](nl_item item) { return int(static_cast<signed char>(*nl_langinfo_l(item, loc))); };

  const QString symbol = text(CURRENCY_SYMBOL);
  if (!symbol.isEmpty()) f.CurrencyString = symbol;
  const QString decimal = text(MON_DECIMAL_POINT);
  if (!decimal.isEmpty()) f.DecimalSeparator = decimal[0];
  const QString thousands = text(MON_THOUSANDS_SEP);
  // Unlike the decimal point, an empty thousands separator is stored as QChar(), which means no
  // grouping.
  f.ThousandSeparator = thousands.isEmpty() ? QChar() : thousands[0];
  const int digits = number(FRAC_DIGITS);
  if (digits >= 0 && digits < CHAR_MAX) f.CurrencyDecimals = quint8(digits);
  const int precedes = number(P_CS_PRECEDES);
  const int space = number(P_SEP_BY_SPACE);
  if (precedes >= 0 && precedes < CHAR_MAX) {
    // P_SEP_BY_SPACE values 1 and 2 both count as a blank. For example, precedes 1 with space 1
    // gives placement 2 ("$ 1.00"), and precedes 0 with space 0 gives placement 1 ("1.00$").
    const bool blank = space == 1 || space == 2;
    f.CurrencyFormat = quint8(precedes ? (blank ? 2 : 0) : (blank ? 3 : 1));
  }
  freelocale(loc);
  return f;
}

TMoneyFormat CurrentMoneyFormat() {
  TMoneyFormat copy;
  change([&](TMoneyFormat &f) { copy = f; });
  return copy;
}

void SetMoneyFormat(const TMoneyFormat &format) {
  change([&](TMoneyFormat &f) { f = format; });
}
void SetCurrencyString(const QString &symbol) {
  change([&](TMoneyFormat &f) { f.CurrencyString = symbol; });
}
void SetCurrencyFormat(quint8 placement) {
  change([&](TMoneyFormat &f) { f.CurrencyFormat = placement; });
}
void SetThousandSeparator(QChar separator) {
  change([&](TMoneyFormat &f) { f.ThousandSeparator = separator; });
}
void SetDecimalSeparator(QChar separator) {
  change([&](TMoneyFormat &f) { f.DecimalSeparator = separator; });
}
void SetCurrencyDecimals(quint8 decimals) {
  change([&](TMoneyFormat &f) { f.CurrencyDecimals = decimals; });
}

QString FormatMoneyAmount(double value, const TMoneyFormat &format) {
  const int decimals = qMin<int>(format.CurrencyDecimals, 18);
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  QString intPart = digits.section('.', 0, 0);
  const QString fraction = decimals > 0 ? digits.section('.', 1, 1) : QString();
  if (!format.ThousandSeparator.isNull())
    for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, format.ThousandSeparator);
  QString out = intPart;
  if (decimals > 0) out += (format.DecimalSeparator.isNull() ? QChar('.') : format.DecimalSeparator) + fraction;
  // The sign is judged on the rounded digits, so -0.004 with two decimals gives "0.00" rather than
  // "-0.00".
  const bool negative = value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
  return negative ? QLatin1Char('-') + out : out;
}

QString FormatMoney(double value, const TMoneyFormat &format) {
  QString amount = FormatMoneyAmount(std::fabs(value), format);
  QString text;
  switch (format.CurrencyFormat) {
  case 1: text = amount + format.CurrencyString; break;
  case 2: text = format.CurrencyString + QLatin1Char(' ') + amount; break;
  case 3: text = amount + QLatin1Char(' ') + format.CurrencyString; break;
  default: text = format.CurrencyString + amount; break;
  }
  // The minus goes in front of the symbol whatever the placement, so -1 gives "-$1.00" or "-1.00
  // $". It is added only when the rounded amount is non-zero.
  const bool negative = FormatMoneyAmount(value, format).startsWith(QLatin1Char('-'));
  return negative ? QLatin1Char('-') + text : text;
}

QString FormatMoney(double value) { return FormatMoney(value, CurrentMoneyFormat()); }
QString FormatMoneyAmount(double value) { return FormatMoneyAmount(value, CurrentMoneyFormat()); }

} // namespace kelvo
