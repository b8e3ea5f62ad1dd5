/*
 * Gives the stream the property table of the taxation settings: four Boolean price-column switches
 * and two Real freight tax rates, each bound to its getter and setter.
 */
#include "TTaxation.h"

const TClassInfo &TTaxation::StaticClassInfo() {
  using C = TTaxation;
  static const TClassInfo info("TTaxation", {
      TPropInfo::Boolean("PPriceExTax", &C::PPriceExTax, &C::SetPPriceExTax),
      TPropInfo::Boolean("PPriceIncTax", &C::PPriceIncTax, &C::SetPPriceIncTax),
      TPropInfo::Boolean("PTaxPercentage", &C::PTaxPercentage, &C::SetPTaxPercentage),
      TPropInfo::Boolean("PTaxAsPrice", &C::PTaxAsPrice, &C::SetPTaxAsPrice),
      TPropInfo::Real("DomesticFreightTax", &C::DomesticFreightTax, &C::SetDomesticFreightTax),
      TPropInfo::Real("InternationalFreightTax", &C::InternationalFreightTax, &C::SetInternationalFreightTax),
  });
  return info;
}
