/*
 * Holds the fixed card-type table and the payment-method names, and translates between the cart's
 * separate accept flags and the single method codes the panels use. CardCode accepts a code, the
 * English display name or its translation, so lists stored in any of these forms resolve to codes.
 * CardCodes then puts those codes in table order. AcceptedCode and SetAcceptedCode are a pair:
 * reading a code and writing it back leaves the flags as they were. The one exception is a credit
 * card with both flags set: it reads as the gateway code and is written back with manual cleared.
 */
#include "TPaymentMethods.h"

#include "TShoppingCart.h"

#include <QCoreApplication>

namespace kelvo::admin {

const QList<TCardType> &CardTypes() {
  // The function-local static is built once, on the first call, and returned by reference, so
  // references to it stay valid for the program's life.
  static const QList<TCardType> cards = {
      {1, "American Express", QT_TRANSLATE_NOOP("TCreditCardOptions", "American Express")},
      {2, "Australian BankCard", QT_TRANSLATE_NOOP("TCreditCardOptions", "Australian BankCard")},
      {3, "Diners Club", QT_TRANSLATE_NOOP("TCreditCardOptions", "Diners Club")},
      {4, "Discover", QT_TRANSLATE_NOOP("TCreditCardOptions", "Discover")},
      {5, "MasterCard", QT_TRANSLATE_NOOP("TCreditCardOptions", "Mastercard")},
      {6, "Visa", QT_TRANSLATE_NOOP("TCreditCardOptions", "Visa")},
      {7, "Japanese Credit Bureau Card", QT_TRANSLATE_NOOP("TCreditCardOptions", "Japanese Credit Bureau Card")},
      {8, "Bartercard", QT_TRANSLATE_NOOP("TCreditCardOptions", "Bartercard")},
  };
  return cards;
}

QString CardDisplayName(const TCardType &card) {
  // displayName is the source text marked with QT_TRANSLATE_NOOP, so it is translated here under
  // the same context.
  return QCoreApplication::translate("TCreditCardOptions", card.displayName);
}

QString PaymentMethodName(TPaymentMethod method) {
  static const char *const names[kPaymentMethodCount] = {
      QT_TRANSLATE_NOOP("TfrmAdmin", "Credit Card"),  QT_TRANSLATE_NOOP("TfrmAdmin", "Account"),
      QT_TRANSLATE_NOOP("TfrmAdmin", "Cheque"),       QT_TRANSLATE_NOOP("TfrmAdmin", "Money Order"),
      QT_TRANSLATE_NOOP("TfrmAdmin", "Cash On Delivery")};
  // Values out of range, including kPaymentMethodCount, give an empty name instead of reading past
  // the array.
  return method >= 0 && method < kPaymentMethodCount ? QCoreApplication::translate("TfrmAdmin", names[method])
                                                      : QString();
}

QString CardCode(const QString &codeOrName) {
  // Trimmed first, so " Visa " still matches; the three comparisons also ignore letter case, so
  // "mastercard" matches code "MasterCard".
  const QString t = codeOrName.trimmed();
  for (const TCardType &c : CardTypes())
    if (t.compare(QLatin1String(c.code), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String(c.displayName), Qt::CaseInsensitive) == 0 ||
        t.compare(CardDisplayName(c), Qt::CaseInsensitive) == 0)
      return QLatin1String(c.code);
  return {};
}

QStringList CardCodes(const QStringList &list) {
  QStringList wanted;
  // Unknown entries become empty strings here; no card code is empty, so they never match below.
  for (const QString &entry : list) wanted << CardCode(entry);
  QStringList out;
  // Walking CardTypes instead of the input gives table order and drops duplicates: ["Visa",
  // "American Express", "visa"] gives ["American Express", "Visa"].
  for (const TCardType &c : CardTypes())
    if (wanted.contains(QLatin1String(c.code))) out << QLatin1String(c.code);
  return out;
}

int AcceptedCode(const TShoppingCart &cart, TPaymentMethod method) {
  switch (method) {
  case pmCreditCard:
    // The gateway flag wins when both credit-card flags are set.
    if (cart.AcceptCreditCardSilkera()) return pcCreditCardGateway;
    return cart.AcceptCreditCardManual() ? pcCreditCardManual : pcNotAccepted;
  case pmAccount: return cart.AcceptAccount() ? pcAccount : pcNotAccepted;
  case pmCheque: return cart.AcceptCheque() ? pcCheque : pcNotAccepted;
  case pmMoneyOrder: return cart.AcceptMoneyOrder() ? pcMoneyOrder : pcNotAccepted;
  case pmCashOnDelivery: return cart.AcceptCOD() ? pcCashOnDelivery : pcNotAccepted;
  default: return pcNotAccepted;
  }
}

void SetAcceptedCode(TShoppingCart &cart, TPaymentMethod method, int code) {
  switch (method) {
  case pmCreditCard:
    // Both flags are written from the one code, so at most one stays set, and any other code, such
    // as 0, clears both.
    cart.SetAcceptCreditCardManual(code == pcCreditCardManual);
    cart.SetAcceptCreditCardSilkera(code == pcCreditCardGateway);
    break;
  case pmAccount: cart.SetAcceptAccount(code == pcAccount); break;
  case pmCheque: cart.SetAcceptCheque(code == pcCheque); break;
  case pmMoneyOrder: cart.SetAcceptMoneyOrder(code == pcMoneyOrder); break;
  case pmCashOnDelivery: cart.SetAcceptCOD(code == pcCashOnDelivery); break;
  default: break;
  }
}

} // namespace kelvo::admin
