#pragma once
// The customers: the rows of "Customers" (all of them, or the members of one group).
#include "TCollectionOf.h"
#include "TCustomer.h"

#include <QList>

class TCustomers : public TCollectionOf<TCustomer> {
  Q_OBJECT
public:
  // All customers, in the order of their identifiers.
  explicit TCustomers(TApp &app);
  // The members of a group, listed by name in descending order, as they are now (see Refresh).
  TCustomers(TApp &app, quint32 groupId);

  ItemPtr ItemByID(quint32 id) const { return itemByKey(qint64(id)); }
  // A new customer, stored (and given its identifier) by its Update.
  ItemPtr Add() const { return newItem(); }

  // A member list reads the group's memberships again.
  void Refresh() override;
  // The group whose members this lists; 0 for all customers.
  quint32 GroupID() const { return m_groupId; }

private:
  quint32 m_groupId = 0;
};
