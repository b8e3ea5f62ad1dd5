#pragma once
// The store's company details.
#include "TStreamObject.h"

class TCompanyInfo : public TStreamObject {
  KELVO_STREAM_CLASS(TCompanyInfo)
public:
  TCompanyInfo() = default;

  KELVO_PROPERTY(QString, ContactName)
  KELVO_PROPERTY(QString, BusinessName)
  KELVO_PROPERTY(QString, BusinessType)
  KELVO_PROPERTY(QString, Address)
  KELVO_PROPERTY(QString, City)
  // An ID of "country.db"; -1 = none chosen.
  KELVO_PROPERTY(qint32, Country, -1)
  // An ID of "state.db".
  KELVO_PROPERTY(qint32, State, 0)
  KELVO_PROPERTY(QString, ZipCode)
  KELVO_PROPERTY(QString, Phone)
  KELVO_PROPERTY(QString, Email)
  KELVO_PROPERTY(QString, WebsiteName)
  // The merchant's identifier on the hosting server (filled in when the store is registered there).
  KELVO_PROPERTY(QString, RegistrationID)
  // A CurrencyID of "currency.db"; -1 = none chosen.
  KELVO_PROPERTY(qint32, CurrencyUnit, -1)
  // The weight unit chosen in the administration window.
  KELVO_PROPERTY(qint32, WeightMeasurement, 0)
  // The address of the merchant's web site.
  KELVO_PROPERTY(QString, MainURL, QStringLiteral("http://"))
};
