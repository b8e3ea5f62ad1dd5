#pragma once
// What the programs ask of the system's regional settings, answered from the Linux locale (LC_MONETARY for
// money and country, LC_MESSAGES / LANG for the language). The C and POSIX locales answer like an
// English (United States) system.
#include <QString>

namespace kelvo {

// The system's default language as a Windows language identifier (LCID): 1033 for en_US, 1028 for zh_TW ...
int SystemDefaultLcid();
// The LCID of a locale name ("en_AU.UTF-8" gives 3081); 1033 when unknown.
int LcidForLocaleName(const QString &localeName);
// The English name of the country of the money locale ("United States", "United Kingdom", "Australia" ...).
QString SystemCountryName();

} // namespace kelvo
