/*
 * Describes the account's order tables as schemas: their fields with types, widths and defaults,
 * and their indexes. Schemas builds the full list anew on each call; Schema and TableNames search
 * or list it, and FileName gives the file that holds a table.
 */
#include "TOrderTables.h"

#include "Table.h"

#include <QCoreApplication>

using kelvo::FieldDef;
using kelvo::FieldType;
using kelvo::IndexDef;
using kelvo::TableSchema;

namespace {

// Width and default are given only where a field needs them, as with the alpha widths and
// OrderStatus's default of 0 below.
FieldDef F(const QString &name, FieldType type, int width = 0, const QVariant &defaultValue = {}) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.width = width;
  f.defaultValue = defaultValue;
  return f;
}

IndexDef Ix(const QString &name, const QStringList &fields, bool unique = false) {
  IndexDef ix;
  ix.name = name;
  ix.fields = fields;
  ix.unique = unique;
  return ix;
}

TableSchema S(const QString &table, QList<FieldDef> fields, QList<IndexDef> indexes = {}) {
  TableSchema s;
  s.tableName = table;
  s.fields = std::move(fields);
  s.indexes = std::move(indexes);
  return s;
}

// Short names for the field types, so the table list below stays readable.
constexpr auto Long = FieldType::Long;
constexpr auto AutoInc = FieldType::AutoInc;
constexpr auto Alpha = FieldType::Alpha;
constexpr auto Memo = FieldType::Memo;
constexpr auto Money = FieldType::Money;
constexpr auto Number = FieldType::Number;
constexpr auto Timestamp = FieldType::Timestamp;

// Texts that come from shoppers get the widest alpha column, so nothing they typed is cut.
constexpr int kText = 255;

} // namespace

QList<TableSchema> TOrderTables::Schemas() {
  // Order headers, their lines and their payment details link by order number (OrderNumber,
  // OrderNumber, inTOrderId); customers link to e-mail groups through CustomerGroupsMM. The unique
  // indexes keep one row per order number and one per customer-group pair.
  return {
      S(CustomerOrders,
        {F("OrderNumber", Long), F("DateAndTime", Timestamp), F("OrderStatus", Long, 0, 0), F("Locality", Long),
         F("CustomerName", Alpha, kText), F("CustomerEmail", Alpha, kText), F("PhoneNumber", Alpha, kText),
         F("FaxNumber", Alpha, 50), F("CustomerAddress1", Alpha, kText), F("CustomerAddress2", Alpha, kText),
         F("City", Alpha, kText), F("Province", Alpha, kText), F("PostCode", Alpha, kText),
         F("Country", Alpha, kText), F("SubTotal", Money), F("Freight", Money), F("TaxTotal", Money),
         F("PromotionTotal", Money), F("Total", Money), F("Instructions", Memo)},
        {Ix("CustomerOrders_OrderNumber", {"OrderNumber"}, true), Ix("CustomerOrders_Status", {"OrderStatus"})}),
      S(CustomerOrderProducts,
        {F("OrderNumber", Long), F("ProductCode", Alpha, kText), F("Product", Alpha, kText), F("Quantity", Long),
         F("UnitPriceExTax", Money), F("TaxRate", Number), F("CustomFields", Memo)},
        {Ix("CustomerOrderProducts_Order", {"OrderNumber"})}),
      S(OrderProperties, {F("inTOrderId", Long), F("vchKey", Alpha, 100), F("vchValue", Alpha, 100)},
        {Ix("OrderProperties_Order", {"inTOrderId"})}),
      S(Customers,
        {F("CustomerID", AutoInc), F("CustomerName", Alpha, kText), F("EmailAddress", Alpha, kText),
         F("Address1", Alpha, kText), F("Address2", Alpha, kText), F("City", Alpha, kText),
         F("ProvinceState", Alpha, kText), F("PostCode", Alpha, kText), F("Country", Alpha, kText),
         F("PhoneNumber", Alpha, kText), F("FaxNumber", Alpha, kText), F("MobileNumber", Alpha, kText),
         F("WebPage", Alpha, kText), F("Comments", Memo), F("ServerID", Long)},
        {Ix("Customers_Email", {"EmailAddress"}), Ix("Customers_Name", {"CustomerName"})}),
      S(EmailGroups, {F("EmailGroupID", AutoInc), F("EmailGroupName", Alpha, 100), F("ParentGroupID", Long)},
        {Ix("EmailGroups_Parent", {"ParentGroupID"})}),
      S(CustomerGroupsMM, {F("CustomerID", Long), F("EmailGroupID", Long)},
        {Ix("CustomerGroupsMM_key", {"CustomerID", "EmailGroupID"}, true),
         Ix("CustomerGroupsMM_Group", {"EmailGroupID"})}),
      S(EmailTemplates,
        {F("TemplateNo", AutoInc), F("TemplateName", Alpha, 100), F("TemplateSubject", Alpha, kText),
         F("Content", Memo)}),
  };
}

TableSchema TOrderTables::Schema(const QString &table) {
  // Names are compared without case, so "customers" finds Customers; the list is rebuilt on each
  // call, and a lookup walks at most all seven tables.
  for (const TableSchema &s : Schemas())
    if (s.tableName.compare(table, Qt::CaseInsensitive) == 0) return s;
  // An unknown name throws a TableError coded FileMissing, with a translated message.
  throw kelvo::TableError(kelvo::TableErrorCode::FileMissing,
                          QCoreApplication::translate("TOrderTables", "There is no order table named %1").arg(table));
}

QStringList TOrderTables::TableNames() {
  QStringList names;
  // Same order as Schemas, each name in its own case.
  for (const TableSchema &s : Schemas()) names << s.tableName;
  return names;
}

QString TOrderTables::FileName(const QString &folder, const QString &table) {
  QString f = folder;
  // A '/' is added only when the folder is not empty and lacks one at its end: "data" and
  // "Customers" give "data/Customers.db", and an empty folder gives "Customers.db".
  if (!f.isEmpty() && !f.endsWith('/')) f += '/';
  return f + table + ".db";
}
