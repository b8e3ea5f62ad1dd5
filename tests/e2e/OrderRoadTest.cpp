// The whole order road on one machine: a store generated with the standard cart whose checkout is TallyHost
// on loopback over HTTPS; a shopper in headless Chromium puts two products into the cart and checks out;
// "TallyCustMngmt --download" stores the order with its lines, payment details and customer, after which
// TallyHost hands out nothing; the order's report is written; and a confirmation e-mail to the shopper,
// handed to KelvoSMTPServer (started by a private session bus), reaches an SMTP sink.
#include "FileHelpers.h"
#include "MailPeers.h"
#include "OrderAccount.h"
#include "RegistryStore.h"
#include "TCustomers.h"
#include "TMailSettings.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrders.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TallyHostShop.h"
#include "TdmSiteProducer.h"
#include "TestEnvironment.h"
#include "support/DevToolsClient.h"
#include "support/TeaShop.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

// The browser trusts exactly the hosting server's self-made certificate (its public key's SHA-256).
QString publicKeyPin(const QString &certificate) {
  QProcess p;
  p.start("bash", {"-c", "openssl x509 -in \"$1\" -pubkey -noout | openssl pkey -pubin -outform der | "
                         "openssl dgst -sha256 -binary | base64", "pin", certificate});
  p.waitForFinished(20000);
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

void setMail(const char *name, const QString &value) {
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text, value);
}

} // namespace

