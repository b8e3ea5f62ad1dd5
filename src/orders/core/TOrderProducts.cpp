/*
 * Builds one order's lines by filtering CustomerOrderProducts on OrderNumber, and makes new lines
 * that already carry that number.
 */
#include "TOrderProducts.h"

#include "TOrderTables.h"

TOrderProducts::TOrderProducts(TApp &app, quint32 orderNumber)
    : TCollectionOf(app, TOrderTables::CustomerOrderProducts, "OrderNumber"), m_orderNumber(orderNumber) {
  SetBaseFilter(kelvo::TableFilter::Equals("OrderNumber", qint64(orderNumber)));
}

TOrderProducts::ItemPtr TOrderProducts::Add() const {
  ItemPtr line = newItem();
  line->Write(QStringLiteral("OrderNumber"), qint64(m_orderNumber));
  return line;
}
