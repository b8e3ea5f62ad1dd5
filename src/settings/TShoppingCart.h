#pragma once
// Shopping-cart settings: which cart pages are generated, accepted payment methods and their instructions,
// and the cart's colours.
#include "TStreamObject.h"

class TShoppingCart : public TStreamObject {
  KELVO_STREAM_CLASS(TShoppingCart)
public:
  // The accepted cards start as "Visa" and "Mastercard" (in the user-interface language).
  TShoppingCart();

  // Which cart pages are generated.
  KELVO_PROPERTY(qint32, SelectedCart, 0)
  KELVO_PROPERTY(bool, AcceptCreditCardManual, true)
  // Cards through the real-time gateway.
  KELVO_PROPERTY(bool, AcceptCreditCardSilkera, false)
  KELVO_PROPERTY(bool, AcceptAccount, false)
  KELVO_PROPERTY(bool, AcceptCheque, true)
  KELVO_PROPERTY(bool, AcceptCOD, false)
  KELVO_PROPERTY(bool, AcceptMoneyOrder, false)
  // Gateway account.
  KELVO_PROPERTY(QString, Silkera_MerchantID)
  KELVO_PROPERTY(QString, Silkera_Password)
  KELVO_PROPERTY(QString, Silkera_AuthID)
  // Accepted cards and payment accounts.
  KELVO_PROPERTY(QStringList, ListAcceptedCC)
  KELVO_PROPERTY(QStringList, ListAcceptedPA)
  // Instructions shown to the shopper per payment method.
  KELVO_PROPERTY(QString, CreditCardInstruction)
  KELVO_PROPERTY(QString, AccountInstruction)
  KELVO_PROPERTY(QString, ChequeInstruction)
  KELVO_PROPERTY(QString, CODInstruction)
  KELVO_PROPERTY(QString, MoneyOrderInstruction)
  KELVO_PROPERTY(TColor, TitleColor, clNavy)
  KELVO_PROPERTY(TColor, TitleFontColor, clWhite)
  KELVO_PROPERTY(TColor, CellColor, clSilver)
  KELVO_PROPERTY(TColor, CellFontColor, clBlack)
  KELVO_PROPERTY(bool, DisplayQtyBox, true)
  KELVO_PROPERTY(bool, DisplayIntPrice, true)
};
