/*
 * Adds no behaviour to TItem; the template's properties are the column accessors declared with it.
 */
#include "TEmailTemplate.h"

TEmailTemplate::TEmailTemplate(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}
