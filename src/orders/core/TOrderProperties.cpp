/*
 * Builds one order's payment details by filtering OrderProperties on inTOrderId, and makes new
 * details that already carry that number.
 */
#include "TOrderProperties.h"

#include "TOrderTables.h"

TOrderProperties::TOrderProperties(TApp &app, quint32 orderNumber)
    : TCollectionOf(app, TOrderTables::OrderProperties, "inTOrderId"), m_orderNumber(orderNumber) {
  SetBaseFilter(kelvo::TableFilter::Equals("inTOrderId", qint64(orderNumber)));
}

TOrderProperties::ItemPtr TOrderProperties::Add() const {
  ItemPtr detail = newItem();
  detail->Write(QStringLiteral("inTOrderId"), qint64(m_orderNumber));
  return detail;
}
