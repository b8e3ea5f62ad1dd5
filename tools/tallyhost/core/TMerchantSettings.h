#pragma once
// The store settings a merchant uploaded, in the form the checkout uses them. A group that was never
// uploaded keeps its defaults: every destination and every payment method accepted, no freight, no freight
// tax, no promotion.
#include "THostTypes.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kelvo::hosting {

class THostDatabase;

// Payment method codes of the shopping-cart upload.
enum TPaymentCode {
  payCardManual = 1,
  payAccount = 3,
  payCheque = 4,
  payCardGateway = 7,
  payMoneyOrder = 9,
  payCashOnDelivery = 10
};
bool IsPaymentCode(qint64 code);
QString PaymentMethodName(int code);
bool IsCardPayment(int code);

struct TFreightRange {
  int mode = 0;
  double minimum = 0, maximum = 0;     // sub-total bounds (modes 1 and 5)
  double minWeight = 0, maxWeight = 0; // weight bounds (mode 3)
  double amount[3] = {0, 0, 0};        // mode 1, by destination
  double weight[3] = {0, 0, 0};        // mode 3
  double percentage[3] = {0, 0, 0};    // mode 5, percent
};

struct TPaymentOption {
  int code = 0;
  QString instruction;
};

struct TMerchantSettings {
  qint64 merchantId = 0;
  // company information
  QString merchantName;
  QString bgColor; // six hexadecimal digits, or empty
  QString instructTitle;
  QString businessLogoText;
  QString currency;
  QString mainUrl; // the shop's own address ("MainURL"); kept only when it is an http:// or https:// address
  bool accept[3] = {true, true, true}; // local, domestic, international
  // freight
  int freightMode = 4; // initial charge only
  double initialFreight[3] = {0, 0, 0};
  QList<TFreightRange> ranges;
  // tax on freight, as fractions
  double freightTaxDomestic = 0;
  double freightTaxInternational = 0;
  // promotion
  bool promotionActive = false;
  int promotionType = 0;
  QString promotionName;
  double promotionPercentage = 0;
  double promotionSpendMoreThan = 0;
  double promotionAmount = 0;
  qint64 promotionItemsMoreThan = 0;
  QDate promotionExpiry; // invalid: no expiry
  // shopping cart
  QList<TPaymentOption> payments;
  QStringList acceptedCards;
  QStringList acceptedAccounts;

  static TMerchantSettings Load(THostDatabase &db, qint64 merchantId);
  // Builds the settings from the stored fields of each script (the script's file name without ".asp").
  static TMerchantSettings FromFields(qint64 merchantId,
                                      const QList<QPair<QString, QList<QPair<QString, QString>>>> &scripts);

  bool Accepts(int geography) const;
  const TPaymentOption *Payment(int code) const;
};

// The card types a checkout offers when the merchant uploaded none.
QStringList AllCardTypes();

} // namespace kelvo::hosting
