/*
 * Manages a customer group as a live row of the EmailGroups table. Its members are the rows of the
 * CustomerGroupsMM join table that pair a CustomerID with the group's EmailGroupID. AddMember and
 * RemoveMember write those join rows through a table of their own, then refresh the member list
 * that Members keeps, if one was already built. Deleting goes through DeleteRow, which calls
 * BeforeDelete first; that refuses a group named as another group's parent and otherwise removes
 * the group's join rows.
 */
#include "TCustomerGroup.h"

#include "TApp.h"
#include "TCustomer.h"
#include "TCustomers.h"
#include "TOrderTables.h"
#include "Table.h"

#include <QCoreApplication>

using kelvo::TableFilter;

TCustomerGroup::TCustomerGroup(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}

void TCustomerGroup::SetParentGroupID(quint32 id) {
  // A parent of 0 is stored as a null column, and ReadNumber turns null back into 0, so 0 and "no
  // parent" are the same value.
  Write(QStringLiteral("ParentGroupID"), id == 0 ? QVariant() : QVariant(qint64(id)));
}

std::shared_ptr<TCustomers> TCustomerGroup::Members() {
  RequireConnected();
  // Built on the first call only; later calls return the same list, which stays as read then
  // unless AddMember or RemoveMember refreshes it.
  if (!m_members) m_members = std::make_shared<TCustomers>(App(), ID());
  return m_members;
}

void TCustomerGroup::AddMember(const TCustomer &customer) {
  RequireConnected();
  const qint64 customerId = customer.ID();
  const qint64 groupId = ID();
  std::unique_ptr<kelvo::Table> memberships = App().OpenTable(TOrderTables::CustomerGroupsMM);
  // An existing row for the pair leaves the table unchanged, so AddMember never adds a second row
  // for the same customer and group.
  if (!memberships->Query(TableFilter::Equals("CustomerID", customerId) && TableFilter::Equals("EmailGroupID", groupId))
           .isEmpty())
    return;
  memberships->Append();
  memberships->SetValue("CustomerID", customerId);
  memberships->SetValue("EmailGroupID", groupId);
  memberships->Post();
  // Only a list already built is refreshed; one not yet built reads the new row when Members first
  // builds it.
  if (m_members) m_members->Refresh();
}

void TCustomerGroup::RemoveMember(const TCustomer &customer) {
  RequireConnected();
  std::unique_ptr<kelvo::Table> memberships = App().OpenTable(TOrderTables::CustomerGroupsMM);
  memberships->ApplyFilter(TableFilter::Equals("CustomerID", qint64(customer.ID())) &&
                               TableFilter::Equals("EmailGroupID", qint64(ID())),
                           true);
  // Deleting the first row until the filtered view is empty removes every row of the pair,
  // duplicates included.
  while (!memberships->IsEmpty()) {
    memberships->First();
    memberships->Delete();
  }
  if (m_members) m_members->Refresh();
}

void TCustomerGroup::Delete() { DeleteRow(); }

void TCustomerGroup::BeforeDelete() {
  const qint64 id = ID();
  std::unique_ptr<kelvo::Table> groups = App().OpenTable(TOrderTables::EmailGroups);
  // Checked before any membership is removed, so a refused delete leaves the group's memberships
  // in place.
  if (!groups->Query(TableFilter::Equals("ParentGroupID", id)).isEmpty())
    throw kelvo::TableError(kelvo::TableErrorCode::General,
                            QCoreApplication::translate("TCustomerGroup",
                                                        "Cannot delete this item, it is not empty, it has sub items"));
  std::unique_ptr<kelvo::Table> memberships = App().OpenTable(TOrderTables::CustomerGroupsMM);
  // Every join row of the group goes, so no membership is left naming the deleted group.
  memberships->ApplyFilter(TableFilter::Equals("EmailGroupID", id), true);
  while (!memberships->IsEmpty()) {
    memberships->First();
    memberships->Delete();
  }
}
