#pragma once
// The market and language table: the languages a build offers, with their country, currency and code page.
#include <QList>
#include <QString>

struct TLCIDKelvoInfo {
  QString name;        // translatable display name (English source text)
  int lcid = 0;        // language identifier
  int countryId = 0;   // default country in "country.db"
  int currencyId = 0;  // default currency in "currency.db"
  QString charset;     // character set name of generated pages
  int codePage = 0;
};

namespace kelvo {

// This build belongs to market 1 (Chinese Traditional, Taiwan, with English offered as well).
constexpr int kMarket = 1;

// The default language record of a market (0 to 4).
TLCIDKelvoInfo DefaultLanguage(int market = kMarket);
// The records offered in the Language menu and the new-catalogue dialog, in menu order.
QList<TLCIDKelvoInfo> OfferedLanguages(int market = kMarket);
// Any record of the table by LCID (first match); lcid 0 when unknown.
TLCIDKelvoInfo LanguageByLcid(int lcid);
// The display name in the current user-interface language.
QString LanguageDisplayName(const TLCIDKelvoInfo &info);
// The Qt locale name of an LCID's translation files ("zh_TW" for 1028); empty for the built-in English.
QString TranslationSuffix(int lcid);

} // namespace kelvo
