#pragma once
// What an item of the order model knows of the table its row lives in. Collections own their table
// object and keep this record current; items hold it shared, so an item never reaches a table that is gone:
// when the collection goes, `table` becomes null; when its table is closed (the account is closed or
// another one is opened), `generation` changes and every item made before refuses to work.
#include <QString>
#include <QtGlobal>

namespace kelvo {
class Table;
}
class TApp;

struct TTableBinding {
  TApp *app = nullptr;           // null once the application object is gone
  kelvo::Table *table = nullptr; // the collection's table; null once the collection is gone
  quint64 generation = 0;        // changes whenever the table is closed
  QString tableName;
  // The column an item checks its row by: the identifier (customers, groups, templates, orders) or the
  // order number of an order line or payment detail.
  QString keyField;
};
