#pragma once
// Test fixture: a real customer-management account made from the shipped "newaccount.dat", with the order
// model connected to its tables.
#include "TApp.h"
#include "TdmOrders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace kelvo::test {

struct OrderAccount {
  // Creates the account (registration ID `registrationId`, password "secret7") in a fresh folder.
  explicit OrderAccount(const QString &registrationId = "1001", const QString &hint = "account");
  QString folder;      // with a trailing separator
  QString accountFile; // folder + "Shop.ord"
  QString tables() const { return folder + "cmDB/"; }
};

// An application object connected to an account's tables (and the account's settings object).
struct ConnectedApp {
  explicit ConnectedApp(const OrderAccount &account);
  ~ConnectedApp();
  std::unique_ptr<TApp> app;
  std::unique_ptr<TdmOrders> dm;
  std::unique_ptr<class TCustomerMgt> settings;
};

// The built TallyCustMngmt run as a merchant's script runs it: `input` on standard input (bounded wait).
struct ProgramRun {
  int exitCode = -1;
  QString out, err;
};
ProgramRun RunOrderManager(const QStringList &args, const QByteArray &input = QByteArray());

// On a private session bus: programs the bus starts get the test's settings and data folders (offscreen),
// and the mail server the bus started is stopped (bounded wait).
void ShareEnvironmentWithTheBus();
void StopMailServer();

} // namespace kelvo::test
