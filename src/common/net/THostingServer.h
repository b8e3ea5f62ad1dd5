#pragma once
// Where the hosting server lives and how the programs introduce themselves to it.
//
// The installation writes the text value "servername" (a host name, optionally followed by a colon and a
// port). TallyBrisk reads it under "\Software\Kelvo\TallyBrisk\Settings": a "*" anywhere in it selects plain
// HTTP and is removed before use; otherwise HTTPS. TallyCustMngmt reads it in the subkey "settings" of
// "SOFTWARE\Kelvo\CustomerMgt" and always speaks HTTPS. When the value is missing or empty, the default host
// is used; that default is itself a setting ("DefaultServerName" beside "servername") whose built-in value is
// kBuiltInDefaultHost, so an installation can change it without a new build.
#include <QString>

namespace kelvo::net {

// The built-in default host of the hosting server.
inline constexpr const char *kBuiltInDefaultHost = "secure.tallyshop.example";

// The settings keys that hold "servername" for each program.
inline constexpr const char *kTallyBriskSettingsKey = "\\Software\\Kelvo\\TallyBrisk\\Settings";
inline constexpr const char *kCustomerMgtSettingsKey = "SOFTWARE\\Kelvo\\CustomerMgt\\settings";
inline constexpr const char *kServerNameValue = "servername";
inline constexpr const char *kDefaultServerNameValue = "DefaultServerName";

// Script addresses on the hosting server (after scheme and host).
inline constexpr const char *kCheckoutScriptPath = "/Tallystoreserver/GetOrderInfoFwd.asp";
inline constexpr const char *kGetSingleOrderPath = "/App2Server/GetSingleOrder.asp";
inline constexpr const char *kConfirmSingleOrderPath = "/App2Server/ConfirmSingleOrder.asp";

enum class TSchemeRule {
  StarSelectsHttp, // TallyBrisk: a "*" anywhere selects plain HTTP
  AlwaysHttps      // TallyCustMngmt: HTTPS whatever the text holds
};

struct THostingServerAddress {
  QString host;        // host name, optionally ":" + port; never holds a "*"
  bool secure = true;  // HTTPS when true, plain HTTP otherwise
  bool defaulted = false; // the setting was missing or empty and the default host is used

  // "https://" + host or "http://" + host.
  QString BaseUrl() const;
  // BaseUrl() + path; a path without a leading "/" gets one.
  QString Url(const QString &path) const;
};

// Applies the scheme rule to a "servername" text; an empty text (after trimming) gives `defaultHost`.
THostingServerAddress ParseHostingServer(const QString &serverName, TSchemeRule rule, const QString &defaultHost);

// The default host: the "DefaultServerName" setting under `settingsKey`, or kBuiltInDefaultHost.
QString DefaultHostingServer(const QString &settingsKey);

// Reads "servername" under `settingsKey` (the settings store, falling back to the system's file) and applies
// the rule. TallyBrisk: HostingServerFromSettings(kTallyBriskSettingsKey, TSchemeRule::StarSelectsHttp).
THostingServerAddress HostingServerFromSettings(const QString &settingsKey, TSchemeRule rule);

// The checkout form's action address: scheme + host + "/Tallystoreserver/GetOrderInfoFwd.asp".
QString CheckoutActionUrl(const THostingServerAddress &server);

// The version text sent to the hosting server: "tallybrisk*" + major.minor + "*" + LCID, for example
// "tallybrisk*4.2*1028". The first form uses TallyBrisk's file version and the build's default language.
QString VersionText();
QString VersionText(int major, int minor, int lcid);

// TallyBrisk's file version, major and minor.
int FileVersionMajor();
int FileVersionMinor();

} // namespace kelvo::net
