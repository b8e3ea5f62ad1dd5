#include "OrderAccount.h"

#include "TCustomerMgt.h"
#include "TNewAccount.h"
#include "TestEnvironment.h"

#include <stdexcept>

namespace kelvo::test {

OrderAccount::OrderAccount(const QString &registrationId, const QString &hint) {
  TNewAccount::TFields f;
  f.folder = MakeTempFolder(hint);
  f.fileName = "Shop";
  f.registrationId = registrationId;
  f.businessName = "Tea House";
  f.emailAddress = "shop@example.com";
  f.password = f.confirmation = "secret7";
  f.language = 3081;
  QString message;
  if (TNewAccount::Create(f, &message, &accountFile) != TNewAccount::TProblem::None)
    throw std::runtime_error(message.toStdString());
  folder = f.folder + "/";
}

ConnectedApp::ConnectedApp(const OrderAccount &account)
    : app(std::make_unique<TApp>()), dm(std::make_unique<TdmOrders>(*app)), settings(std::make_unique<TCustomerMgt>()) {
  if (!settings->LoadSettings(account.accountFile)) throw std::runtime_error("account file unreadable");
  app->SetAccount(settings.get());
  dm->OpenDatabase(account.tables());
}

ConnectedApp::~ConnectedApp() {
  dm.reset();
  app.reset();
}

} // namespace kelvo::test
