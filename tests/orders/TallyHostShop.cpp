/*
 * Runs a TallyHost server process for tests and drives it over HTTPS as a shop's pages and the
 * order manager would. The constructor makes a temporary folder, a certificate, and a first
 * merchant that creates the database, then starts the process on that database. PlaceOrder and
 * Fetch post forms to the running server, passing the certificate `ca_` with each request.
 * Configure and ConfigureHostingServer write the order manager's registry settings so it reaches
 * this server. HostAndPort and BaseUrl dereference `host_`, so they need a started server.
 */
#include "TallyHostShop.h"

#include "RegistryStore.h"
#include "THostingServer.h"
#include "TestEnvironment.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace kelvo::test {

TallyHostShop::TallyHostShop() : folder_(MakeTempFolder("tallyhost")), db_(folder_ + "/host.db") {
  ca_ = TallyHostProcess::MakeCertificate(folder_);
  // A first merchant makes the database; the server is started on it.
  TallyHostProcess::AddMerchant(db_, "setup", "setup-password");
  // With an empty certificate path `host_` stays null, so Running() reports false and the members
  // that dereference `host_` must not be called.
  if (!ca_.isEmpty()) host_ = std::make_unique<TallyHostProcess>(db_, folder_);
}

qint64 TallyHostShop::AddMerchant(const QString &user, const QString &password) {
  return TallyHostProcess::AddMerchant(db_, user, password);
}

qint64 TallyHostShop::PlaceOrder(qint64 merchant, const QList<ShopLine> &lines, const QString &name,
                                 const QString &email) {
  const QString mid = QString::number(merchant);
  QList<QPair<QString, QString>> cart;
  // Each line's fields carry the line's index as a suffix, so the second line sends "quantity1",
  // "prodname1" and so on. International tax and all delivery charges are zero, and the price
  // excluding tax equals `price`.
  for (int i = 0; i < lines.size(); ++i) {
    const ShopLine &l = lines[i];
    const QString n = QString::number(i);
    cart += {{"quantity" + n, QString::number(l.quantity)}, {"prodname" + n, l.name}, {"prodcode" + n, l.code},
             {"unitprice" + n, l.price}, {"domestictax" + n, l.taxRate}, {"internationaltax" + n, "0.00"},
             {"localdelivery" + n, "0.00"}, {"interstatedelivery" + n, "0.00"}, {"internationaldelivery" + n, "0.00"},
             {"prodweight" + n, "1.00"}, {"unitpriceextax" + n, l.price}, {"customfields" + n, ""}};
  }
  // ProductCount tells the server how many suffixed groups to read, here `lines.size()`.
  cart += {{"MerchantID", mid}, {"ProductCount", QString::number(lines.size())}, {"Version", net::VersionText()}};
  const HttpReply page =
      HttpPost(BaseUrl() + "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" + mid, FormBody(cart), ca_);
  // The checkout page carries a 32-character lowercase hex token. Without a match, captured(1) is
  // empty and the second post is sent with an empty CartToken.
  static const QRegularExpression tokenRe("name=\"CartToken\" value=\"([0-9a-f]{32})\"");
  const QString token = tokenRe.match(QString::fromUtf8(page.body)).captured(1);
  const QList<QPair<QString, QString>> details = {
      {"CartToken", token}, {"CustomerName", name},   {"CustomerEmail", email}, {"Phone", "02-1234"},
      {"Address1", "1 Main Rd"}, {"City", "Taipei"}, {"Country", "Taiwan"},     {"Geography", "1"},
      {"PaymentMethod", "4"},    {"AdditionalInstructions", "Leave at the door"}};
  const HttpReply placed = HttpPost(BaseUrl() + "/Tallystoreserver/PlaceOrder.asp", FormBody(details), ca_);
  static const QRegularExpression numberRe("id=\"ordernumber\">(\\d+)<");
  // Without a match the captured text is empty and toLongLong() gives 0, the failure value the
  // header promises.
  return numberRe.match(QString::fromUtf8(placed.body)).captured(1).toLongLong();
}

// Only the reply body is returned; the status of the HTTP reply is not looked at.
QByteArray TallyHostShop::Fetch(qint64 merchant, const QString &user, const QString &password) {
  return HttpPost(BaseUrl() + net::kGetSingleOrderPath,
                  FormBody({{"Merchantid", QString::number(merchant)}, {"username", user}, {"password", password},
                            {"Version", net::VersionText()}}),
                  ca_)
      .body;
}

void TallyHostShop::Configure() const { ConfigureHostingServer(HostAndPort(), ca_); }

void ConfigureHostingServer(const QString &hostAndPort, const QString &trustedCertificates) {
  WriteRegistryValue(TRegistryRoot::CurrentUser, net::kCustomerMgtSettingsKey, net::kServerNameValue,
                     TRegistryValueType::Text, hostAndPort);
  // An empty list of certificates removes the value instead of storing an empty one.
  if (trustedCertificates.isEmpty())
    DeleteRegistryValue(TRegistryRoot::CurrentUser, net::kCustomerMgtSettingsKey, "TrustedCertificates");
  else
    WriteRegistryValue(TRegistryRoot::CurrentUser, net::kCustomerMgtSettingsKey, "TrustedCertificates",
                       TRegistryValueType::Text, trustedCertificates);
}

QString XmlElement(const QByteArray &xml, const QString &name) {
  QDomDocument d;
  // A reply that is not XML gives the marker text "<not xml>". A missing element gives a null
  // node, whose text is empty.
  if (!d.setContent(xml)) return "<not xml>";
  return d.documentElement().elementsByTagName(name).item(0).toElement().text();
}

} // namespace kelvo::test
