/*
 * A spin box without arrows for money amounts. It takes symbol, symbol place and decimals from
 * kelvo::CurrentMoneyFormat, shows values through kelvo::FormatMoneyAmount, and parses and
 * validates typed text against the same format's separators.
 */
#include "TMoneyEdit.h"

#include "MoneyFormat.h"

TMoneyEdit::TMoneyEdit(QWidget *parent) : QDoubleSpinBox(parent) {
  // Negative amounts cannot be entered.
  setRange(0, 999999999.0);
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setAlignment(Qt::AlignRight);
  setKeyboardTracking(true);
  ApplyMoneyFormat();
}

void TMoneyEdit::ApplyMoneyFormat() {
  const TMoneyFormat f = kelvo::CurrentMoneyFormat();
  setDecimals(f.CurrencyDecimals);
  // CurrencyFormat 0 and 2 put the symbol before the amount, any other value after it; 2 and above
  // add a blank. For example, 3 with symbol "€" gives the suffix " €".
  const bool before = f.CurrencyFormat == 0 || f.CurrencyFormat == 2;
  const QString blank = f.CurrencyFormat >= 2 ? QStringLiteral(" ") : QString();
  setPrefix(before ? f.CurrencyString + blank : QString());
  setSuffix(before ? QString() : blank + f.CurrencyString);
}

QString TMoneyEdit::textFromValue(double value) const { return kelvo::FormatMoneyAmount(value); }

double TMoneyEdit::valueFromText(const QString &text) const {
  const TMoneyFormat f = kelvo::CurrentMoneyFormat();
  QString t = text;
  // Prefix and suffix are stripped before parsing; an empty prefix removes nothing.
  if (t.startsWith(prefix())) t.remove(0, prefix().size());
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  t = t.trimmed();
  if (!f.ThousandSeparator.isNull()) t.remove(f.ThousandSeparator);
  t.replace(f.DecimalSeparator, QLatin1Char('.'));
  return t.toDouble();
}

QValidator::State TMoneyEdit::validate(QString &input, int &) const {
  const TMoneyFormat f = kelvo::CurrentMoneyFormat();
  QString t = input;
  if (t.startsWith(prefix())) t.remove(0, prefix().size());
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  t = t.trimmed();
  if (t.isEmpty()) return QValidator::Intermediate;
  // -1 until the decimal separator is seen, then the count of digits after it; with 2 decimals,
  // "1.234" is refused at the third digit.
  int decimalsSeen = -1;
  for (QChar c : t) {
    if (c.isDigit()) {
      if (decimalsSeen >= 0 && ++decimalsSeen > decimals()) return QValidator::Invalid;
    } else if (c == f.DecimalSeparator) {
      if (decimalsSeen >= 0) return QValidator::Invalid;
      decimalsSeen = 0;
    } else if (c != f.ThousandSeparator || decimalsSeen >= 0) {
      return QValidator::Invalid;
    }
  }
  // Well-formed text is Acceptable only up to the box's maximum.
  return valueFromText(input) <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}
