/*
 * Constructs an order line by handing binding, row and key to TItem.
 */
#include "TOrderProduct.h"

TOrderProduct::TOrderProduct(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}
