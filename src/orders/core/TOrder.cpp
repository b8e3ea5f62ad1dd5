/*
 * Ties an order row to its detail tables. The lines and payment details are built on first use
 * from the order number and rebuilt when that number changes. Before the row is deleted, the rows
 * keyed to its number in both detail tables are removed.
 */
#include "TOrder.h"

#include "TApp.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderTables.h"
#include "Table.h"

#include <QCoreApplication>

using kelvo::TableFilter;

TOrder::TOrder(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : TItem(std::move(binding), rowId, key) {}

QString TOrder::StatusText(quint32 status) {
  if (status == Incomplete) return QCoreApplication::translate("TOrder", "Incomplete");
  if (status == Complete) return QCoreApplication::translate("TOrder", "Complete");
  return QString::number(status);
}

// Any TableError from the read becomes 0, so callers must treat 0 as "no readable number", not as
// a real order.
quint32 TOrder::ID() const {
  try {
    return ReadNumber(QStringLiteral("OrderNumber"));
  } catch (const kelvo::TableError &) {
    return 0;
  }
}

void TOrder::SetID(quint32 number) {
  if (!IsNew())
    throw kelvo::TableError(kelvo::TableErrorCode::ReadOnlyField,
                            QCoreApplication::translate("TOrder", "The number of a stored order cannot change."));
  Write(QStringLiteral("OrderNumber"), qint64(number));
}

std::shared_ptr<TOrderProducts> TOrder::Products() {
  RequireConnected();
  // The cached object is kept only while it belongs to the current number; after SetID on a new
  // order, the next call builds a fresh one.
  if (!m_products || m_products->OrderNumber() != ID()) m_products = std::make_shared<TOrderProducts>(App(), ID());
  return m_products;
}

std::shared_ptr<TOrderProperties> TOrder::Properties() {
  RequireConnected();
  if (!m_properties || m_properties->OrderNumber() != ID())
    m_properties = std::make_shared<TOrderProperties>(App(), ID());
  return m_properties;
}

void TOrder::BeforeDelete() {
  // Read once before anything goes, because both detail tables key on this number, each under its
  // own column name.
  const qint64 number = ID();
  struct Detail {
    const char *table;
    const char *column;
  };
  for (const Detail &d : {Detail{TOrderTables::CustomerOrderProducts, "OrderNumber"},
                          Detail{TOrderTables::OrderProperties, "inTOrderId"}}) {
    std::unique_ptr<kelvo::Table> rows = App().OpenTable(d.table);
    rows->ApplyFilter(TableFilter::Equals(d.column, number), true);
    // Always deleting the first row of the filtered view, until the view is empty, removes every
    // matching row however the cursor moves.
    while (!rows->IsEmpty()) {
      rows->First();
      rows->Delete();
    }
    App().NotifyTableChanged(d.table, nullptr);
  }
}
