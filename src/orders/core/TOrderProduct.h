#pragma once
// An order line: a row of "CustomerOrderProducts".
#include "TItem.h"

class TOrderProduct : public TItem {
public:
  TOrderProduct(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  KELVO_ITEM_TEXT(ProductCode, "ProductCode")
  KELVO_ITEM_TEXT(Product, "Product")
  KELVO_ITEM_NUMBER(Quantity, "Quantity")
  // The unit price without tax.
  KELVO_ITEM_FLOAT(UnitPrice, "UnitPriceExTax")
  // The tax rate as a fraction: 0.1 is 10 %.
  KELVO_ITEM_FLOAT(TaxRate, "TaxRate")
  // The shopper's custom-field choices as the hosting server sent them.
  KELVO_ITEM_TEXT(CustomFields, "CustomFields")
  quint32 OrderNumber() const { return ReadNumber(QStringLiteral("OrderNumber")); }

private:
  friend class TOrderProducts; // sets the order number of a new line
};
