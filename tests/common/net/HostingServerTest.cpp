/*
 * Turns a hosting-server setting into request addresses. ParseHostingServer trims the text and
 * removes every star; under StarSelectsHttp a star anywhere picks plain HTTP, while AlwaysHttps
 * keeps HTTPS. Empty or blank text falls back to the given default host, parsed under the same
 * rule, and marks the result defaulted. HostingServerFromSettings reads the server-name value
 * first, then a default-host value, then a built-in host. VersionText joins a prefix, major, minor
 * and a build number with stars.
 */
#include "RegistryStore.h"
#include "THostingServer.h"

#include <gtest/gtest.h>

using namespace kelvo::net;

namespace {

struct AddressCase {
  const char *serverName;
  TSchemeRule rule;
  const char *expectedUrl; // checkout action address
};

// A star before, after or inside the name selects HTTP and is removed: "lo*cal*host" gives
// "localhost". A port is kept, and surrounding spaces are dropped.
TEST(HostingServer, SchemeAndHostRule) {
  const AddressCase cases[] = {
      {"shop.example.com", TSchemeRule::StarSelectsHttp, "https://shop.example.com/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"127.0.0.1:8443", TSchemeRule::StarSelectsHttp, "https://127.0.0.1:8443/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"*127.0.0.1:8080", TSchemeRule::StarSelectsHttp, "http://127.0.0.1:8080/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"127.0.0.1:8080*", TSchemeRule::StarSelectsHttp, "http://127.0.0.1:8080/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"lo*cal*host", TSchemeRule::StarSelectsHttp, "http://localhost/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"  shop.example.com  ", TSchemeRule::StarSelectsHttp, "https://shop.example.com/Tallystoreserver/GetOrderInfoFwd.asp"},
      // The order manager always speaks HTTPS; a stray star does not end up in the address.
      {"*127.0.0.1:8080", TSchemeRule::AlwaysHttps, "https://127.0.0.1:8080/Tallystoreserver/GetOrderInfoFwd.asp"},
  };
  for (const auto &c : cases) {
    const auto a = ParseHostingServer(c.serverName, c.rule, "default.example");
    EXPECT_EQ(CheckoutActionUrl(a), QString(c.expectedUrl)) << c.serverName;
    EXPECT_FALSE(a.defaulted) << c.serverName;
  }
}

TEST(HostingServer, EmptyTextGivesTheDefaultHostUnderTheSameRule) {
  // The default keeps its port, and Url joins base and path with one '/'. A star in the default
  // selects HTTP just as it does in the server name.
  auto a = ParseHostingServer("", TSchemeRule::StarSelectsHttp, "default.example:444");
  EXPECT_TRUE(a.defaulted);
  EXPECT_EQ(a.Url("App2Server/UpdateTax.asp"), "https://default.example:444/App2Server/UpdateTax.asp");
  a = ParseHostingServer("   ", TSchemeRule::StarSelectsHttp, "*default.example");
  EXPECT_TRUE(a.defaulted);
  EXPECT_EQ(a.BaseUrl(), "http://default.example");
}

// Each step adds one stored value, so the checks show which value wins. The clean-up deletes
// "servername" in a different letter case than it was written, which works because value names
// ignore case.
TEST(HostingServer, ReadsServerNameAndDefaultFromTheSettingsStore) {
  const QString key = kTallyBriskSettingsKey;
  // Nothing stored: the built-in default host over HTTPS.
  auto a = HostingServerFromSettings(key, TSchemeRule::StarSelectsHttp);
  EXPECT_TRUE(a.defaulted);
  EXPECT_EQ(a.BaseUrl(), QString("https://") + kBuiltInDefaultHost);

  // The default host is a setting of its own.
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, key, kDefaultServerNameValue, TRegistryValueType::Text,
                                 "orders.example.net"));
  a = HostingServerFromSettings(key, TSchemeRule::StarSelectsHttp);
  EXPECT_EQ(a.BaseUrl(), "https://orders.example.net");

  // "servername" wins over the default; the letter case of the value name does not matter.
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, key, "ServerName", TRegistryValueType::Text,
                                 "127.0.0.1:9000*"));
  a = HostingServerFromSettings(key, TSchemeRule::StarSelectsHttp);
  EXPECT_FALSE(a.defaulted);
  EXPECT_EQ(CheckoutActionUrl(a), "http://127.0.0.1:9000/Tallystoreserver/GetOrderInfoFwd.asp");

  // The order manager reads its own key and ignores the star.
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtSettingsKey, kServerNameValue,
                                 TRegistryValueType::Text, "127.0.0.1:9443"));
  // Under AlwaysHttps the stored address is used over HTTPS.
  a = HostingServerFromSettings(kCustomerMgtSettingsKey, TSchemeRule::AlwaysHttps);
  EXPECT_EQ(a.Url(kGetSingleOrderPath), "https://127.0.0.1:9443/App2Server/GetSingleOrder.asp");
  DeleteRegistryValue(TRegistryRoot::CurrentUser, key, "servername");
  DeleteRegistryValue(TRegistryRoot::CurrentUser, key, kDefaultServerNameValue);
}

TEST(HostingServer, VersionText) {
  // The build number passes through unchanged. The argument-less form uses the file version's
  // major and minor with a fixed build.
  EXPECT_EQ(VersionText(2, 0, 1028), "tallybrisk*2.0*1028");
  EXPECT_EQ(VersionText(4, 2, 3081), "tallybrisk*4.2*3081");
  EXPECT_EQ(VersionText(), VersionText(FileVersionMajor(), FileVersionMinor(), 1028));
  EXPECT_TRUE(VersionText().startsWith("tallybrisk*"));
}

} // namespace
