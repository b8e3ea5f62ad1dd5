#pragma once
// The required company details the "Merchant Registration" page checks before it sends them to the hosting
// server.
#include <QString>

class TCompanyInfo;

namespace kelvo::admin {

// The name of the first required field that is empty, in the order the page checks them ("Contact Name",
// "Business Name", "Business Type", "Address", "City", "State / County" (only when the country has states
// and none is chosen), "Country", "Phone Number", "Zip Code", "Email", "URL", "Website Name", "Currency Unit",
// "Weight Measurement"); empty when all are given. Country and currency -1 and a weight unit outside 0 to 2
// count as empty.
QString MissingCompanyField(const TCompanyInfo &company, bool countryHasStates, bool stateChosen);
// The warning for a missing field.
QString MissingFieldMessage(const QString &field);

} // namespace kelvo::admin
