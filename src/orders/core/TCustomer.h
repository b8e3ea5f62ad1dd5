#pragma once
// A customer: a row of "Customers".
#include "TItem.h"

class TCustomerGroups;

class TCustomer : public TItem {
public:
  TCustomer(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  // The identifier (read-only; given when the customer is first stored, never reused).
  quint32 ID() const { return ReadNumber(QStringLiteral("CustomerID")); }
  KELVO_ITEM_TEXT(Name, "CustomerName")
  KELVO_ITEM_TEXT(EmailAddress, "EmailAddress")
  KELVO_ITEM_TEXT(Address1, "Address1")
  KELVO_ITEM_TEXT(Address2, "Address2")
  KELVO_ITEM_TEXT(City, "City")
  KELVO_ITEM_TEXT(State, "ProvinceState")
  KELVO_ITEM_TEXT(PostCode, "PostCode")
  KELVO_ITEM_TEXT(Country, "Country")
  KELVO_ITEM_TEXT(Phone, "PhoneNumber")
  KELVO_ITEM_TEXT(Fax, "FaxNumber")
  KELVO_ITEM_TEXT(Mobile, "MobileNumber")
  KELVO_ITEM_TEXT(WebPage, "WebPage")
  KELVO_ITEM_TEXT(Note, "Comments")
  KELVO_ITEM_NUMBER(ServerID, "ServerID")

  // The groups the customer belongs to, as they are when first asked for (kept by the customer).
  std::shared_ptr<TCustomerGroups> Groups();
  // Deletes the customer and its memberships; its orders stay.
  void Delete();

protected:
  void BeforeDelete() override;

private:
  std::shared_ptr<TCustomerGroups> m_groups;
};
