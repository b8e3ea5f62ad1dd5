#pragma once
// The root of the order model: the connection to the open account's order tables, the account's settings
// object, and the four collections the windows keep (customers, groups, templates, orders). One exists
// while TallyCustMngmt runs; the windows and the command line reach the tables through it.
//
// Connect brings the tables of an account up to the current layout (UpgradeTables) and opens every kept
// collection on them; Disconnect closes every collection (kept ones and those items made) so that nothing
// made for one account ever reaches another.
#include "TMerchant.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace kelvo {
class Table;
}
class TCollection;
class TCustomers;
class TCustomerGroups;
class TEmailTemplates;
class TOrders;
class TOrderDatabase;
class TCustomerMgt;

class TApp : public QObject {
  Q_OBJECT
public:
  static constexpr const char *kSettingsKey = "SOFTWARE\\Kelvo\\CustomerMgt";

  explicit TApp(QObject *parent = nullptr);
  ~TApp() override;

  // Connects the order tables of `database` (not owned; it must stay connected until Disconnect), brings
  // them up to date and opens the kept collections on them. A failure (a missing table, a locked file)
  // leaves the model disconnected and reaches the caller.
  void Connect(TOrderDatabase &database);
  void Disconnect();
  bool IsConnected() const;
  TOrderDatabase *Database() const { return m_database; }
  // The connected "cmDB/" folder, with a trailing separator; empty when not connected.
  QString DatabaseDirectory() const;

  // The open account's settings object (not owned; null without an account).
  void SetAccount(const TCustomerMgt *account) { m_account = account; }
  const TCustomerMgt *Account() const { return m_account; }
  TMerchant Merchant() const { return TMerchant(m_account); }

  // The kept collections, made on first request and kept until the application object goes.
  std::shared_ptr<TCustomers> Customers();
  std::shared_ptr<TCustomerGroups> CustomerGroups();
  std::shared_ptr<TEmailTemplates> EmailTemplates();
  std::shared_ptr<TOrders> Orders();

  // A new table object on one of the order tables, opened (null when not connected).
  std::unique_ptr<kelvo::Table> OpenTable(const QString &table) const;

  // A text value of a subkey of "SOFTWARE\Kelvo\CustomerMgt" ("settings": "servername", "AppDir"); empty
  // when missing.
  QString ReadSetting(const QString &subkey, const QString &name) const;

  // Every open collection over `table` other than the one whose table is `source` reads its rows again
  // (a row written through one collection shows in the others). Called by items after they store.
  void NotifyTableChanged(const QString &table, const kelvo::Table *source);
  // Every open collection reads its rows again (after the order download wrote the tables).
  void RefreshCollections();

  // The names of the two groups every account starts with.
  static QString ExistingCustomersGroupName();
  static QString PreSaleRequestsGroupName();

signals:
  void ConnectionChanged(bool connected);

private:
  friend class TCollection;
  void Register(TCollection *collection);
  void UpgradeTables();

  TOrderDatabase *m_database = nullptr;
  const TCustomerMgt *m_account = nullptr;
  QList<QPointer<TCollection>> m_collections;
  std::shared_ptr<TCustomers> m_customers;
  std::shared_ptr<TCustomerGroups> m_groups;
  std::shared_ptr<TEmailTemplates> m_templates;
  std::shared_ptr<TOrders> m_orders;
};
