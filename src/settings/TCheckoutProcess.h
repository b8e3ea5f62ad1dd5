#pragma once
// Checkout settings: texts shown to the shopper, accepted destinations and the cart's price columns.
#include "TStreamObject.h"

class TCheckoutProcess : public TStreamObject {
  KELVO_STREAM_CLASS(TCheckoutProcess)
public:
  TCheckoutProcess() = default;

  KELVO_PROPERTY(QStringList, MerchantDescription)
  KELVO_PROPERTY(QStringList, AdditionalInstructions)
  KELVO_PROPERTY(TColor, BGColor, clWhite)
  // Which destinations are accepted.
  KELVO_PROPERTY(bool, LocalOrders, true)
  KELVO_PROPERTY(bool, DomesticOrders, true)
  KELVO_PROPERTY(bool, InternationalOrders, true)
  // Which columns the cart shows.
  KELVO_PROPERTY(bool, PriceExcTax, true)
  KELVO_PROPERTY(bool, PriceIncTax, false)
  KELVO_PROPERTY(bool, TaxAmount, false)
  KELVO_PROPERTY(bool, TaxPercent, true)
};
