#pragma once
// A customer group (mailing list): a row of "EmailGroups". Groups form a tree by ParentGroupID.
#include "TItem.h"

class TCustomer;
class TCustomers;

class TCustomerGroup : public TItem {
public:
  TCustomerGroup(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  quint32 ID() const { return ReadNumber(QStringLiteral("EmailGroupID")); }
  KELVO_ITEM_TEXT(Name, "EmailGroupName")
  // 0 reads an empty column (a top-level group) and writes one.
  quint32 ParentGroupID() const { return ReadNumber(QStringLiteral("ParentGroupID")); }
  void SetParentGroupID(quint32 id);

  // The members, as they are when first asked for (kept by the group; refreshed by AddMember and
  // RemoveMember).
  std::shared_ptr<TCustomers> Members();
  // Puts a customer into the group; a customer already in it stays there once.
  void AddMember(const TCustomer &customer);
  void RemoveMember(const TCustomer &customer);
  // Deletes the group and its memberships. A group with sub-groups is refused with
  // "Cannot delete this item, it is not empty, it has sub items" and nothing changes.
  void Delete();

protected:
  void BeforeDelete() override;

private:
  std::shared_ptr<TCustomers> m_members;
};
