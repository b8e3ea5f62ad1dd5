/*
 * Holds one account's order tables and the registry of collections that follow them. Collections
 * register themselves when they are built, and are held through QPointer, so destroyed ones drop
 * out of the list lazily: Register, Disconnect and the two refresh calls prune them. Connect
 * upgrades the layout and then reopens the kept collections. Disconnect closes every registered
 * collection, kept ones and those items made, before it drops the database pointer. Items report
 * their writes through NotifyTableChanged, which makes the other open collections on the same
 * table read their rows again.
 */
#include "TApp.h"

#include "RegistryStore.h"
#include "TCollection.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailTemplates.h"
#include "TOrderDatabase.h"
#include "TOrderTables.h"
#include "TOrders.h"
#include "Table.h"

#include <QCoreApplication>

using kelvo::Table;

TApp::TApp(QObject *parent) : QObject(parent) {}

TApp::~TApp() {
  // Collections can outlive this object, since windows and items hold them. Clearing the
  // back-pointer after the final close makes their Open return early and makes Clear skip its
  // notice.
  Disconnect();
  for (const QPointer<TCollection> &c : m_collections)
    if (c) c->m_binding->app = nullptr;
}

bool TApp::IsConnected() const { return m_database && m_database->Connected(); }

QString TApp::DatabaseDirectory() const { return IsConnected() ? m_database->Folder() : QString(); }

void TApp::Register(TCollection *collection) {
  // Pruning before appending stops the list filling up with dead pointers as items make and drop
  // collections.
  m_collections.removeAll(nullptr);
  m_collections.append(collection);
}

void TApp::Connect(TOrderDatabase &database) {
  // Closes the previous account's collections first. If a database was set, this also emits
  // ConnectionChanged(false) before the new connection.
  Disconnect();
  m_database = &database;
  try {
    UpgradeTables();
    // Only the kept collections made so far are opened here. One that has not been asked for yet
    // opens itself in its constructor once the model is connected.
    for (TCollection *kept : {static_cast<TCollection *>(m_customers.get()), static_cast<TCollection *>(m_groups.get()),
                              static_cast<TCollection *>(m_templates.get()), static_cast<TCollection *>(m_orders.get())})
      if (kept) kept->Open();
  } catch (...) {
    // Closes anything opened partway and nulls the database, so a failed Connect leaves no
    // half-open account.
    Disconnect();
    throw;
  }
  emit ConnectionChanged(true);
}

void TApp::Disconnect() {
  // The signal fires only when a database was set, so a second Disconnect, or the destructor's
  // Disconnect, stays silent.
  const bool was = m_database != nullptr;
  for (const QPointer<TCollection> &c : m_collections)
    if (c) c->Close();
  m_collections.removeAll(nullptr);
  m_database = nullptr;
  if (was) emit ConnectionChanged(false);
}

std::shared_ptr<TCustomers> TApp::Customers() {
  // The new collection registers itself and opens at once if the model is connected.
  if (!m_customers) m_customers = std::make_shared<TCustomers>(*this);
  return m_customers;
}

std::shared_ptr<TCustomerGroups> TApp::CustomerGroups() {
  if (!m_groups) m_groups = std::make_shared<TCustomerGroups>(*this);
  return m_groups;
}

std::shared_ptr<TEmailTemplates> TApp::EmailTemplates() {
  if (!m_templates) m_templates = std::make_shared<TEmailTemplates>(*this);
  return m_templates;
}

std::shared_ptr<TOrders> TApp::Orders() {
  if (!m_orders) m_orders = std::make_shared<TOrders>(*this);
  return m_orders;
}

std::unique_ptr<Table> TApp::OpenTable(const QString &table) const {
  if (!IsConnected()) return nullptr;
  return m_database->OpenTable(table);
}

QString TApp::ReadSetting(const QString &subkey, const QString &name) const {
  QString key = QString::fromLatin1(kSettingsKey);
  // For example, subkey "settings" reads from "SOFTWARE\Kelvo\CustomerMgt\settings". An empty
  // subkey reads the root key itself.
  if (!subkey.isEmpty()) key += '\\' + subkey;
  return ReadRegistryValue(TRegistryRoot::CurrentUser, key, name, TRegistryValueType::Text, QString()).toString();
}

