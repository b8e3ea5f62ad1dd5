// Not a test: takes the pictures of the order manager's main window and dialogs for the documentation, in one
// language (scripts/screenshots.sh runs it for English and Chinese Traditional under Xvfb).
//   orders_screenshots OUTPUT_FOLDER LCID SUFFIX
#include "OrderAccount.h"
#include "TAccountLogin.h"
#include "TCustomerMgt.h"
#include "TOrderManagerSession.h"
#include "TOrderDownload.h"
#include "TOrders.h"
#include "TestEnvironment.h"
#include "TfrmAccountPassword.h"
#include "TfrmMerchantProperties.h"
#include "TfrmNewAccount.h"
#include "TfrmOrderAbout.h"
#include "TfrmOrderDownload.h"
#include "TfrmOrderMain.h"
#include "TfrmOrderWelcome.h"
#include "TfrmServerMsg.h"
#include "TTranslationLoader.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TCustomersPage.h"
#include "TEmailLogPage.h"
#include "TEmailMessage.h"
#include "TEmailTemplates.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TTemplatesPage.h"
#include "TfrmCustomer.h"
#include "TfrmCustomerGroupSelect.h"
#include "TfrmEmail.h"
#include "TfrmGroupProperties.h"
#include "TfrmOrder.h"
#include "TGroupingGrid.h"
#include "TOrdersPage.h"
#include <QFile>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// Shows the widget and lets pending events run, then spins a local event loop for 300 ms before
// grab(), so the shot includes painting that arrives after the first pass. It prints whether the
// PNG was written, hides the widget again so the next shot starts from a hidden window, and
// returns the save result, which main ANDs into its exit status.
bool shoot(QWidget &w, const QString &file) {
  w.show();
  QApplication::processEvents();
  QEventLoop wait;
  QTimer::singleShot(300, &wait, &QEventLoop::quit);
  wait.exec();
  const bool saved = w.grab().save(file);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
  w.hide();
  return saved;
}

} // namespace

