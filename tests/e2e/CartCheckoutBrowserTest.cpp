// A shopper in headless Chromium: a store generated with the standard cart whose checkout address points at a
// TallyHost on loopback. Products go into the cart from a product page (one of them twice: its quantity is
// replaced, not added to), the cart page shows the lines and totals with tax, the checkout takes the cart and
// the shopper's details, and TallyHost then holds exactly that order.
#include "FileHelpers.h"
#include "RegistryStore.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TallyHostProcess.h"
#include "TdmSiteProducer.h"
#include "TestEnvironment.h"
#include "support/DevToolsClient.h"
#include "support/TeaShop.h"
#include "../sitegen/QtPrinters.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using kelvo::test::DevTools;
using kelvo::test::HeadlessChromium;
using kelvo::test::Peer;
using kelvo::test::TallyHostProcess;

namespace {

} // namespace

TEST(CartInBrowser, ProductsIntoTheCartAndThroughTheCheckout) {
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("cc")));

  // The hosting server with one merchant.
  const QString db = folder + QStringLiteral("host.sqlite");
  const qint64 merchant = TallyHostProcess::AddMerchant(db, QStringLiteral("teashop"), QStringLiteral("s3cret pass"));
  ASSERT_GT(merchant, 0);
  TallyHostProcess host(db);
  ASSERT_TRUE(host.Running()) << host.Output().toStdString();
  // The checkout address: plain HTTP to the loopback server ("*").
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                                 QStringLiteral("servername"), TRegistryValueType::Text, "*" + host.HostAndPort()));

  // The store: two teas and a cup, 10 % tax at home and none abroad, prices in euros.
  TSampleCatalogue cat(folder + QStringLiteral("shop"));
  TTallyshop_2 &store = cat.Store();
  const int tea = kelvo::test::SetUpTeaShop(cat, merchant);
  cat.AddProduct(tea, QStringLiteral("Green Tea"), QStringLiteral("T1"), 10.0, true, QStringLiteral("VAT"));
  // (An English store's pages are written in Windows-1252; the checkout still receives the name as it is.)
  cat.AddProduct(tea, QStringLiteral("Tasse à thé"), QStringLiteral("C1"), 4.5, true, QStringLiteral("VAT"));
  cat.AddProduct(tea, QStringLiteral("Black Tea"), QStringLiteral("T10"), 8.0, true, QStringLiteral("VAT"));
  TdmSiteProducer producer(cat.Tables(), store, cat.Folder());
  ASSERT_TRUE(producer.GenerateSite(true));

  Peer server;
  const int port = kelvo::test::FreePort();
  ASSERT_TRUE(kelvo::test::StartStaticServer(server, store.BuiltWebsitePath(), port));
  HeadlessChromium browser;
  QString error;
  ASSERT_TRUE(browser.Start(&error)) << error.toStdString();
  DevTools &dt = browser.devTools;
  const QString list = QStringLiteral("http://127.0.0.1:%1/prod%2.htm").arg(port).arg(tea);
  const QString onCart = QStringLiteral("location.pathname=='/viewcart.htm'&&document.readyState=='complete'&&!!document.forms['ordercart']");

  // Two teas, a cup, then three teas: the tea's quantity becomes 3.
  ASSERT_TRUE(OpenPage(dt, list, "document.forms.length>=3"));
  BuyOnListPage(dt, "T1", 2);
  ASSERT_TRUE(dt.WaitFor(onCart));
  ASSERT_TRUE(OpenPage(dt, list, "document.forms.length>=3"));
  BuyOnListPage(dt, "C1", 1);
  ASSERT_TRUE(dt.WaitFor(onCart));
  ASSERT_TRUE(OpenPage(dt, list, "document.forms.length>=3"));
  BuyOnListPage(dt, "T1", 3);
  ASSERT_TRUE(dt.WaitFor(onCart));

  // The cart page: two lines, the checkout fields, and the totals with tax.
  const auto field = [&dt](const QString &name) {
    return dt.Eval(QStringLiteral("(function(){var e=document.forms['ordercart'].elements['%1'];return e?e.value:null;})()").arg(name)).toString();
  };
  EXPECT_EQ(field("ProductCount"), "2");
  EXPECT_EQ(field("MerchantID"), QString::number(merchant));
  EXPECT_EQ(field("quantity0"), "3");
  EXPECT_EQ(field("prodcode0"), "T1");
  EXPECT_EQ(field("prodname0"), "Green Tea");
  EXPECT_EQ(field("unitprice0"), "10.00");
  EXPECT_EQ(field("domestictax0"), "0.10");
  EXPECT_EQ(field("quantity1"), "1");
  EXPECT_EQ(field("prodcode1"), "C1");
  EXPECT_EQ(field("prodname1"), QStringLiteral("Tasse à thé"));
  EXPECT_EQ(field("unitprice1"), "4.50");
  EXPECT_EQ(dt.Eval("document.forms['ordercart'].action").toString(),
            QStringLiteral("http://%1/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=%2").arg(host.HostAndPort()).arg(merchant));
  // Price with tax 11.00, sub-totals 33.00 and 4.95; totals 37.95 at home and 34.50 abroad.
  const QString table = dt.Eval("document.getElementById('carttable').innerText").toString();
  for (const char *amount : {"\u20ac11.00", "(10.00%)", "\u20ac33.00", "\u20ac4.95"})
    EXPECT_TRUE(table.contains(QString::fromUtf8(amount))) << amount << "\n" << table.toStdString();
  const QString total = dt.Eval("document.getElementById('carttotal').innerText").toString();
  EXPECT_TRUE(total.contains(QString::fromUtf8("\u20ac37.95")) && total.contains(QString::fromUtf8("\u20ac34.50"))) << total.toStdString();
  EXPECT_FALSE(table.contains(QStringLiteral("Black Tea")));

  // Check out: the hosting server's checkout page shows the cart; the shopper fills it in.
  dt.Eval("Array.from(document.forms['ordercart'].elements).find(e=>e.type=='submit').click()");
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('checkout')&&document.readyState=='complete'", 20000))
      << dt.Eval("document.body?document.body.innerText:''").toString().toStdString();
  // Its amounts carry the cart page's symbol (the cart page is written in a Western character set, the form is
  // sent in UTF-8).
  EXPECT_EQ(dt.Eval("document.getElementById('subtotal').innerText").toString(), QString::fromUtf8("\u20ac34.50"));
  PlaceChequeOrder(dt);
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('ordernumber')", 20000))
      << dt.Eval("document.body?document.body.innerText:''").toString().toStdString();
  const QString orderNumber = dt.Eval("document.getElementById('ordernumber').innerText").toString();
  EXPECT_TRUE(dt.errors.isEmpty()) << dt.errors.join("\n").toStdString();

  // TallyHost holds exactly that order.
  QByteArray out;
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db, "--list-orders", QString::number(merchant)}, &out), 0);
  const QString orders = QString::fromUtf8(out);
  EXPECT_TRUE(orders.contains(QStringLiteral("Merchant %1: 1 order(s)").arg(merchant))) << orders.toStdString();
  EXPECT_TRUE(orders.contains(QStringLiteral("Order %1 (waiting)").arg(orderNumber))) << orders.toStdString();
  EXPECT_TRUE(orders.contains(QStringLiteral("Customer: Mei Lin <mei@example.org>")));
  EXPECT_TRUE(orders.contains(QStringLiteral("Destination: 2 (domestic)")));
  EXPECT_TRUE(orders.contains(QStringLiteral("Line: 3 x T1 \"Green Tea\" at 10.00 tax rate 0.1\n"))) << orders.toStdString();
  EXPECT_TRUE(orders.contains(QStringLiteral("Line: 1 x C1 \"Tasse à thé\" at 4.50 tax rate 0.1\n"))) << orders.toStdString();
  EXPECT_EQ(orders.count(QStringLiteral("  Line: ")), 2);
  EXPECT_TRUE(orders.contains(QStringLiteral("SubTotal=34.50 Freight=0.00 Promotion=0.00 Tax=3.45 Total=37.95"))) << orders.toStdString();
}
