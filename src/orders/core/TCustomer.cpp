/*
 * Adds to a customer row its group list and the removal of its group memberships before the row
 * itself is deleted.
 */
#include "TCustomer.h"

#include "TApp.h"
#include "TCustomerGroups.h"
#include "TOrderTables.h"
#include "Table.h"

TCustomer::TCustomer(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}

std::shared_ptr<TCustomerGroups> TCustomer::Groups() {
  RequireConnected();
  if (!m_groups) m_groups = std::make_shared<TCustomerGroups>(App(), ID());
  return m_groups;
}

void TCustomer::Delete() { DeleteRow(); }

void TCustomer::BeforeDelete() {
  std::unique_ptr<kelvo::Table> memberships = App().OpenTable(TOrderTables::CustomerGroupsMM);
  // All of this customer's memberships are deleted. The notice has no source, so every open
  // membership collection, including a cached Groups list, reads again.
  memberships->ApplyFilter(kelvo::TableFilter::Equals("CustomerID", qint64(ID())), true);
  while (!memberships->IsEmpty()) {
    memberships->First();
    memberships->Delete();
  }
  App().NotifyTableChanged(TOrderTables::CustomerGroupsMM, nullptr);
}
