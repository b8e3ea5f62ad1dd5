/*
 * Builds collections of customer-group rows ordered by EmailGroupID: either every group, or the
 * groups one customer belongs to. For a customer's groups, Refresh reads that customer's rows in
 * CustomerGroupsMM and narrows the collection's base filter to those group identifiers before the
 * usual refresh.
 */
#include "TCustomerGroups.h"

#include "TApp.h"
#include "TOrderTables.h"
#include "Table.h"

using kelvo::TableFilter;

TCustomerGroups::TCustomerGroups(TApp &app) : TCollectionOf(app, TOrderTables::EmailGroups, "EmailGroupID") {
  DataSet()->SetOrder({"EmailGroupID"});
}

TCustomerGroups::TCustomerGroups(TApp &app, quint32 customerId)
    : TCollectionOf(app, TOrderTables::EmailGroups, "EmailGroupID"), m_customerId(customerId) {
  DataSet()->SetOrder({"EmailGroupID"});
  Refresh();
}

// The groups of a customer are the groups its membership rows name, read now.
void TCustomerGroups::Refresh() {
  // Without a customer, or without a connected application, the collection refreshes with its base
  // filter as it stands.
  if (m_customerId == 0 || !App() || !App()->IsConnected()) {
    TCollection::Refresh();
    return;
  }
  QList<TableFilter> ids;
  std::unique_ptr<kelvo::Table> memberships = App()->OpenTable(TOrderTables::CustomerGroupsMM);
  for (const kelvo::TableRecord &r : memberships->Query(TableFilter::Equals("CustomerID", qint64(m_customerId))))
    ids << TableFilter::Equals("EmailGroupID", r.Value("EmailGroupID"));
  // A customer in no group gets the None filter instead of an Or of nothing; rows naming groups 3
  // and 7 give EmailGroupID=3 Or EmailGroupID=7.
  SetBaseFilter(ids.isEmpty() ? TableFilter::None() : TableFilter::Or(ids));
  TCollection::Refresh();
}
