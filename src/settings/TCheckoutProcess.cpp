/*
 * Builds the stream table of TCheckoutProcess. Each entry ties a stored property name to the
 * class's getter and setter and gives its value kind. The function-local static is built on the
 * first call, and the same table is returned every time after that.
 */
#include "TCheckoutProcess.h"

const TClassInfo &TCheckoutProcess::StaticClassInfo() {
  using C = TCheckoutProcess;
  static const TClassInfo info("TCheckoutProcess", {
      TPropInfo::List("MerchantDescription", &C::MerchantDescription, &C::SetMerchantDescription),
      TPropInfo::List("AdditionalInstructions", &C::AdditionalInstructions, &C::SetAdditionalInstructions),
      TPropInfo::Colour("BGColor", &C::BGColor, &C::SetBGColor),
      TPropInfo::Boolean("LocalOrders", &C::LocalOrders, &C::SetLocalOrders),
      TPropInfo::Boolean("DomesticOrders", &C::DomesticOrders, &C::SetDomesticOrders),
      TPropInfo::Boolean("InternationalOrders", &C::InternationalOrders, &C::SetInternationalOrders),
      TPropInfo::Boolean("PriceExcTax", &C::PriceExcTax, &C::SetPriceExcTax),
      TPropInfo::Boolean("PriceIncTax", &C::PriceIncTax, &C::SetPriceIncTax),
      TPropInfo::Boolean("TaxAmount", &C::TaxAmount, &C::SetTaxAmount),
      TPropInfo::Boolean("TaxPercent", &C::TaxPercent, &C::SetTaxPercent),
  });
  return info;
}
