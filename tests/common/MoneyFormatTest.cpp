/*
 * Checks money formatting. FormatMoney places the currency string according to a placement code,
 * groups thousands, and rounds to the chosen number of decimals. FormatMoneyAmount does the same
 * without the currency string. A format can be passed in, or taken from a process-wide current
 * format whose parts can be set one at a time. The locale helpers map locale names and the
 * environment to LCIDs, a country name and a default format.
 */
#include "MoneyFormat.h"
#include "SystemLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(MoneyFormat, PlacementsSeparatorsAndDecimals) {
  TMoneyFormat f;
  // The placement codes are: 0 puts the symbol before the amount, 1 after it, 2 before it with a
  // space, and 3 after it with a space. A null thousands separator turns grouping off.
  const struct {
    quint8 placement;
    QChar thousands;
    QChar decimal;
    quint8 decimals;
    double value;
    const char *text;
  } cases[] = {
      {0, ',', '.', 2, 1234.5, "$1,234.50"},
      {1, ',', '.', 2, 1234.5, "1,234.50$"},
      {2, ',', '.', 2, 0.5, "$ 0.50"},
      {3, '.', ',', 2, 1234567.891, "1.234.567,89 $"},
      {0, QChar(), '.', 0, 1234567.5, "$1234568"},
      {0, ',', '.', 2, -12.345, "-$12.35"},
      {2, ',', '.', 2, -0.001, "$ 0.00"},
      {0, ',', '.', 4, 1000, "$1,000.0000"},
  };
  // The same TMoneyFormat is reused for every case, so each case sets all four of the fields it
  // varies. The currency string stays at its default, shown here as "$".
  for (const auto &c : cases) {
    f.CurrencyFormat = c.placement;
    f.ThousandSeparator = c.thousands;
    f.DecimalSeparator = c.decimal;
    f.CurrencyDecimals = c.decimals;
    // A negative amount puts the minus before the symbol. -0.001 rounds to zero and loses its
    // sign.
    EXPECT_EQ(kelvo::FormatMoney(c.value, f), QString::fromUtf8(c.text)) << c.text;
  }
  f = TMoneyFormat();
  EXPECT_EQ(kelvo::FormatMoneyAmount(-9876.5, f), "-9,876.50");
}

TEST(MoneyFormat, ProcessWideFormatChangesPartByPart) {
  // The current format is process-wide, so it is saved first and restored at the end for the tests
  // that follow.
  const TMoneyFormat saved = kelvo::CurrentMoneyFormat();
  kelvo::SetMoneyFormat(TMoneyFormat());
  kelvo::SetCurrencyString("NT$");
  kelvo::SetCurrencyDecimals(0);
  EXPECT_EQ(kelvo::FormatMoney(1500), "NT$1,500");
  kelvo::SetCurrencyFormat(3);
  kelvo::SetThousandSeparator(QChar());
  EXPECT_EQ(kelvo::FormatMoney(1500), "1500 NT$");
  kelvo::SetDecimalSeparator(',');
  kelvo::SetCurrencyDecimals(1);
  // 2.24 with one decimal rounds to 2.2 and uses ',' as the decimal separator.
  EXPECT_EQ(kelvo::FormatMoneyAmount(2.24), "2,2");
  kelvo::SetMoneyFormat(saved);
  EXPECT_EQ(kelvo::CurrentMoneyFormat(), saved);
}

TEST(MoneyFormat, PosixLocaleAnswersLikeAnEnglishUnitedStatesSystem) {
  // The C and POSIX locale names all give the default format.
  for (const char *name : {"C", "POSIX", "C.UTF-8"}) EXPECT_EQ(kelvo::SystemMoneyFormat(name), TMoneyFormat()) << name;
}

TEST(SystemLocale, LcidsOfLocaleNames) {
  const struct {
    const char *name;
    int lcid;
  } cases[] = {{"en_US.UTF-8", 1033}, {"en_AU", 3081}, {"en_GB.UTF-8", 2057}, {"en_NZ", 5129},
               {"zh_TW.UTF-8", 1028}, {"zh_CN.GB2312", 2052}, {"zh_HK", 3076}, {"de_LU.UTF-8", 1031},
               {"xx_YY", 1033}};
  // An unknown name such as "xx_YY" falls back to 1033, and an encoding suffix after '.' leaves
  // the result unchanged.
  for (const auto &c : cases) EXPECT_EQ(kelvo::LcidForLocaleName(c.name), c.lcid) << c.name;
}

TEST(SystemLocale, CountryAndLanguageFollowTheEnvironment) {
  // The helpers read the environment on each call, so LC_ALL is saved here and restored at the
  // end, or unset if it was empty before.
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "en_GB.UTF-8");
  EXPECT_EQ(kelvo::SystemCountryName(), "United Kingdom");
  EXPECT_EQ(kelvo::SystemDefaultLcid(), 2057);
  qputenv("LC_ALL", "zh_TW.UTF-8");
  EXPECT_EQ(kelvo::SystemDefaultLcid(), 1028);
  qputenv("LC_ALL", "C");
  EXPECT_EQ(kelvo::SystemCountryName(), "United States");
  EXPECT_EQ(kelvo::SystemDefaultLcid(), 1033);
  if (saved.isEmpty()) qunsetenv("LC_ALL");
  else qputenv("LC_ALL", saved);
}

} // namespace
