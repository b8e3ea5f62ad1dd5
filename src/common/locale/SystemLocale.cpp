/*
 * Maps the Linux locale environment to a Windows LCID and a country name. Each answer picks its
 * locale variable the way the C library does and strips the codeset and modifier. An empty, C or
 * POSIX name is answered as an English (United States) system; any other name is looked up in
 * fixed tables or handed to QLocale.
 */
#include "SystemLocale.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace kelvo {
namespace {

// The locale name of a category as the C library would choose it: LC_ALL, then the category, then LANG.
QString localeFromEnvironment(const char *category) {
  // LC_ALL wins over the category, which wins over LANG. The first non-empty variable is used even
  // if it names a locale no table knows.
  for (const char *var : {"LC_ALL", category, "LANG"}) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty()) return v;
  }
  return QStringLiteral("C");
}

// "en_AU.UTF-8@euro" -> "en_AU"
QString baseName(const QString &localeName) {
  QString n = localeName;
  const qsizetype cut = n.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) n.truncate(cut);
  return n;
}

bool isPosix(const QString &name) {
  const QString b = baseName(name);
  return b.isEmpty() || b == QLatin1String("C") || b == QLatin1String("POSIX");
}

} // namespace

int LcidForLocaleName(const QString &localeName) {
  static const QHash<QString, int> full = {
      {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129}, {"en_IE", 6153},
      {"en_ZA", 7177}, {"en_SG", 18441}, {"en_IN", 16393}, {"zh_TW", 1028}, {"zh_CN", 2052}, {"zh_HK", 3076},
      {"zh_SG", 4100}, {"zh_MO", 5124}, {"de_DE", 1031}, {"de_AT", 3079}, {"de_CH", 2055}, {"fr_FR", 1036},
      {"fr_CA", 3084}, {"fr_BE", 2060}, {"es_ES", 3082}, {"es_MX", 2058}, {"it_IT", 1040}, {"ja_JP", 1041},
      {"ko_KR", 1042}, {"nl_NL", 1043}, {"nl_BE", 2067}, {"pt_BR", 1046}, {"pt_PT", 2070}, {"ru_RU", 1049},
      {"sv_SE", 1053}, {"da_DK", 1030}, {"nb_NO", 1044}, {"fi_FI", 1035}, {"pl_PL", 1045}, {"th_TH", 1054},
      {"ms_MY", 1086}, {"id_ID", 1057}, {"vi_VN", 1066}};
  static const QHash<QString, int> language = {
      {"en", 1033}, {"zh", 2052}, {"de", 1031}, {"fr", 1036}, {"es", 3082}, {"it", 1040}, {"ja", 1041},
      {"ko", 1042}, {"nl", 1043}, {"pt", 2070}, {"ru", 1049}, {"sv", 1053}, {"da", 1030}, {"nb", 1044},
      {"fi", 1035}, {"pl", 1045}, {"th", 1054}, {"ms", 1086}, {"id", 1057}, {"vi", 1066}};
  const QString b = baseName(localeName);
  // An exact language_territory match wins. Otherwise the language part alone is tried, so "zh_XX"
  // gives 2052 and "fr_LU" gives 1036, while an unlisted "xx_YY" falls to 1033.
  if (const auto it = full.constFind(b); it != full.constEnd()) return *it;
  if (const auto it = language.constFind(b.section('_', 0, 0)); it != language.constEnd()) return *it;
  return 1033;
}

int SystemDefaultLcid() {
  const QString name = localeFromEnvironment("LC_MESSAGES");
  return isPosix(name) ? 1033 : LcidForLocaleName(name);
}

QString SystemCountryName() {
  const QString name = localeFromEnvironment("LC_MONETARY");
  if (isPosix(name)) return QStringLiteral("United States");
  const QLocale locale(baseName(name));
  // A name that QLocale cannot resolve to a language and territory is answered like the C locale.
  if (locale.territory() == QLocale::AnyTerritory || locale.language() == QLocale::C)
    return QStringLiteral("United States");
  return QLocale::territoryToString(locale.territory());
}

} // namespace kelvo
