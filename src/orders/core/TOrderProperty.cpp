/*
 * Constructs a payment detail by handing binding, row and key to TItem.
 */
#include "TOrderProperty.h"

TOrderProperty::TOrderProperty(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}