void TApp::NotifyTableChanged(const QString &table, const Table *source) {
  m_collections.removeAll(nullptr);
  // The loop runs over a copy, so the iteration stays valid if anything reached from Refresh
  // registers a new collection.
  const QList<QPointer<TCollection>> collections = m_collections;
  for (const QPointer<TCollection> &c : collections)
    if (c && c->IsOpen() && c->DataSet() != source && c->TableName().compare(table, Qt::CaseInsensitive) == 0)
      c->Refresh();
}

void TApp::RefreshCollections() {
  m_collections.removeAll(nullptr);
  const QList<QPointer<TCollection>> collections = m_collections;
  for (const QPointer<TCollection> &c : collections)
    if (c && c->IsOpen()) c->Refresh();
}

QString TApp::ExistingCustomersGroupName() { return QCoreApplication::translate("TApp", "Existing Customers"); }
QString TApp::PreSaleRequestsGroupName() { return QCoreApplication::translate("TApp", "Pre Sale Requests"); }

// Brings the tables of an account made by an older version up to the current layout. Every statement is
// a constant text of this program.
void TApp::UpgradeTables() {
  TOrderDatabase &db = *m_database;
  struct Column {
    const char *name;
    const char *statement;
    const char *then;
  };
  // The column list is read once per table. A missing column gets its ALTER, then its follow-up
  // statement if there is one: an account without OrderStatus gets the column, then every existing
  // row is set to 0.
  auto addMissing = [&db](const QString &table, const QList<Column> &columns) {
    const QStringList present = db.Columns(table);
    for (const Column &c : columns) {
      if (present.contains(QString::fromLatin1(c.name), Qt::CaseInsensitive)) continue;
      db.ExecSQL(table, QString::fromLatin1(c.statement));
      if (c.then) db.ExecSQL(table, QString::fromLatin1(c.then));
    }
  };
  addMissing(TOrderTables::CustomerOrders,
             {{"FaxNumber", "ALTER TABLE CustomerOrders ADD COLUMN FaxNumber TEXT", nullptr},
              {"OrderStatus", "ALTER TABLE CustomerOrders ADD COLUMN OrderStatus INTEGER DEFAULT 0",
               "UPDATE CustomerOrders SET OrderStatus = 0"},
              {"PromotionTotal", "ALTER TABLE CustomerOrders ADD COLUMN PromotionTotal REAL", nullptr},
              {"TaxTotal", "ALTER TABLE CustomerOrders ADD COLUMN TaxTotal REAL", nullptr},
              {"Locality", "ALTER TABLE CustomerOrders ADD COLUMN Locality INTEGER", nullptr}});
  addMissing(TOrderTables::CustomerOrderProducts,
             {{"TaxRate", "ALTER TABLE CustomerOrderProducts ADD COLUMN TaxRate REAL", nullptr}});
  // The other tables must be there; reading their layout fails with the table engine's error otherwise.
  for (const char *table : {TOrderTables::Customers, TOrderTables::EmailGroups, TOrderTables::CustomerGroupsMM,
                            TOrderTables::EmailTemplates})
    db.Columns(QString::fromLatin1(table));

  // Seeding happens only while the table holds no group at all. An account that has any group,
  // even a renamed one, gets nothing added.
  std::unique_ptr<Table> groups = db.OpenTable(TOrderTables::EmailGroups);
  if (groups->IsEmpty()) {
    for (const QString &name : {ExistingCustomersGroupName(), PreSaleRequestsGroupName()}) {
      groups->Append();
      groups->SetValue("EmailGroupName", name);
      groups->Post();
    }
  }
  // The seeding table is closed before Connect opens the collections on the same file.
  groups->Close();

  // This table is created whole when it is absent, rather than checked column by column.
  if (!db.TableExists(TOrderTables::OrderProperties)) db.CreateTable(TOrderTables::OrderProperties);
}
