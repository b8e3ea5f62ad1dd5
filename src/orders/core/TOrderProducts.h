#pragma once
// The lines of one order, as they are when first asked for (see Refresh).
#include "TCollectionOf.h"
#include "TOrderProduct.h"

class TOrderProducts : public TCollectionOf<TOrderProduct> {
  Q_OBJECT
public:
  TOrderProducts(TApp &app, quint32 orderNumber);

  quint32 OrderNumber() const { return m_orderNumber; }
  // A new line of this order, stored by its Update.
  ItemPtr Add() const;

private:
  quint32 m_orderNumber;
};
