#pragma once
// The payment details of one order, in the order the server sent them.
#include "TCollectionOf.h"
#include "TOrderProperty.h"

class TOrderProperties : public TCollectionOf<TOrderProperty> {
  Q_OBJECT
public:
  TOrderProperties(TApp &app, quint32 orderNumber);

  quint32 OrderNumber() const { return m_orderNumber; }
  ItemPtr Add() const;

private:
  quint32 m_orderNumber;
};