TEST(OrderRoad, FromTheShopperToTheConfirmationEmail) {
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  ASSERT_FALSE(qEnvironmentVariable("KELVO_BUS_DATA_HOME").isEmpty()) << "run under dbus-run-session";
  qputenv("XDG_DATA_HOME", qgetenv("KELVO_BUS_DATA_HOME"));
  const QString folder = AddPathSeparator(MakeTempFolder(QStringLiteral("road")));

  // The hosting server over HTTPS with one merchant; the shop's checkout and the order manager point at it.
  TallyHostShop host;
  ASSERT_TRUE(host.Running()) << host.Output().toStdString();
  const qint64 merchant = host.AddMerchant("teashop", "s3cret pass");
  ASSERT_GT(merchant, 0);
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                                 QStringLiteral("servername"), TRegistryValueType::Text, host.HostAndPort()));
  host.Configure();

  // The store, generated with the standard cart.
  TSampleCatalogue cat(folder + QStringLiteral("shop"));
  TTallyshop_2 &store = cat.Store();
  const int tea = kelvo::test::SetUpTeaShop(cat, merchant);
  cat.AddProduct(tea, QStringLiteral("Green Tea"), QStringLiteral("T1"), 10.0, true, QStringLiteral("VAT"));
  cat.AddProduct(tea, QStringLiteral("Tea Cup"), QStringLiteral("C1"), 4.5, true, QStringLiteral("VAT"));
  TdmSiteProducer producer(cat.Tables(), store, cat.Folder());
  ASSERT_TRUE(producer.GenerateSite(true));

  // The shopper: two products into the cart, then through the checkout on the hosting server.
  Peer server;
  const int port = FreePort();
  ASSERT_TRUE(StartStaticServer(server, store.BuiltWebsitePath(), port));
  const QString pin = publicKeyPin(host.CertificateFile());
  ASSERT_FALSE(pin.isEmpty());
  HeadlessChromium browser;
  QString error;
  ASSERT_TRUE(browser.Start(&error, {"--ignore-certificate-errors-spki-list=" + pin})) << error.toStdString();
  DevTools &dt = browser.devTools;
  const QString list = QStringLiteral("http://127.0.0.1:%1/prod%2.htm").arg(port).arg(tea);
  const QString onCart = "location.pathname=='/viewcart.htm'&&document.readyState=='complete'&&!!document.forms['ordercart']";
  ASSERT_TRUE(OpenPage(dt, list, "document.forms.length>=2"));
  BuyOnListPage(dt, "T1", 2);
  ASSERT_TRUE(dt.WaitFor(onCart));
  ASSERT_TRUE(OpenPage(dt, list, "document.forms.length>=2"));
  BuyOnListPage(dt, "C1", 1);
  ASSERT_TRUE(dt.WaitFor(onCart));
  EXPECT_TRUE(dt.Eval("document.forms['ordercart'].action").toString().startsWith("https://" + host.HostAndPort()));
  dt.Eval("Array.from(document.forms['ordercart'].elements).find(e=>e.type=='submit').click()");
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('checkout')&&document.readyState=='complete'", 20000))
      << dt.Eval("document.body?document.body.innerText:''").toString().toStdString();
  PlaceChequeOrder(dt);
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('ordernumber')", 20000))
      << dt.Eval("document.body?document.body.innerText:''").toString().toStdString();
  const quint32 number = dt.Eval("document.getElementById('ordernumber').innerText").toString().trimmed().toUInt();
  ASSERT_GT(number, 0u);

  // The merchant downloads it.
  OrderAccount account(QString::number(merchant), "road");
  ProgramRun r = RunOrderManager({"--download", account.accountFile, "--user", "teashop"}, "secret7\ns3cret pass\n");
  ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_EQ(r.out, "Downloading Order 1 of 1\nAll Orders successfully downloaded\n");
  r = RunOrderManager({"--download", account.accountFile, "--user", "teashop"}, "secret7\ns3cret pass\n");
  EXPECT_EQ(r.out, "There are no orders on the server\n") << "TallyHost hands out nothing more";
  quint32 customerId = 0;
  {
    ConnectedApp c(account);
    const auto order = c.app->Orders()->ItemByID(number);
    EXPECT_EQ(order->CustomerName(), "Mei Lin");
    EXPECT_EQ(order->Instructions(), "Leave at the door");
    const auto lines = order->Products();
    ASSERT_EQ(lines->Count(), 2);
    QStringList codes{lines->Items(0)->ProductCode(), lines->Items(1)->ProductCode()};
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"C1", "T1"}));
    EXPECT_GT(order->Properties()->Count(), 0) << "payment details stored";
    const auto customers = c.app->Customers();
    ASSERT_EQ(customers->Count(), 1);
    EXPECT_EQ(customers->Items(0)->EmailAddress(), "mei@example.org");
    customerId = customers->Items(0)->ID();
  }

  // Its report.
  const QString report = account.folder + "order.html";
  r = RunOrderManager({"--report", account.accountFile, QString::number(number), "--html", report}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile page(report);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("Mei Lin") && text.contains("Green Tea") && text.contains("Tea Cup"));

  // A confirmation e-mail to the shopper through the mail server and a smart host (the SMTP sink).
  mail::TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  setMail("MailPath", MakeTempFolder("roadmail") + "/");
  setMail("UseOption", "1");
  setMail("SmartHost", QStringLiteral("127.0.0.1:%1").arg(sink.Port()));
  ShareEnvironmentWithTheBus();
  QFile body(account.folder + "thanks.html");
  ASSERT_TRUE(body.open(QIODevice::WriteOnly));
  body.write(QStringLiteral("<p>Thank you for order %1.</p>").arg(number).toUtf8());
  body.close();
  r = RunOrderManager({"--add-template", account.accountFile, "Confirmation", "--subject", "Your order", "--body", body.fileName()},
                      "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString templ = r.out.trimmed();
  r = RunOrderManager({"--send", account.accountFile, "--template", templ, "--customer", QString::number(customerId)}, "secret7\n");
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("mei@example.org\tqueued")) << r.out.toStdString();
  ASSERT_TRUE(mail::WaitUntil([&] { return sink.Messages().size() == 1; }, 30000));
  const QByteArray m = sink.Message(0);
  EXPECT_TRUE(m.contains("To: mei@example.org")) << m.toStdString();
  EXPECT_TRUE(m.contains("Subject: Your order")) << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("Thank you for order %1.").arg(number).toUtf8())) << m.toStdString();
  StopMailServer();
}
