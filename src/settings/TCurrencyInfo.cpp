/*
 * Keeps the store's currency settings and mirrors them into the process-wide money format. The
 * constructor seeds the fields from the system's country and the current format. Each of the five
 * format setters stores its value and pushes just that part into the global format, so reading a
 * catalogue updates the format one property at a time. ApplyMoneyFormat pushes all five parts
 * together.
 */
#include "TCurrencyInfo.h"

#include "MoneyFormat.h"
#include "SystemLocale.h"

TCurrencyInfo::TCurrencyInfo() {
  FCurrencyType = CurrencyTypeForCountry(kelvo::SystemCountryName());
  const TMoneyFormat f = kelvo::CurrentMoneyFormat();
  FCurrencyStr = f.CurrencyString;
  FCurrencyFmt = f.CurrencyFormat;
  FThousandSptr = f.ThousandSeparator;
  FDecimalSptr = f.DecimalSeparator;
  FCurrencyDcls = f.CurrencyDecimals;
  // Writes back the values just read, so the object and the process-wide format agree from the
  // start.
  ApplyMoneyFormat();
}

const TClassInfo &TCurrencyInfo::StaticClassInfo() {
  using C = TCurrencyInfo;
  static const TClassInfo info("TCurrencyInfo", {
      TPropInfo::Text("CurrencyType", &C::CurrencyType, &C::SetCurrencyType),
      TPropInfo::Text("CurrencyStr", &C::CurrencyStr, &C::SetCurrencyStr),
      TPropInfo::Byte("CurrencyFmt", &C::CurrencyFmt, &C::SetCurrencyFmt),
      TPropInfo::Char("ThousandSptr", &C::ThousandSptr, &C::SetThousandSptr),
      TPropInfo::Char("DecimalSptr", &C::DecimalSptr, &C::SetDecimalSptr),
      TPropInfo::Byte("CurrencyDcls", &C::CurrencyDcls, &C::SetCurrencyDcls),
      TPropInfo::Text("Country", &C::Country, &C::SetCountry),
  });
  return info;
}

QString TCurrencyInfo::CurrencyTypeForCountry(const QString &countryName) {
  if (countryName == QLatin1String("United States")) return QStringLiteral("$US");
  if (countryName == QLatin1String("United Kingdom")) return QStringLiteral("\u00A3UK");
  if (countryName == QLatin1String("Australia")) return QStringLiteral("$AUD");
  if (countryName == QLatin1String("New Zealand")) return QStringLiteral("$NZ");
  // Names are compared exactly and case-sensitively: "United States" gives "$US", but "united
  // states" or an empty name falls through to the euro label.
  return QStringLiteral("\u20ACEuro");
}

void TCurrencyInfo::SetCurrencyStr(const QString &value) {
  FCurrencyStr = value;
  // Only the symbol changes in the global format; the other parts keep whatever was last set.
  kelvo::SetCurrencyString(value);
}

void TCurrencyInfo::SetCurrencyFmt(quint8 value) {
  FCurrencyFmt = value;
  kelvo::SetCurrencyFormat(value);
}

void TCurrencyInfo::SetThousandSptr(QChar value) {
  FThousandSptr = value;
  kelvo::SetThousandSeparator(value);
}

void TCurrencyInfo::SetDecimalSptr(QChar value) {
  FDecimalSptr = value;
  kelvo::SetDecimalSeparator(value);
}

void TCurrencyInfo::SetCurrencyDcls(quint8 value) {
  FCurrencyDcls = value;
  kelvo::SetCurrencyDecimals(value);
}

void TCurrencyInfo::ApplyMoneyFormat() const {
  TMoneyFormat f;
  f.CurrencyString = FCurrencyStr;
  f.CurrencyFormat = FCurrencyFmt;
  f.ThousandSeparator = FThousandSptr;
  f.DecimalSeparator = FDecimalSptr;
  f.CurrencyDecimals = FCurrencyDcls;
  // One call replaces all five parts, unlike the setters, which each change one.
  kelvo::SetMoneyFormat(f);
}
