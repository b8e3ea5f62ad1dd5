#pragma once
// The customer groups: the rows of "EmailGroups" (all of them, or the groups of one customer).
#include "TCollectionOf.h"
#include "TCustomerGroup.h"

class TCustomerGroups : public TCollectionOf<TCustomerGroup> {
  Q_OBJECT
public:
  explicit TCustomerGroups(TApp &app);
  // The groups one customer belongs to, as they are now (see Refresh).
  TCustomerGroups(TApp &app, quint32 customerId);

  ItemPtr ItemByID(quint32 id) const { return itemByKey(qint64(id)); }
  ItemPtr Add() const { return newItem(); }

  void Refresh() override;
  quint32 CustomerID() const { return m_customerId; }

private:
  quint32 m_customerId = 0;
};
