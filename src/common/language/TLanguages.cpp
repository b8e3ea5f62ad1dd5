/*
 * Holds a fixed table of seven languages, addressed by the letters 'A' to 'G', and five markets,
 * each naming a default letter and the letters it offers. Lookups go by market index or by
 * language identifier (lcid).
 */
#include "TLanguages.h"

#include <QCoreApplication>

namespace kelvo {
namespace {

const TLCIDKelvoInfo &record(char id) {
  static const TLCIDKelvoInfo records[] = {
      {QT_TRANSLATE_NOOP("TLanguages", "English"), 3081, 13, 1, "iso-8859-1", 1252},
      {QT_TRANSLATE_NOOP("TLanguages", "Chinese Traditional (Taiwan)"), 1028, 210, 47, "BIG5", 950},
      {QT_TRANSLATE_NOOP("TLanguages", "Chinese Simple (PRC)"), 2052, 45, 8, "GB2312", 936},
      {QT_TRANSLATE_NOOP("TLanguages", "Chinese Traditional (HK)"), 3076, 100, 16, "BIG5", 950},
      {QT_TRANSLATE_NOOP("TLanguages", "English"), 1033, 229, 2, "iso-8859-1", 1252},
      {QT_TRANSLATE_NOOP("TLanguages", "English"), 2057, 228, 3, "iso-8859-1", 1252},
      {QT_TRANSLATE_NOOP("TLanguages", "English"), 5129, 154, 26, "iso-8859-1", 1252},
  };
  // id must be a letter from 'A' to 'G'.
  return records[id - 'A'];
}

struct Market {
  char defaultRecord;
  const char *offered;
};
const Market kMarkets[] = {{'A', "A"}, {'B', "BA"}, {'E', "E"}, {'F', "F"}, {'G', "G"}};

// A market index outside 0..4 falls back to kMarket. Example: market 1 defaults to 'B' (lcid 1028)
// and offers "BA", that is, lcid 1028 then lcid 3081.
const Market &market(int m) { return kMarkets[(m >= 0 && m <= 4) ? m : kMarket]; }

} // namespace

TLCIDKelvoInfo DefaultLanguage(int m) { return record(market(m).defaultRecord); }

QList<TLCIDKelvoInfo> OfferedLanguages(int m) {
  QList<TLCIDKelvoInfo> list;
  for (const char *p = market(m).offered; *p; ++p) list << record(*p);
  return list;
}

TLCIDKelvoInfo LanguageByLcid(int lcid) {
  for (char id = 'A'; id <= 'G'; ++id)
    if (record(id).lcid == lcid) return record(id);
  // An lcid not in the table gives a default-constructed record.
  return {};
}

QString LanguageDisplayName(const TLCIDKelvoInfo &info) {
  // The names are stored untranslated, because QT_TRANSLATE_NOOP only marks them, so translation
  // happens here at display time in the current language.
  return QCoreApplication::translate("TLanguages", info.name.toUtf8().constData());
}

QString TranslationSuffix(int lcid) {
  switch (lcid) {
  // Only lcid 1028 has a translation suffix; every other lcid gets an empty text.
  case 1028: return QStringLiteral("zh_TW");
  default: return {};
  }
}

} // namespace kelvo
