/*
 * Checks the per-market language tables, the language records looked up by LCID, and the e-mail
 * address check. OfferedLanguages lists a market's languages with its default first.
 * DefaultLanguage must agree with that first entry, and LanguageByLcid returns a record holding
 * the country, currency, charset and code page.
 */
#include "EmailCheck.h"
#include "TLanguages.h"

#include <gtest/gtest.h>

namespace {

TEST(Languages, MarketOneOffersChineseTraditionalThenEnglish) {
  const auto offered = kelvo::OfferedLanguages(1);
  ASSERT_EQ(offered.size(), 2);
  EXPECT_EQ(offered[0].lcid, 1028);
  EXPECT_EQ(offered[0].charset, "BIG5");
  EXPECT_EQ(offered[0].codePage, 950);
  EXPECT_EQ(offered[1].lcid, 3081);
  EXPECT_EQ(kelvo::DefaultLanguage(1).lcid, 1028);
}

TEST(Languages, EveryMarketHasItsDefaultFirst) {
  // Indexed by market number, 0 to 4.
  const int defaults[] = {3081, 1028, 1033, 2057, 5129};
  for (int m = 0; m <= 4; ++m) {
    EXPECT_EQ(kelvo::DefaultLanguage(m).lcid, defaults[m]) << m;
    EXPECT_EQ(kelvo::OfferedLanguages(m).first().lcid, defaults[m]) << m;
  }
}

TEST(Languages, RecordsCarryCountryCurrencyAndCharset) {
  struct Case { int lcid, country, currency; const char *charset; int codePage; };
  const Case cases[] = {{3081, 13, 1, "iso-8859-1", 1252}, {1028, 210, 47, "BIG5", 950},
                        {2052, 45, 8, "GB2312", 936},      {3076, 100, 16, "BIG5", 950},
                        {1033, 229, 2, "iso-8859-1", 1252}, {2057, 228, 3, "iso-8859-1", 1252},
                        {5129, 154, 26, "iso-8859-1", 1252}};
  for (const auto &c : cases) {
    const auto r = kelvo::LanguageByLcid(c.lcid);
    EXPECT_EQ(r.countryId, c.country) << c.lcid;
    EXPECT_EQ(r.currencyId, c.currency) << c.lcid;
    EXPECT_EQ(r.charset, c.charset) << c.lcid;
    EXPECT_EQ(r.codePage, c.codePage) << c.lcid;
  }
  // An unknown LCID gives back a record whose lcid is 0 instead of failing.
  EXPECT_EQ(kelvo::LanguageByLcid(9999).lcid, 0);
}

TEST(EmailCheck, ValidAndInvalidAddresses) {
  const std::pair<const char *, bool> cases[] = {
      {"shop@example.com", true}, {"a@b.c", true},        {"@example.com", false}, {"shop@", false},
      {"shop.example.com", false}, {"shop@example", false}, {"a.b@example", false}, {"", false}};
  // A domain needs a dot, so "shop@example" and "a.b@example" are refused. The warning text is set
  // exactly when an address is refused.
  for (const auto &[address, valid] : cases) {
    QString warning;
    EXPECT_EQ(IsValidEmail(address, &warning), valid) << address;
    EXPECT_EQ(warning.isEmpty(), valid) << address;
  }
}

} // namespace
