/*
 * Store opens a table object for each of the four tables and starts a transaction on each. It then
 * upserts the order row and the customer, replaces the order's lines and payment details, and
 * commits in a fixed sequence. Any exception cancels pending edits, rolls back each table whose
 * transaction had started, and is rethrown.
 */
#include "TOrderImport.h"

#include "TApp.h"
#include "TOrderTables.h"
#include "Table.h"

#include <memory>
#include <vector>

using kelvo::Table;
using kelvo::TableFilter;

namespace {

// Deletes every row of the table's view.
void deleteAll(Table &t) {
  // The first row is taken each time because deleting shifts the view; the loop ends only when the
  // filtered view is empty.
  while (!t.IsEmpty()) {
    t.First();
    t.Delete();
  }
}

} // namespace

void TOrderImport::Store(TApp &app, const TOrderReply &r) {
  const qint64 number = r.orderNumber;
  std::unique_ptr<Table> orders = app.OpenTable(TOrderTables::CustomerOrders);
  std::unique_ptr<Table> lines = app.OpenTable(TOrderTables::CustomerOrderProducts);
  std::unique_ptr<Table> details = app.OpenTable(TOrderTables::OrderProperties);
  std::unique_ptr<Table> customers = app.OpenTable(TOrderTables::Customers);
  if (!orders || !lines || !details || !customers)
    throw kelvo::TableError(kelvo::TableErrorCode::NotOpen, QStringLiteral("Cannot connect to Project Data"));
  // Committed in this order: the order row last.
  const std::vector<Table *> tables = {lines.get(), details.get(), customers.get(), orders.get()};
  std::vector<Table *> started;
  try {
    for (Table *t : tables) {
      t->StartTransaction();
      // A table is recorded only after its StartTransaction succeeds, so the rollback below
      // touches only transactions that were begun.
      started.push_back(t);
    }

    // The order: looked up by its number over the whole table.
    orders->ApplyFilter(TableFilter::Equals("OrderNumber", number), true);
    // Status 0 is set only on a new row; an existing order is edited without writing OrderStatus,
    // so it keeps its status.
    if (orders->IsEmpty()) {
      orders->Append();
      orders->SetValue("OrderNumber", number);
      orders->SetValue("OrderStatus", 0);
    } else {
      orders->First();
      orders->Edit();
    }
    orders->SetValue("DateAndTime", r.date);
    orders->SetValue("Locality", qint64(r.locality));
    orders->SetValue("CustomerName", r.customerName);
    orders->SetValue("CustomerEmail", r.customerEmail);
    orders->SetValue("PhoneNumber", r.phone);
    orders->SetValue("FaxNumber", r.fax);
    orders->SetValue("CustomerAddress1", r.address1);
    orders->SetValue("CustomerAddress2", r.address2);
    orders->SetValue("City", r.city);
    orders->SetValue("Province", r.state);
    orders->SetValue("PostCode", r.postCode);
    orders->SetValue("Country", r.country);
    orders->SetValue("Instructions", r.instructions);
    orders->SetValue("SubTotal", r.subTotal);
    orders->SetValue("Freight", r.freight);
    orders->SetValue("PromotionTotal", r.promotion);
    orders->SetValue("TaxTotal", r.tax);
    orders->SetValue("Total", r.total);
    orders->Post();

    // The customer: the address is a bound value, compared exactly (letter case counts).
    customers->SetOrder({"CustomerID"});
    // The filter narrows the candidates and the loop then compares the text exactly, taking the
    // first match in CustomerID order. An address that differs only in letter case therefore
    // becomes a new customer.
    customers->ApplyFilter(TableFilter::Equals("EmailAddress", r.customerEmail), true);
    bool found = false;
    for (customers->First(); !customers->Eof(); customers->Next())
      if (customers->Value("EmailAddress").toString() == r.customerEmail) {
        found = true;
        break;
      }
    if (found) customers->Edit();
    else customers->Append();
    customers->SetValue("CustomerName", r.customerName);
    customers->SetValue("EmailAddress", r.customerEmail);
    customers->SetValue("PhoneNumber", r.phone);
    customers->SetValue("FaxNumber", r.fax);
    customers->SetValue("Address1", r.address1);
    customers->SetValue("Address2", r.address2);
    customers->SetValue("City", r.city);
    customers->SetValue("ProvinceState", r.state);
    customers->SetValue("PostCode", r.postCode);
    customers->SetValue("Country", r.country);
    customers->Post();

    lines->ApplyFilter(TableFilter::Equals("OrderNumber", number), true);
    // Old lines are deleted inside the same transaction, so a rollback restores them; a reply with
    // no lines leaves the order with none.
    deleteAll(*lines);
    for (const TOrderReplyLine &l : r.lines) {
      lines->Append();
      lines->SetValue("OrderNumber", number);
      lines->SetValue("Quantity", qint64(l.quantity));
      lines->SetValue("Product", l.productName);
      lines->SetValue("ProductCode", l.productCode);
      lines->SetValue("UnitPriceExTax", l.unitPrice);
      lines->SetValue("TaxRate", l.taxRate);
      lines->SetValue("CustomFields", l.customFields);
      lines->Post();
    }

    details->ApplyFilter(TableFilter::Equals("inTOrderId", number), true);
    deleteAll(*details);
    // Each payment entry becomes one key and value row under the order number.
    for (const auto &[title, value] : r.payment) {
      details->Append();
      details->SetValue("inTOrderId", number);
      details->SetValue("vchKey", title);
      details->SetValue("vchValue", value);
      details->Post();
    }

    for (Table *t : tables) t->Commit();
  } catch (...) {
    for (Table *t : started) {
      try {
        // A row still being inserted or edited is cancelled before the rollback. Errors are
        // swallowed so that every started table is rolled back and the original exception is the
        // one that propagates.
        if (t->State() != kelvo::DataSetState::Browse) t->Cancel();
        t->Rollback();
      } catch (...) {
      }
    }
    throw;
  }
}
