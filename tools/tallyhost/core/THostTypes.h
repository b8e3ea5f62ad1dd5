#pragma once
// What the hosting server keeps: carts handed to the checkout, orders, their lines and payment details.
#include "MoneyFormat.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

namespace kelvo::hosting {

// Destinations of an order ("Geography" of the order download).
enum TGeography { geoLocal = 1, geoDomestic = 2, geoInternational = 3 };

// An error whose text is meant for the one who sent the request.
class THostError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  explicit THostError(const QString &text) : std::runtime_error(text.toStdString()) {}
  QString Text() const { return QString::fromStdString(what()); }
};

struct TCartLine {
  QString code;
  QString name;
  QString customFields; // HTML, as the order report shows it
  qint64 quantity = 0;
  double unitPrice = 0;      // excluding tax
  double domesticTax = 0;    // fractions: 0.1 = 10 %
  double internationalTax = 0;
  double delivery[3] = {0, 0, 0}; // per unit: local, domestic (interstate), international
  double weight = 0;              // per unit
};

struct TCart {
  QString token;
  qint64 merchantId = 0;
  QString version;
  QDateTime created;
  std::optional<qint64> orderNumber; // set once the order has been placed
  QList<TCartLine> lines;
  // The money format of the cart page that posted the cart (its currency symbol and where it stands, the
  // separators and decimals), so that the checkout shows amounts as the shop did; none from older cart pages.
  std::optional<TMoneyFormat> money;
};

struct TPaymentDetail {
  QString title;
  QString value;
};

struct TOrderLine {
  qint64 quantity = 0;
  QString productName;
  QString productCode;
  double unitPrice = 0;
  double taxRate = 0;
  QString customFields;
};

struct TOrder {
  qint64 orderNumber = 0;
  qint64 merchantId = 0;
  // The server's local time when placed; an order read back holds the clock reading as written (marked UTC,
  // so that nothing converts it again).
  QDateTime placed;
  int geography = geoLocal;
  QString customerName, customerEmail, phone, fax, address1, address2, city, stateProvince, postCode, country;
  QString instructions;
  double subTotal = 0, freight = 0, promotion = 0, tax = 0, total = 0;
  bool confirmed = false;
  QList<TOrderLine> lines;
  QList<TPaymentDetail> payment;
};

struct TMerchantLogin {
  qint64 merchantId = 0;
  QString userName;
  QString passwordHash; // TPasswordHash::Encoded()
};

} // namespace kelvo::hosting
