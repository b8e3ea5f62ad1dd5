/*
 * Finds the first required company field that is blank or unchosen, in the order the Merchant
 * Registration page lists them, and gives its translated label; MissingFieldMessage puts that
 * label into the warning text. Whether the country has states and whether one is chosen are passed
 * in by the caller, so this file needs no lookup tables.
 */
#include "TCompanyCheck.h"

#include "TCompanyInfo.h"

#include <QCoreApplication>

namespace kelvo::admin {
namespace {
QString field(const char *name) { return QCoreApplication::translate("TfrmAdmin", name); }
// A value made only of spaces counts as empty.
bool blank(const QString &s) { return s.trimmed().isEmpty(); }
} // namespace

// Only the first missing field is reported; an empty result means every field is filled.
QString MissingCompanyField(const TCompanyInfo &c, bool countryHasStates, bool stateChosen) {
  if (blank(c.ContactName())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Contact Name"));
  if (blank(c.BusinessName())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Business Name"));
  if (blank(c.BusinessType())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Business Type"));
  if (blank(c.Address())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Address"));
  if (blank(c.City())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "City"));
  // A state is required only when the caller says the country has states.
  if (countryHasStates && !stateChosen) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "State / County"));
  // Country and currency use a negative number for "not chosen".
  if (c.Country() < 0) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Country"));
  if (blank(c.Phone())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Phone Number"));
  if (blank(c.ZipCode())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Zip Code"));
  if (blank(c.Email())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Email"));
  if (blank(c.MainURL())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "URL"));
  if (blank(c.WebsiteName())) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Website Name"));
  if (c.CurrencyUnit() < 0) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Currency Unit"));
  // Only the three weight measurements 0 to 2 are accepted.
  if (c.WeightMeasurement() < 0 || c.WeightMeasurement() > 2) return field(QT_TRANSLATE_NOOP("TfrmAdmin", "Weight Measurement"));
  return {};
}

// The field name is inserted after translation, so each label is translated on its own.
QString MissingFieldMessage(const QString &name) {
  return QCoreApplication::translate("TfrmAdmin", "The required field %1 is empty").arg(name);
}

} // namespace kelvo::admin
