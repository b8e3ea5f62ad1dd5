#pragma once
// A payment detail of an order (title and value): a row of "OrderProperties".
#include "TItem.h"

class TOrderProperty : public TItem {
public:
  TOrderProperty(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  KELVO_ITEM_TEXT(Value, "vchValue")
  KELVO_ITEM_TEXT(Key, "vchKey")

private:
  friend class TOrderProperties; // sets the order number of a new line
};
