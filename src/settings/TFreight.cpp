/*
 * Builds TFreight's stream table. The three flat charges use the Money kind, and their setters
 * round each value to four decimals.
 */
#include "TFreight.h"

const TClassInfo &TFreight::StaticClassInfo() {
  using C = TFreight;
  static const TClassInfo info("TFreight", {
      TPropInfo::Integer("FreightMode", &C::FreightMode, &C::SetFreightMode),
      TPropInfo::Money("Local", &C::Local, &C::SetLocal),
      TPropInfo::Money("Domestic", &C::Domestic, &C::SetDomestic),
      TPropInfo::Money("International", &C::International, &C::SetInternational),
  });
  return info;
}
