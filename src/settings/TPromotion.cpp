/*
 * Defines the promotion's starting expiry date and its stream table. Money amounts use the Money
 * kind, and the expiry date uses the Date kind.
 */
#include "TPromotion.h"

// A new promotion expires at the moment it is created until a date is set or read from the stream.
TPromotion::TPromotion() : FExpirydate(kelvo::Now()) {}

const TClassInfo &TPromotion::StaticClassInfo() {
  using C = TPromotion;
  // PromotionID is the only entry with an explicit default, 0. The table is built once, on the
  // first call.
  static const TClassInfo info("TPromotion", {
      TPropInfo::Integer("PromotionID", &C::PromotionID, &C::SetPromotionID, 0),
      TPropInfo::Text("PromotionName", &C::PromotionName, &C::SetPromotionName),
      TPropInfo::Text("PromotionDescription", &C::PromotionDescription, &C::SetPromotionDescription),
      TPropInfo::Boolean("IncludeInSideColumns", &C::IncludeInSideColumns, &C::SetIncludeInSideColumns),
      TPropInfo::Integer("PromotionType", &C::PromotionType, &C::SetPromotionType),
      TPropInfo::Boolean("Active", &C::Active, &C::SetActive),
      TPropInfo::Real("Percentage", &C::Percentage, &C::SetPercentage),
      TPropInfo::Money("SpendMoreThanAmount", &C::SpendMoreThanAmount, &C::SetSpendMoreThanAmount),
      TPropInfo::Money("Amount", &C::Amount, &C::SetAmount),
      TPropInfo::Date("Expirydate", &C::Expirydate, &C::SetExpirydate),
      TPropInfo::Integer("PurchaseMoreThanItems", &C::PurchaseMoreThanItems, &C::SetPurchaseMoreThanItems),
  });
  return info;
}
