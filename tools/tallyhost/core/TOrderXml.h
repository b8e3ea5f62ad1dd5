#pragma once
// The reply of "GetSingleOrder.asp": an XML document holding the number of orders waiting ("ordersleft",
// this one included) and the next waiting order, or only "ordersleft" 0 when none waits.
#include "THostTypes.h"

#include <QByteArray>
#include <optional>

namespace kelvo::hosting {

QByteArray OrderReplyXml(const std::optional<TOrder> &order, qint64 waiting);

} // namespace kelvo::hosting
