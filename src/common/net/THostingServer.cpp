/*
 * Builds hosting-server addresses from settings text, and the version text sent to the server. The
 * "servername" value is read, an empty value is replaced by the configurable default host, and the
 * scheme rule then decides between HTTPS and HTTP and strips any "*".
 */
#include "THostingServer.h"

#include "RegistryStore.h"
#include "language/TLanguages.h"

#ifndef KELVO_VERSION_MAJOR
// Used when the build defines no version; with both fallbacks, VersionText() starts
// "tallybrisk*4.2*".
#define KELVO_VERSION_MAJOR 4
#endif
#ifndef KELVO_VERSION_MINOR
#define KELVO_VERSION_MINOR 2
#endif

namespace kelvo::net {

QString THostingServerAddress::BaseUrl() const {
  return (secure ? QStringLiteral("https://") : QStringLiteral("http://")) + host;
}

QString THostingServerAddress::Url(const QString &path) const {
  if (path.startsWith('/')) return BaseUrl() + path;
  return BaseUrl() + '/' + path;
}

THostingServerAddress ParseHostingServer(const QString &serverName, TSchemeRule rule, const QString &defaultHost) {
  THostingServerAddress a;
  QString text = serverName.trimmed();
  if (text.isEmpty()) {
    text = defaultHost.trimmed();
    // defaulted reflects only the setting text; the default host still goes through the star rule
    // below.
    a.defaulted = true;
  }
  if (text.contains('*')) {
    // Under StarSelectsHttp a "*" turns secure off; under AlwaysHttps it stays true. Either way
    // every "*" is removed, so "shop.example:8443*" gives the host "shop.example:8443".
    a.secure = rule == TSchemeRule::AlwaysHttps;
    text.remove('*');
  }
  a.host = text.trimmed();
  return a;
}

QString DefaultHostingServer(const QString &settingsKey) {
  const QString v = ReadRegistryValue(TRegistryRoot::CurrentUser, settingsKey, kDefaultServerNameValue,
                                      TRegistryValueType::Text, QString())
                        .toString()
                        .trimmed();
  return v.isEmpty() ? QString::fromLatin1(kBuiltInDefaultHost) : v;
}

THostingServerAddress HostingServerFromSettings(const QString &settingsKey, TSchemeRule rule) {
  const QString name =
      ReadRegistryValue(TRegistryRoot::CurrentUser, settingsKey, kServerNameValue, TRegistryValueType::Text, QString())
          .toString();
  return ParseHostingServer(name, rule, DefaultHostingServer(settingsKey));
}

QString CheckoutActionUrl(const THostingServerAddress &server) {
  return server.Url(QString::fromLatin1(kCheckoutScriptPath));
}

int FileVersionMajor() { return KELVO_VERSION_MAJOR; }
int FileVersionMinor() { return KELVO_VERSION_MINOR; }

QString VersionText(int major, int minor, int lcid) {
  return QStringLiteral("tallybrisk*%1.%2*%3").arg(major).arg(minor).arg(lcid);
}

QString VersionText() { return VersionText(FileVersionMajor(), FileVersionMinor(), kelvo::DefaultLanguage().lcid); }

} // namespace kelvo::net
