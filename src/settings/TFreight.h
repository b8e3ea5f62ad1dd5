#pragma once
// The freight method and its flat charges.
#include "TStreamObject.h"

class TFreight : public TStreamObject {
  KELVO_STREAM_CLASS(TFreight)
public:
  TFreight() = default;

  KELVO_PROPERTY(qint32, FreightMode, 1)

public:
  // Money: rounded to four decimals when set.
  double Local() const { return FLocal; }
  void SetLocal(double value) { FLocal = kelvo::RoundMoney(value); }
  double Domestic() const { return FDomestic; }
  void SetDomestic(double value) { FDomestic = kelvo::RoundMoney(value); }
  double International() const { return FInternational; }
  void SetInternational(double value) { FInternational = kelvo::RoundMoney(value); }

private:
  double FLocal = 0;
  double FDomestic = 0;
  double FInternational = 0;
};
