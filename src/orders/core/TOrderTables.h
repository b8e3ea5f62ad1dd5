#pragma once
// The seven order tables of a customer-management account, kept in the account's "cmDB/" folder: one SQLite
// file per table ("CustomerOrders.db" ...), each holding one table of the same name.
//
// Keys: CustomerOrders.OrderNumber is unique (an order is stored once, whatever view looks it up); the
// customer, group and template identifiers are autoincrement keys, so an identifier is never given out
// twice, not even after the row that had the highest one is deleted; a membership (customer, group) is
// stored at most once.
#include "TableSchema.h"

#include <QList>
#include <QString>
#include <QStringList>

class TOrderTables {
public:
  static constexpr const char *CustomerOrders = "CustomerOrders";
  static constexpr const char *CustomerOrderProducts = "CustomerOrderProducts";
  static constexpr const char *OrderProperties = "OrderProperties";
  static constexpr const char *Customers = "Customers";
  static constexpr const char *EmailGroups = "EmailGroups";
  static constexpr const char *CustomerGroupsMM = "CustomerGroupsMM";
  static constexpr const char *EmailTemplates = "EmailTemplates";

  // The tables in their current layout, in the order above.
  static QList<kelvo::TableSchema> Schemas();
  // One table's layout; throws kelvo::TableError for an unknown name.
  static kelvo::TableSchema Schema(const QString &table);
  static QStringList TableNames();
  // The file of a table in a "cmDB/" folder: folder + table + ".db".
  static QString FileName(const QString &folder, const QString &table);
};
