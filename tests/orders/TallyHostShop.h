#pragma once
// Test helper: TallyHost over HTTPS on loopback with one merchant per test, shoppers placing orders through
// its checkout as the cart pages do, and the order manager's settings pointing at it.
#include "TallyHostProcess.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace kelvo::test {

struct ShopLine {
  QString code;
  QString name;
  int quantity = 1;
  QString price = "10.00"; // excluding tax, written with "."
  QString taxRate = "0.10";
};

class TallyHostShop {
public:
  // Starts TallyHost over HTTPS with a fresh certificate pair.
  TallyHostShop();
  bool Running() const { return host_ && host_->Running(); }
  QString HostAndPort() const { return host_->HostAndPort(); }
  QString BaseUrl() const { return host_->BaseUrl(); }
  QString CertificateFile() const { return ca_; }
  QString Output() const { return host_ ? host_->Output() : QString(); }

  // A new merchant login; returns the merchant identifier (0 on failure).
  qint64 AddMerchant(const QString &user, const QString &password);
  // A shopper's order through the checkout; returns its number (0 on failure).
  qint64 PlaceOrder(qint64 merchant, const QList<ShopLine> &lines, const QString &name, const QString &email);
  // The fetch request itself (without confirming): the reply's bytes.
  QByteArray Fetch(qint64 merchant, const QString &user, const QString &password);
  // Points the order manager's settings ("servername", "TrustedCertificates") at this server.
  void Configure() const;

private:
  QString folder_, db_, ca_;
  std::unique_ptr<TallyHostProcess> host_;
};

// Points the order manager at a hosting server: "servername" and "TrustedCertificates" (empty: removed).
void ConfigureHostingServer(const QString &hostAndPort, const QString &trustedCertificates);
// The text of the first element `name` in an XML reply.
QString XmlElement(const QByteArray &xml, const QString &name);

} // namespace kelvo::test