int main(int argc, char **argv) {
  kelvo::test::PrepareTestEnvironment();
  // The message window and the template preview are web views.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Both settings are made before QApplication is constructed: Qt reads the shared OpenGL context
  // attribute, and the web engine reads this variable, only at start-up.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Needs exactly three arguments after the program name. Any other count prints the usage and
  // exits with 2, which keeps it apart from the 1 returned when a picture could not be written.
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: orders_screenshots OUTPUT_FOLDER LCID SUFFIX\n");
    return 2;
  }
  // The trailing "/" lets every file name below be appended directly. For example "shots" run from
  // /tmp becomes "/tmp/shots/". mkpath also creates any missing parent folders.
  const QString out = QDir(args[1]).absolutePath() + "/";
  const int lcid = args[2].toInt();
  const QString suffix = args[3];
  QDir().mkpath(out);

  // An account with a few orders, as after a download.
  kelvo::test::OrderAccount account("1001", "screenshots");
  // Collects every shot's result. A failed save does not stop the later shots, but it turns the
  // exit status into 1.
  bool ok = true;
  {
    // The seeding TApp and TdmOrders live only inside this block, so they are destroyed before the
    // window's own TApp opens the same account file below.
    TApp app1;
    TdmOrders dm(app1);
    dm.OpenDatabase(account.tables());
    // Two Incomplete orders and one Complete order, so that grouping by status further down yields
    // two groups.
    const struct {
      quint32 number;
      const char *name;
      double total;
      quint32 status;
    } orders[] = {{1042, "Ann Lee", 26.25, TOrder::Incomplete}, {1043, "Wang Xiao-ming", 88.0, TOrder::Complete},
                  {1044, "Bob Wu", 12.5, TOrder::Incomplete}};
    // Each order gets one product line, a "Payment Method" property and a customer of the same
    // name. The customer joins the first customer group, and each record is written by its own
    // Update call.
    for (const auto &o : orders) {
      auto order = app1.Orders()->Add();
      order->SetID(o.number);
      order->SetCustomerName(o.name);
      order->SetStatus(o.status);
      order->SetEmailAddress(QString(o.name).toLower().replace(' ', '.') + "@example.org");
      order->SetAddress1("1 Harbour Street");
      order->SetCity("Sydney");
      order->SetLocality(TOrder::Domestic);
      order->SetSubTotal(o.total);
      order->SetTotal(o.total);
      order->SetInstructions("Leave at the door");
      order->SetDate(QDateTime::currentDateTime());
      order->Update();
      auto line = order->Products()->Add();
      line->SetProductCode("T1");
      line->SetProduct("Green Tea");
      line->SetQuantity(2);
      line->SetUnitPrice(10);
      line->SetTaxRate(0.1);
      line->Update();
      auto detail = order->Properties()->Add();
      detail->SetKey("Payment Method");
      detail->SetValue("Cheque");
      detail->Update();
      auto customer = app1.Customers()->Add();
      customer->SetName(o.name);
      customer->SetEmailAddress(order->EmailAddress());
      customer->SetPhone("02 5550 1234");
      customer->Update();
      // Items(0) needs the account to hold at least one customer group before any customer is
      // added.
      app1.CustomerGroups()->Items(0)->AddMember(*customer);
    }
    // This template's body is reused later as the body of the message window's shot.
    auto t = app1.EmailTemplates()->Add();
    t->SetName("Order confirmation");
    t->SetSubject("Thank you for your order");
    t->SetMessageBody(TEmailMessage::WrapBody("<h2>Thank you!</h2><p>Your teas are on their way.</p>"));
    t->Update();
    // Writes one sent message file under Sent in the tables folder before the e-mail log page is
    // shot. If the file cannot be opened, nothing is written and no error is reported.
    QDir().mkpath(account.tables() + "Sent");
    QFile sent(account.tables() + "Sent/1.eml");
    if (sent.open(QIODevice::WriteOnly))
      sent.write("From: shop@example.com\r\nTo: ann.lee@example.org\r\nSubject: Thank you for your order\r\n\r\nHi");
  }

  TApp model;
  TfrmOrderMain window(model);
  window.resize(900, 600);
  // The stored settings are loaded, then their language is overwritten with the requested LCID, so
  // the pictures follow the command line rather than the account. Ownership of the settings moves
  // into the session.
  auto settings = std::make_unique<TCustomerMgt>();
  settings->LoadSettings(account.accountFile);
  settings->Setlanguage(quint16(lcid));
  window.Session().OpenAccountFile(account.accountFile, std::move(settings));
  window.ApplyLanguage(lcid);
  window.UpdateWindowState();
  QApplication::processEvents();
  ok &= shoot(window, out + "orders-main-" + suffix + ".png");
  // The order grid grouped by status, both groups open.
  {
    // SetGroupColumns({}) afterwards returns the grid to its flat list, so the page shots that
    // follow are not grouped.
    TGroupingGrid *grid = window.pageOrders->dxdbOrders;
    grid->SetGroupColumns({2});
    grid->expandAll();
    ok &= shoot(window, out + "orders-grouped-" + suffix + ".png");
    grid->SetGroupColumns({});
  }
  // Each page is saved as orders-page-<name>-<suffix>.png, e.g. orders-page-maillog-<suffix>.png.
  for (auto [page, name] : {std::pair{TfrmOrderMain::CustomersPage, "customers"}, {TfrmOrderMain::TemplatesPage, "templates"},
                            {TfrmOrderMain::EmailLogPage, "maillog"}}) {
    window.ShowPage(page);
    ok &= shoot(window, out + "orders-page-" + name + "-" + suffix + ".png");
  }
  window.ShowPage(TfrmOrderMain::OrdersPage);
  window.show();

  // Every dialog from here to the message window is built on the window's session. Items(0) picks
  // the first order or customer seeded above.
  TfrmOrderForm orderForm(window.Session());
  orderForm.ShowOrder(model.Orders()->Items(0));
  ok &= shoot(orderForm, out + "orders-order-window-" + suffix + ".png");
  TfrmCustomer customer(window.Session());
  customer.SetCustomer(model.Customers()->Items(0));
  ok &= shoot(customer, out + "orders-customer-" + suffix + ".png");
  TfrmGroupProperties group(window.Session());
  ok &= shoot(group, out + "orders-group-" + suffix + ".png");
  TfrmCustomerGroupSelect chooser(window.Session());
  ok &= shoot(chooser, out + "orders-recipient-chooser-" + suffix + ".png");
  TfrmEmail message(window.Session());
  message.AddCustomerRecipient(model.Customers()->Items(0));
  message.AddGroupRecipient(model.CustomerGroups()->Items(0));
  message.SetSubject("Thank you for your order");
  message.SetBody(model.EmailTemplates()->Items(0)->MessageBody());
  // Waits for the message window to report ready, instead of relying only on the fixed 300 ms wait
  // inside shoot.
  message.WaitUntilReady();
  ok &= shoot(message, out + "orders-message-" + suffix + ".png");

  TfrmOrderWelcome welcome(true);
  ok &= shoot(welcome, out + "orders-welcome-" + suffix + ".png");

  // The form is filled in by hand so the picture shows completed fields. It is never submitted, so
  // no account is created.
  TfrmNewAccount newAccount{QString(), quint16(lcid)};
  newAccount.edtFileName->setText("Tea House");
  newAccount.edtRegistrationID->setText("1001");
  newAccount.edtBusinessName->setText("Tea House");
  newAccount.edtEmail->setText("shop@example.com");
  ok &= shoot(newAccount, out + "orders-new-account-" + suffix + ".png");

  TAccountLogin login;
  // The login is opened only so the password dialog can be built on it. No password is typed.
  login.Open(account.accountFile, nullptr);
  TfrmAccountPassword password(login);
  ok &= shoot(password, out + "orders-password-" + suffix + ".png");

  TfrmOrderDownload download(model.Orders());
  download.edtUserName->setText("shopadmin");
  download.edtPassword->setText("password");
  // The bar and label are set to the second of three orders, with the same label text the dialog
  // would show mid-download. No download actually runs.
  download.pbDownload->setRange(0, 3);
  download.pbDownload->setValue(2);
  download.lblProgress->setText(TOrderDownload::ProgressText(2, 3));
  ok &= shoot(download, out + "orders-download-" + suffix + ".png");

  TfrmServerMsg status;
  status.SetText(TOrderDownload::AllDownloadedMessage());
  ok &= shoot(status, out + "orders-status-" + suffix + ".png");

  TfrmMerchantProperties properties("shop@example.com", "1001", "Tea House");
  ok &= shoot(properties, out + "orders-merchant-properties-" + suffix + ".png");

  TfrmOrderAbout about;
  ok &= shoot(about, out + "orders-about-" + suffix + ".png");

  // The account is closed before exit. The status is 0 only when every picture was written.
  window.Session().CloseAccount();
  return ok ? 0 : 1;
}
