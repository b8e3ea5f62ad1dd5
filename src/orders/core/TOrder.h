#pragma once
// An order downloaded from the hosting server: a row of "CustomerOrders", with its lines and payment
// details in their own tables.
#include "TItem.h"

class TOrderProducts;
class TOrderProperties;

class TOrder : public TItem {
public:
  enum TStatus : quint32 { Incomplete = 0, Complete = 1 };
  enum TLocality : quint32 { Local = 1, Domestic = 2, International = 3 };

  TOrder(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  // "Incomplete" for 0, "Complete" for 1, the number otherwise.
  static QString StatusText(quint32 status);

  // The order's number on the hosting server (0 when it cannot be read). Only a new order takes a number.
  quint32 ID() const;
  void SetID(quint32 number);
  QDateTime Date() const { return ReadDateTime(QStringLiteral("DateAndTime")); }
  void SetDate(const QDateTime &value) { Write(QStringLiteral("DateAndTime"), value); }
  KELVO_ITEM_NUMBER(Status, "OrderStatus")
  KELVO_ITEM_NUMBER(Locality, "Locality")
  KELVO_ITEM_TEXT(CustomerName, "CustomerName")
  KELVO_ITEM_TEXT(EmailAddress, "CustomerEmail")
  KELVO_ITEM_TEXT(Phone, "PhoneNumber")
  KELVO_ITEM_TEXT(Fax, "FaxNumber")
  KELVO_ITEM_TEXT(Address1, "CustomerAddress1")
  KELVO_ITEM_TEXT(Address2, "CustomerAddress2")
  KELVO_ITEM_TEXT(City, "City")
  KELVO_ITEM_TEXT(State, "Province")
  KELVO_ITEM_TEXT(PostCode, "PostCode")
  KELVO_ITEM_TEXT(Country, "Country")
  KELVO_ITEM_FLOAT(SubTotal, "SubTotal")
  KELVO_ITEM_FLOAT(Freight, "Freight")
  KELVO_ITEM_FLOAT(Tax, "TaxTotal")
  KELVO_ITEM_FLOAT(Promotion, "PromotionTotal")
  KELVO_ITEM_FLOAT(Total, "Total")
  KELVO_ITEM_TEXT(Instructions, "Instructions")

  // The order's lines and payment details, as they are when first asked for (kept by the order).
  std::shared_ptr<TOrderProducts> Products();
  std::shared_ptr<TOrderProperties> Properties();
  // Deletes the order with its lines and payment details.
  void Delete() { DeleteRow(); }

protected:
  void BeforeDelete() override;

private:
  std::shared_ptr<TOrderProducts> m_products;
  std::shared_ptr<TOrderProperties> m_properties;
};
