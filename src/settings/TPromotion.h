#pragma once
// The store's promotion.
#include "TStreamObject.h"

class TPromotion : public TStreamObject {
  KELVO_STREAM_CLASS(TPromotion)
public:
  TPromotion();

  // Declared default 0.
  KELVO_PROPERTY(qint32, PromotionID, 0)
  KELVO_PROPERTY(QString, PromotionName)
  KELVO_PROPERTY(QString, PromotionDescription)
  KELVO_PROPERTY(bool, IncludeInSideColumns, false)
  KELVO_PROPERTY(qint32, PromotionType, 0)
  KELVO_PROPERTY(bool, Active, false)
  KELVO_PROPERTY(double, Percentage, 0.0)

public:
  // Money: rounded to four decimals when set.
  double SpendMoreThanAmount() const { return FSpendMoreThanAmount; }
  void SetSpendMoreThanAmount(double value) { FSpendMoreThanAmount = kelvo::RoundMoney(value); }
  double Amount() const { return FAmount; }
  void SetAmount(double value) { FAmount = kelvo::RoundMoney(value); }

private:
  double FSpendMoreThanAmount = 0;
  double FAmount = 0;

  // Days since 30 December 1899 (kelvo::FromDateTime gives a QDateTime); the current time by default.
  KELVO_PROPERTY(TDateTime, Expirydate, 0.0)
  KELVO_PROPERTY(qint32, PurchaseMoreThanItems, 0)
};
