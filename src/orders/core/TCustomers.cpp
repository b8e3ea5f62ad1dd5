/*
 * Builds collections of customer rows: every customer ordered by CustomerID, or the members of one
 * group. A member list's Refresh looks up the group's rows in CustomerGroupsMM and limits the
 * collection to those CustomerIDs before the base refresh, so each Refresh reflects the
 * memberships stored at that moment.
 */
#include "TCustomers.h"

#include "TApp.h"
#include "TOrderTables.h"
#include "Table.h"

using kelvo::TableFilter;

TCustomers::TCustomers(TApp &app) : TCollectionOf(app, TOrderTables::Customers, "CustomerID") {
  DataSet()->SetOrder({"CustomerID"});
}

TCustomers::TCustomers(TApp &app, quint32 groupId)
    : TCollectionOf(app, TOrderTables::Customers, "CustomerID"), m_groupId(groupId) {
  DataSet()->SetOrder({"CustomerName"});
  SetDescending(true);
  // Refreshed here so the member filter is in place before the list is first used.
  Refresh();
}

// The members of a group are the customers its membership rows name, read now.
void TCustomers::Refresh() {
  if (m_groupId == 0 || !App() || !App()->IsConnected()) {
    TCollection::Refresh();
    return;
  }
  QList<TableFilter> ids;
  std::unique_ptr<kelvo::Table> memberships = App()->OpenTable(TOrderTables::CustomerGroupsMM);
  for (const kelvo::TableRecord &r : memberships->Query(TableFilter::Equals("EmailGroupID", qint64(m_groupId))))
    ids << TableFilter::Equals("CustomerID", r.Value("CustomerID"));
  // A group with no members gets the None filter instead of an Or of nothing.
  SetBaseFilter(ids.isEmpty() ? TableFilter::None() : TableFilter::Or(ids));
  TCollection::Refresh();
}
