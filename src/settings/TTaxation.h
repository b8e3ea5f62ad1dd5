#pragma once
// Which price columns the product pages show, and the tax rates charged on freight.
#include "TStreamObject.h"

class TTaxation : public TStreamObject {
  KELVO_STREAM_CLASS(TTaxation)
public:
  TTaxation() = default;

  KELVO_PROPERTY(bool, PPriceExTax, false)
  KELVO_PROPERTY(bool, PPriceIncTax, false)
  KELVO_PROPERTY(bool, PTaxPercentage, false)
  KELVO_PROPERTY(bool, PTaxAsPrice, false)
  // Tax rates in percent charged on freight.
  KELVO_PROPERTY(double, DomesticFreightTax, 0.0)
  KELVO_PROPERTY(double, InternationalFreightTax, 0.0)
};
