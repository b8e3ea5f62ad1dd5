// The order model on the tables of real accounts made from the shipped template.
#include "OrderAccount.h"
#include "TCustomerGroups.h"
#include "TCustomerMgt.h"
#include "TCustomers.h"
#include "TEmailTemplates.h"
#include "TOrderDatabase.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderTables.h"
#include "TOrders.h"
#include "Table.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kelvo::test;
using kelvo::TableError;
using kelvo::TableFilter;

namespace {

// The message of the TableError `f` raises ("" when it raises nothing).
template <class F> std::string errorOf(F f) {
  // Runs f and returns the message of a TableError it throws; any other exception is passed on,
  // and the result is a std::string so gtest prints it.
  try {
    f();
  } catch (const TableError &e) {
    return e.Message().toStdString();
  }
  return "";
}

// Stores the customer with Update, which gives it its identifier, and returns the item.
TCustomers::ItemPtr addCustomer(TApp &app, const QString &name, const QString &email) {
  auto c = app.Customers()->Add();
  c->SetName(name);
  c->SetEmailAddress(email);
  c->Update();
  return c;
}

class OrderModel : public ::testing::Test {
protected:
  // Declared before connected_, so the account exists when connected_ is built from it.
  OrderAccount account_;
  ConnectedApp connected_{account_};
  TApp &app() { return *connected_.app; }
};

// A new account holds group 1 "Existing Customers" and group 2 "Pre Sale Requests", the second
// with parent 0.
TEST_F(OrderModel, NewAccountStartsWithTheTwoGroupsOnce) {
  auto groups = app().CustomerGroups();
  ASSERT_EQ(groups->Count(), 2);
  EXPECT_EQ(groups->Items(0)->ID(), 1u);
  EXPECT_EQ(groups->Items(0)->Name(), "Existing Customers");
  EXPECT_EQ(groups->Items(1)->ID(), 2u);
  EXPECT_EQ(groups->Items(1)->Name(), "Pre Sale Requests");
  EXPECT_EQ(groups->Items(1)->ParentGroupID(), 0u);

  // Opening the account again adds nothing; the kept collection follows onto the new connection.
  connected_.dm->CloseDatabase();
  EXPECT_FALSE(app().IsConnected());
  EXPECT_EQ(groups->Count(), 0);
  connected_.dm->OpenDatabase(account_.tables());
  EXPECT_EQ(app().CustomerGroups().get(), groups.get());
  EXPECT_EQ(groups->Count(), 2);
  // An absolute path ending in '/'.
  EXPECT_EQ(app().DatabaseDirectory(), QDir(account_.tables()).absolutePath() + "/");
}

TEST_F(OrderModel, IdentifiersStartAtOneAndAreNeverGivenOutTwice) {
  auto first = addCustomer(app(), "Ann", "ann@example.com");
  auto second = addCustomer(app(), "Bob", "bob@example.com");
  EXPECT_EQ(first->ID(), 1u);
  EXPECT_EQ(second->ID(), 2u);
  const quint32 removed = second->ID();
  // Deleting identifier 2 must not make it free again.
  second->Delete();
  auto third = addCustomer(app(), "Cleo", "cleo@example.com");
  EXPECT_EQ(third->ID(), 3u) << "the deleted customer's identifier is not given to another person";
  EXPECT_NE(third->ID(), removed);

  auto templates = app().EmailTemplates();
  auto t = templates->Add();
  EXPECT_TRUE(t->IsNew());
  // A new template has identifier 0 until stored; templates count from 1 on their own, apart from
  // customers.
  EXPECT_EQ(t->ID(), 0u);
  t->SetName("Thanks");
  t->SetSubject("Thank you for your order");
  t->SetMessageBody("<html><body>Thanks</body></html>");
  t->Update();
  EXPECT_EQ(t->ID(), 1u);
  EXPECT_EQ(templates->ItemByID(1)->Subject(), "Thank you for your order");
}

TEST_F(OrderModel, ItemsReadTheirRowAndStoreOnlyTheirOwnChanges) {
  auto ann = addCustomer(app(), "Ann", "ann@example.com");
  auto bob = addCustomer(app(), "Bob", "bob@example.com");
  auto customers = app().Customers();

  // Ann is being changed and not stored yet; storing Bob does not store Ann's half-made change.
  ann->SetCity("Taipei");
  EXPECT_EQ(ann->City(), "Taipei") << "an item reads what was written to it";
  EXPECT_TRUE(ann->IsModified());
  bob->SetPhone("02-1234");
  bob->Update();
  auto annAgain = customers->ItemByID(ann->ID());
  EXPECT_EQ(annAgain->City(), "") << "Ann's row is untouched";
  EXPECT_EQ(customers->ItemByID(bob->ID())->Phone(), "02-1234");
  ann->Update();
  // annAgain reads the row each time, so it sees Ann's change once stored.
  EXPECT_EQ(annAgain->City(), "Taipei");

  // Update with no change pending raises this error.
  EXPECT_EQ(errorOf([&] { ann->Update(); }), "Cannot update Project in wrong state");

  // Items by position and by identifier.
  ASSERT_EQ(customers->Count(), 2);
  EXPECT_EQ(customers->Items(customers->Count() - 1)->Name(), "Bob");
  // Positions run from 0 to Count() − 1; Count() itself is out of range.
  EXPECT_EQ(errorOf([&] { customers->Items(customers->Count()); }), "The item requested is out of bounds in the index");
  EXPECT_EQ(errorOf([&] { customers->ItemByID(99); }), "The item requested is out of bounds in the keyset");

  // Filters, and an item the filter hides still reads and stores its row.
  customers->SetFilter(TableFilter::Equals("CustomerName", "Bob"));
  EXPECT_EQ(customers->Count(), 1);
  EXPECT_EQ(customers->Current()->Name(), "Bob");
  ann->SetMobile("0912");
  ann->Update();
  EXPECT_EQ(ann->Mobile(), "0912");
  customers->SetFilter(TableFilter());
  EXPECT_EQ(customers->Count(), 2);
  // GoTo makes Ann the current item again once the filter is cleared.
  EXPECT_TRUE(customers->GoTo(ann));
  EXPECT_EQ(customers->Current()->Mobile(), "0912");
}

TEST_F(OrderModel, ItemsNeverOutliveTheirRowOrTheirAccount) {
  auto ann = addCustomer(app(), "Ann", "ann@example.com");
  auto ghost = addCustomer(app(), "Ghost", "ghost@example.com");
  auto ghostAgain = app().Customers()->ItemByID(ghost->ID());
  ghost->Delete();
  // Deleting through one item makes every other item on that row fail.
  EXPECT_EQ(errorOf([&] { ghostAgain->Name(); }), "Record/Key deleted.");

  // Another account: the item of the first one refuses to work instead of reaching a row of the second.
  OrderAccount other("2002", "other");
  // The same app now opens another account, where identifiers start over at 1.
  connected_.dm->OpenDatabase(other.tables());
  auto there = addCustomer(app(), "Someone Else", "else@example.com");
  EXPECT_EQ(there->ID(), 1u);
  EXPECT_FALSE(ann->IsConnected());
  // Ann also has identifier 1, so without this refusal it would read or change "Someone Else"'s
  // row.
  EXPECT_EQ(errorOf([&] { ann->Name(); }), "Cannot connect to Project Data");
  EXPECT_EQ(errorOf([&] {
              ann->SetName("Changed");
              ann->Update();
            }),
            "Cannot connect to Project Data");
  EXPECT_EQ(app().Customers()->Count(), 1);
  EXPECT_EQ(app().Customers()->Items(0)->Name(), "Someone Else");

  // Items kept after the application object is gone fail the same way.
  connected_.dm.reset();
  connected_.app.reset();
  EXPECT_EQ(errorOf([&] { there->Name(); }), "Cannot connect to Project Data");
}

TEST_F(OrderModel, GroupsAndMemberships) {
  auto groups = app().CustomerGroups();
  auto zoe = addCustomer(app(), "Zoe", "zoe@example.com");
  auto amy = addCustomer(app(), "Amy", "amy@example.com");
  auto max = addCustomer(app(), "Max", "max@example.com");
  auto existing = groups->ItemByID(1);
  existing->AddMember(*zoe);
  // The second AddMember of Zoe adds nothing.
  existing->AddMember(*zoe);
  existing->AddMember(*amy);
  existing->AddMember(*max);
  auto members = existing->Members();
  ASSERT_EQ(members->Count(), 3) << "a customer is in a group once";
  EXPECT_EQ(members->Items(0)->Name(), "Zoe") << "members by name, descending";
  EXPECT_EQ(members->Items(1)->Name(), "Max");
  EXPECT_EQ(members->Items(2)->Name(), "Amy");
  EXPECT_EQ(zoe->Groups()->Count(), 1);
  EXPECT_EQ(zoe->Groups()->Items(0)->Name(), "Existing Customers");

  existing->RemoveMember(*max);
  // Members follow RemoveMember at once, without a Refresh.
  EXPECT_EQ(members->Count(), 2);

  // A sub-group keeps its parent: deleting the parent is refused and nothing changes.
  auto sub = groups->Add();
  sub->SetName("Tea Club");
  sub->SetParentGroupID(existing->ID());
  sub->Update();
  EXPECT_EQ(sub->ParentGroupID(), existing->ID());
  sub->AddMember(*amy);
  // A group with a sub-group cannot be deleted, and the refusal leaves its members in place.
  EXPECT_EQ(errorOf([&] { existing->Delete(); }), "Cannot delete this item, it is not empty, it has sub items");
  EXPECT_EQ(groups->Count(), 3);
  EXPECT_EQ(existing->Members()->Count(), 2);

  // The two groups of the new account have no parent; null reads back as 0, as group 2 showed.
  groups->SetFilter(TableFilter::Condition("ParentGroupID", kelvo::FilterOp::IsNull));
  EXPECT_EQ(groups->Count(), 2);
  groups->SetFilter(TableFilter());

  // Deleting a customer takes its memberships along; the groups stay.
  amy->Delete();
  // Deleting a customer is only seen by a member list after Refresh.
  existing->Members()->Refresh();
  EXPECT_EQ(existing->Members()->Count(), 1);
  sub->Members()->Refresh();
  EXPECT_EQ(sub->Members()->Count(), 0);
  EXPECT_EQ(groups->Count(), 3);

  // Deleting a group takes its memberships along; its members stay customers.
  sub->Delete();
  existing->Delete();
  EXPECT_EQ(groups->Count(), 1);
  EXPECT_EQ(app().Customers()->Count(), 2);
  // Zoe's membership went with group 1, so the membership table is empty.
  std::unique_ptr<kelvo::Table> mm = app().OpenTable(TOrderTables::CustomerGroupsMM);
  EXPECT_EQ(mm->RecordCount(), 0);
}

TEST_F(OrderModel, OrdersWithTheirLinesAndPaymentDetails) {
  auto orders = app().Orders();
  auto order = orders->Add();
  // Orders take their number from the caller, not from a counter.
  order->SetID(5001);
  order->SetCustomerName("Ann");
  order->SetTotal(12.3456789);
  order->SetDate(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
  order->Update();
  EXPECT_EQ(order->Status(), 0u);
  // 12.3456789 is kept as 12.3457.
  EXPECT_DOUBLE_EQ(order->Total(), 12.3457) << "money keeps four decimals";
  EXPECT_EQ(errorOf([&] { order->SetID(5002); }), "The number of a stored order cannot change.");

  auto lines = order->Products();
  for (int i = 1; i <= 2; ++i) {
    auto line = lines->Add();
    line->SetProductCode(QString("T%1").arg(i));
    line->SetQuantity(i);
    line->SetTaxRate(0.05);
    line->Update();
  }
  auto detail = order->Properties()->Add();
  detail->SetKey("Card");
  detail->SetValue("**** 1234");
  detail->Update();
  EXPECT_EQ(lines->Count(), 2);
  // Lines take the number of their order.
  EXPECT_EQ(lines->Items(1)->OrderNumber(), 5001u);
  EXPECT_EQ(order->Properties()->Items(0)->Value(), "**** 1234");

  // Another order's lines are not this order's.
  auto other = orders->Add();
  other->SetID(5002);
  other->Update();
  EXPECT_EQ(other->Products()->Count(), 0);

  // Processed orders out of the view are still found by number.
  order->SetStatus(TOrder::Complete);
  order->Update();
  orders->SetFilter(TableFilter::Equals("OrderStatus", 0));
  EXPECT_EQ(orders->Count(), 1);
  // ItemByID finds an order the status filter hides.
  EXPECT_EQ(orders->ItemByID(5001)->Status(), 1u);

  order->Delete();
  // Deleting the order removes its lines and payment details; order 5002 had none, so both tables
  // are empty.
  EXPECT_EQ(app().OpenTable(TOrderTables::CustomerOrderProducts)->RecordCount(), 0);
  EXPECT_EQ(app().OpenTable(TOrderTables::OrderProperties)->RecordCount(), 0);
  orders->SetFilter(TableFilter());
  EXPECT_EQ(orders->Count(), 1);

  auto lonely = orders->Add();
  lonely->SetID(5002);
  // 5002 is already stored, so storing it again is refused.
  EXPECT_EQ(errorOf([&] { lonely->Update(); }), "Key violation.") << "an order number is stored once";
}

TEST_F(OrderModel, DataChangedFollowsTheOrdersTable) {
  auto orders = app().Orders();
  QSignalSpy changed(orders.get(), &TCollection::DataChanged);
  auto order = orders->Add();
  order->SetID(7);
  order->Update();
  // At least one DataChanged follows each store, delete and close.
  EXPECT_GE(changed.count(), 1);
  changed.clear();
  order->Delete();
  EXPECT_GE(changed.count(), 1);
  changed.clear();
  connected_.dm->CloseDatabase();
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(orders->Count(), 0);
}

// Writes a table file with the layout an older version of the program used.
void createOldTable(const QString &file, const char *sql, const char *rows) {
  // Creates the SQLite file if missing, runs the CREATE statement and then the inserts when given;
  // a failed ASSERT leaves only this helper and shows SQLite's error text.
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  if (rows) {
    ASSERT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  sqlite3_close(db);
}

TEST(OrderModelUpgrade, OlderTablesGainTheMissingColumnsAndKeepTheirData) {
  const QString folder = MakeTempFolder("oldaccount") + "/";
  // This layout lacks FaxNumber, OrderStatus, PromotionTotal, TaxTotal and Locality, and the line
  // table lacks TaxRate; OrderProperties.db is not made.
  createOldTable(folder + "CustomerOrders.db",
                 "CREATE TABLE CustomerOrders (OrderNumber INTEGER, DateAndTime TEXT, CustomerName TEXT, "
                 "CustomerEmail TEXT, PhoneNumber TEXT, CustomerAddress1 TEXT, CustomerAddress2 TEXT, City TEXT, "
                 "Province TEXT, PostCode TEXT, Country TEXT, SubTotal REAL, Freight REAL, Total REAL, Instructions TEXT)",
                 "INSERT INTO CustomerOrders (OrderNumber, CustomerName, Total) VALUES (11, 'Old Ann', 9.5), "
                 "(12, 'Old Bob', 20)");
  createOldTable(folder + "CustomerOrderProducts.db",
                 "CREATE TABLE CustomerOrderProducts (OrderNumber INTEGER, ProductCode TEXT, Product TEXT, "
                 "Quantity INTEGER, UnitPriceExTax REAL, CustomFields TEXT)",
                 "INSERT INTO CustomerOrderProducts VALUES (11, 'A1', 'Oolong', 2, 4.75, '')");
  // The other four tables are made with the current schema.
  for (const char *t : {"Customers", "EmailGroups", "CustomerGroupsMM", "EmailTemplates"})
    kelvo::Table::CreateTableFile(TOrderTables::FileName(folder, t), TOrderTables::Schema(t));

  TApp app;
  TdmOrders dm(app);
  dm.OpenDatabase(folder);
  auto orders = app.Orders();
  ASSERT_EQ(orders->Count(), 2);
  auto ann = orders->ItemByID(11);
  EXPECT_EQ(ann->CustomerName(), "Old Ann");
  EXPECT_DOUBLE_EQ(ann->Total(), 9.5);
  // Rows stored before the column existed read status 0 and promotion 0.
  EXPECT_EQ(ann->Status(), 0u) << "existing orders get status 0";
  EXPECT_EQ(orders->ItemByID(12)->Status(), 0u);
  EXPECT_DOUBLE_EQ(ann->Promotion(), 0);
  // The added columns take writes like the old ones.
  ann->SetFax("02-555");
  ann->SetLocality(TOrder::Domestic);
  ann->SetTax(0.86);
  ann->Update();
  EXPECT_EQ(ann->Fax(), "02-555");
  auto line = ann->Products()->Items(0);
  EXPECT_EQ(line->Product(), "Oolong");
  EXPECT_DOUBLE_EQ(line->UnitPrice(), 4.75);
  line->SetTaxRate(0.1);
  line->Update();
  EXPECT_DOUBLE_EQ(ann->Products()->Items(0)->TaxRate(), 0.1);
  EXPECT_TRUE(QFileInfo::exists(folder + "OrderProperties.db")) << "the payment-detail table is made when missing";
  EXPECT_EQ(app.CustomerGroups()->Count(), 2);

  TOrderDatabase db;
  // A separate database object lists the columns actually in the files.
  db.Open(folder);
  for (const char *column : {"FaxNumber", "OrderStatus", "PromotionTotal", "TaxTotal", "Locality"})
    EXPECT_TRUE(db.Columns(TOrderTables::CustomerOrders).contains(column)) << column;
  EXPECT_TRUE(db.Columns(TOrderTables::CustomerOrderProducts).contains("TaxRate"));

  // Opening it again changes nothing more.
  dm.OpenDatabase(folder);
  EXPECT_EQ(app.Orders()->Count(), 2);
  EXPECT_EQ(app.CustomerGroups()->Count(), 2);
}

TEST(OrderModelUpgrade, AMissingTableReachesTheCallerAndNothingStaysOpen) {
  OrderAccount account("1001", "broken");
  // Customers.db is removed, so opening must fail.
  QFile::remove(account.tables() + "Customers.db");
  TApp app;
  TdmOrders dm(app);
  auto orders = app.Orders();
  EXPECT_THROW(dm.OpenDatabase(account.tables()), TableError);
  // After the failure the app is not connected, the module is not open and the kept collection
  // stays empty.
  EXPECT_FALSE(app.IsConnected());
  EXPECT_FALSE(dm.IsOpen());
  EXPECT_EQ(orders->Count(), 0);
  // A folder that does not exist raises TableError too.
  EXPECT_THROW(dm.OpenDatabase(account.folder + "nowhere/"), TableError);
}

} // namespace
