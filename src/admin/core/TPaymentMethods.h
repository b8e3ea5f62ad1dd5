#pragma once
// The ways a shopper can pay, as the hosting server's checkout knows them: method codes, the eight credit-card
// types (the code is what the store keeps and sends, the display name follows the interface language), and the
// store's accept flags read and written through the codes.
#include <QList>
#include <QString>
#include <QStringList>

class TShoppingCart;

namespace kelvo::admin {

// Method codes shared with the settings upload.
enum TPaymentCode {
  pcNotAccepted = 0,
  pcCreditCardManual = 1,
  pcAccount = 3,
  pcCheque = 4,
  pcCreditCardGateway = 7,
  pcMoneyOrder = 9,
  pcCashOnDelivery = 10
};

// The five methods in the order of the "Customer Payment" list.
enum TPaymentMethod { pmCreditCard, pmAccount, pmCheque, pmMoneyOrder, pmCashOnDelivery, kPaymentMethodCount };

struct TCardType {
  int id;
  const char *code;        // kept in ListAcceptedCC and sent to the server
  const char *displayName; // translatable
};

// The eight card types in table order.
const QList<TCardType> &CardTypes();
QString CardDisplayName(const TCardType &card);
QString PaymentMethodName(TPaymentMethod method);

// The code of a card named by its code or its display name (English or translated, any letter case); empty
// when it is none of the eight. Lists written before the codes were used hold display names ("Mastercard").
QString CardCode(const QString &codeOrName);
// The codes of the cards in a list, in table order, unknown entries dropped.
QStringList CardCodes(const QStringList &list);

// The method code a method has in the store (0 when not accepted): the credit card 1 (manual processing) or
// 7 (the real-time gateway), the others their own code.
int AcceptedCode(const TShoppingCart &cart, TPaymentMethod method);
// Sets a method's accept flags from the code its panel reports (0: not accepted).
void SetAcceptedCode(TShoppingCart &cart, TPaymentMethod method, int code);

} // namespace kelvo::admin
