#pragma once
// The store's currency presentation. Setting the symbol, its place, the separators or the decimals (also
// while the catalogue file is read) makes them the process-wide money format at once.
#include "TStreamObject.h"

class TCurrencyInfo : public TStreamObject {
  KELVO_STREAM_CLASS(TCurrencyInfo)
public:
  // Takes the label from the system's country ("$US", "£UK", "$AUD", "$NZ", otherwise "€Euro") and the rest
  // from the current process-wide money format, then applies them back to it.
  TCurrencyInfo();

  // Label of the currency.
  KELVO_PROPERTY(QString, CurrencyType)

public:
  // Currency symbol.
  QString CurrencyStr() const { return FCurrencyStr; }
  void SetCurrencyStr(const QString &value);
  // Place of the symbol: 0 = before, 1 = after, 2 = before with a blank, 3 = after with a blank.
  quint8 CurrencyFmt() const { return FCurrencyFmt; }
  void SetCurrencyFmt(quint8 value);
  QChar ThousandSptr() const { return FThousandSptr; }
  void SetThousandSptr(QChar value);
  QChar DecimalSptr() const { return FDecimalSptr; }
  void SetDecimalSptr(QChar value);
  // Decimals.
  quint8 CurrencyDcls() const { return FCurrencyDcls; }
  void SetCurrencyDcls(quint8 value);

  KELVO_PROPERTY(QString, Country)

public:
  // The label the constructor takes for a country name.
  static QString CurrencyTypeForCountry(const QString &countryName);
  // Makes all five parts the process-wide money format.
  void ApplyMoneyFormat() const;

private:
  QString FCurrencyStr;
  quint8 FCurrencyFmt = 0;
  QChar FThousandSptr;
  QChar FDecimalSptr;
  quint8 FCurrencyDcls = 0;
};
