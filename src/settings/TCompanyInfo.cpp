/*
 * Builds the stream table of TCompanyInfo: fifteen entries, each pairing a stored name with the
 * getter and setter. The table is built once, on the first call.
 */
#include "TCompanyInfo.h"

const TClassInfo &TCompanyInfo::StaticClassInfo() {
  using C = TCompanyInfo;
  // Country, State and CurrencyUnit are IDs into the lookup databases, so they are streamed as
  // plain integers, not as the names those IDs stand for.
  static const TClassInfo info("TCompanyInfo", {
      TPropInfo::Text("ContactName", &C::ContactName, &C::SetContactName),
      TPropInfo::Text("BusinessName", &C::BusinessName, &C::SetBusinessName),
      TPropInfo::Text("BusinessType", &C::BusinessType, &C::SetBusinessType),
      TPropInfo::Text("Address", &C::Address, &C::SetAddress),
      TPropInfo::Text("City", &C::City, &C::SetCity),
      TPropInfo::Integer("Country", &C::Country, &C::SetCountry),
      TPropInfo::Integer("State", &C::State, &C::SetState),
      TPropInfo::Text("ZipCode", &C::ZipCode, &C::SetZipCode),
      TPropInfo::Text("Phone", &C::Phone, &C::SetPhone),
      TPropInfo::Text("Email", &C::Email, &C::SetEmail),
      TPropInfo::Text("WebsiteName", &C::WebsiteName, &C::SetWebsiteName),
      TPropInfo::Text("RegistrationID", &C::RegistrationID, &C::SetRegistrationID),
      TPropInfo::Integer("CurrencyUnit", &C::CurrencyUnit, &C::SetCurrencyUnit),
      TPropInfo::Integer("WeightMeasurement", &C::WeightMeasurement, &C::SetWeightMeasurement),
      TPropInfo::Text("MainURL", &C::MainURL, &C::SetMainURL),
  });
  return info;
}
