// The order download against real peers on loopback: TallyHost over HTTPS (shoppers' orders placed through
// its checkout), and the scripted HTTPS peer for the replies a well-behaved server never sends.
#include "OrderAccount.h"
#include "ScriptedPeer.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TFormEncoding.h"
#include "THostingServer.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderTables.h"
#include "TOrders.h"
#include "TallyHostShop.h"
#include "Table.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>
#include <clocale>
#include <gtest/gtest.h>

using namespace kelvo::test;
using kelvo::TableFilter;

namespace {

// Opens the named table through the app and returns its record count, so a test can check a table
// directly instead of through an item collection.
int rows(TApp &app, const char *table) { return app.OpenTable(table)->RecordCount(); }

// ---- against TallyHost ------------------------------------------------------------------------------------

class DownloadFromTallyHost : public ::testing::Test {
protected:
  // One shop serves the whole suite; each test keeps to itself through a merchant of its own made
  // in SetUp, so orders placed in one test never reach another.
  static void SetUpTestSuite() { shop_ = new TallyHostShop; }
  static void TearDownTestSuite() {
    delete shop_;
    shop_ = nullptr;
  }
  // Every test gets a new user name from the static counter ("merchant1", then "merchant2", ...),
  // so AddMerchant never meets a name the shared shop already holds.
  void SetUp() override {
    // When the shop is not running, the test stops here and shows the shop's output.
    ASSERT_TRUE(shop_->Running()) << shop_->Output().toStdString();
    user_ = QString("merchant%1").arg(++users_);
    merchant_ = shop_->AddMerchant(user_, kPassword);
    // AddMerchant's result is used as the merchant number; any value of zero or less stops the
    // test.
    ASSERT_GT(merchant_, 0);
    // The account is named by the merchant number as text, so the download sends this merchant's
    // number.
    account_ = std::make_unique<OrderAccount>(QString::number(merchant_));
    connected_ = std::make_unique<ConnectedApp>(*account_);
    shop_->Configure();
  }
  TApp &app() { return *connected_->app; }
  // Places one order through the shop's checkout with a single line: the given code, the name "Tea
  // " plus the code, the quantity, the price and a tax rate of "0.10". The returned order number
  // is checked by callers to be greater than zero.
  qint64 place(const QString &code, const QString &email = "wang@example.com", int quantity = 1,
               const QString &price = "10.00") {
    // The customer name is a fixed UTF-8 string, compared byte for byte with the stored name in
    // ThreeOrdersAreStoredAndConfirmed.
    return shop_->PlaceOrder(merchant_, {{code, "Tea " + code, quantity, price, "0.10"}},
                             QString::fromUtf8("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"), email);
  }
  // Fetches straight from the shop as this merchant and reads the "ordersleft" element, which the
  // tests treat as the number of orders still waiting on the server.
  QString waiting() { return XmlElement(shop_->Fetch(merchant_, user_, kPassword), "ordersleft"); }

  // Holds a space and an '&', both of which must be encoded in a form body.
  static constexpr const char *kPassword = "s3cret pw&1";
  static TallyHostShop *shop_;
  static int users_;
  QString user_;
  qint64 merchant_ = 0;
  std::unique_ptr<OrderAccount> account_;
  std::unique_ptr<ConnectedApp> connected_;
};
TallyHostShop *DownloadFromTallyHost::shop_ = nullptr;
int DownloadFromTallyHost::users_ = 0;

TEST_F(DownloadFromTallyHost, NoOrdersOnTheServer) {
  auto orders = app().Orders();
  // Counts DownloadProgress emissions; with no orders there must be none.
  QSignalSpy progress(orders.get(), &TOrders::DownloadProgress);
  EXPECT_EQ(orders->DownloadOrders(user_, kPassword), "There are no orders on the server");
  EXPECT_EQ(progress.count(), 0);
  EXPECT_EQ(orders->Count(), 0);
  EXPECT_EQ(app().Customers()->Count(), 0);
}

TEST_F(DownloadFromTallyHost, ThreeOrdersAreStoredAndConfirmed) {
  const qint64 first = place("A1", "wang@example.com", 2, "12.50");
  const qint64 second = place("B2", "lee@example.com");
  const qint64 third = place("C3", "wang@example.com", 1, "7.25");
  ASSERT_GT(first, 0);
  // Order numbers rise in the order the orders were placed.
  ASSERT_GT(third, second);
  // Fetched before the download: it holds the first order, whose Total is compared with the stored
  // one, and its "ordersleft" of 3 counts the offered order too.
  const QByteArray firstReply = shop_->Fetch(merchant_, user_, kPassword);
  ASSERT_EQ(XmlElement(firstReply, "ordersleft"), "3");

  auto orders = app().Orders();
  QList<QPair<int, int>> steps;
  // Records every (done, total) pair the download reports.
  QObject::connect(orders.get(), &TOrders::DownloadProgress, [&](int done, int total) { steps << qMakePair(done, total); });
  EXPECT_EQ(orders->DownloadOrders(user_, kPassword), "All Orders successfully downloaded");
  // One step per stored order, each with the total read from the server: three orders give (1,3),
  // (2,3), (3,3).
  EXPECT_EQ(steps, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(waiting(), "0") << "every order was confirmed";

  ASSERT_EQ(orders->Count(), 3) << "the orders show in the kept collection as they are stored";
  auto order = orders->ItemByID(quint32(first));
  EXPECT_EQ(order->Status(), 0u);
  EXPECT_EQ(order->CustomerName(), QString::fromUtf8("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"));
  EXPECT_EQ(order->EmailAddress(), "wang@example.com");
  // City, locality and instructions are not passed by place(); they come from the shop's checkout.
  EXPECT_EQ(order->City(), "Taipei");
  EXPECT_EQ(order->Locality(), 1u);
  EXPECT_EQ(order->Instructions(), "Leave at the door");
  // 2 × 12.50 = 25.00, the sub-total without tax.
  EXPECT_DOUBLE_EQ(order->SubTotal(), 25.0);
  // Compared with the server's own Total rather than a sum worked out here, so tax and freight
  // rules stay the shop's.
  EXPECT_DOUBLE_EQ(order->Total(), XmlElement(firstReply, "Total").toDouble());
  auto lines = order->Products();
  ASSERT_EQ(lines->Count(), 1);
  EXPECT_EQ(lines->Items(0)->ProductCode(), "A1");
  EXPECT_EQ(lines->Items(0)->Quantity(), 2u);
  EXPECT_DOUBLE_EQ(lines->Items(0)->UnitPrice(), 12.5);
  EXPECT_DOUBLE_EQ(lines->Items(0)->TaxRate(), 0.1);
  EXPECT_GE(order->Properties()->Count(), 1) << "the payment details";
  EXPECT_EQ(orders->ItemByID(quint32(third))->Products()->Items(0)->ProductCode(), "C3");

  // Two shoppers: the second order of the same address updated the customer instead of adding one.
  auto customers = app().Customers();
  ASSERT_EQ(customers->Count(), 2);
  EXPECT_EQ(customers->Items(0)->EmailAddress(), "wang@example.com");
  EXPECT_EQ(customers->Items(1)->EmailAddress(), "lee@example.com");
}

TEST_F(DownloadFromTallyHost, AWrongPasswordStoresNothingAndLeavesTheOrderWaiting) {
  ASSERT_GT(place("A1"), 0);
  // Trimmed because the server's text may carry white space around it.
  EXPECT_EQ(app().Orders()->DownloadOrders(user_, "wrong").trimmed(), "Invalid user name or password.")
      << "the server's own text";
  EXPECT_EQ(app().Orders()->Count(), 0);
  EXPECT_EQ(app().Customers()->Count(), 0);
  // Nothing was confirmed, so the one order is still waiting.
  EXPECT_EQ(waiting(), "1");
}

TEST_F(DownloadFromTallyHost, AnUnknownCertificateIsRefused) {
  ASSERT_GT(place("A1"), 0);
  // Points the client at the shop again but with an empty certificate path, so the shop's
  // certificate is not one the client accepts.
  ConfigureHostingServer(shop_->HostAndPort(), QString());
  const QString message = app().Orders()->DownloadOrders(user_, kPassword);
  EXPECT_TRUE(message.startsWith("Error Retreiving Order ")) << message.toStdString();
  EXPECT_TRUE(message.contains("certificate", Qt::CaseInsensitive)) << message.toStdString();
  EXPECT_EQ(app().Orders()->Count(), 0);
  EXPECT_EQ(waiting(), "1");
}

// Under a German locale, where the decimal separator is a comma, the amounts in the reply must
// still be read as 12.75 and 3 × 12.75 = 38.25.
TEST_F(DownloadFromTallyHost, AGermanDesktopStoresTheSameAmounts) {
  const qint64 number = place("A1", "wang@example.com", 3, "12.75");
  ASSERT_GT(number, 0);
  const QByteArray reply = shop_->Fetch(merchant_, user_, kPassword);
  const QLocale before;
  // Copied into a std::string because the pointer setlocale returns may be overwritten by the next
  // setlocale call.
  const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
  // A missing German locale fails the test instead of running it under the wrong one.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale is installed (locales-all)";
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString message = app().Orders()->DownloadOrders(user_, kPassword);
  // Both locales are put back before any check, so a failing check cannot leave later tests
  // running in German.
  QLocale::setDefault(before);
  std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_NUMERIC, numeric.c_str());
  EXPECT_EQ(message, "All Orders successfully downloaded");
  auto order = app().Orders()->ItemByID(quint32(number));
  EXPECT_DOUBLE_EQ(order->SubTotal(), 38.25);
  EXPECT_DOUBLE_EQ(order->Total(), XmlElement(reply, "Total").toDouble());
  EXPECT_DOUBLE_EQ(order->Products()->Items(0)->UnitPrice(), 12.75);
}

// ---- against the scripted peer -------------------------------------------------------------------------------

// An order reply as the hosting server writes it.
QString orderXml(int number, int left, const QString &email = "ann@example.com", const QString &subTotal = "20.00",
                 const QString &code = "T1") {
  // Placeholders: %1 order number, %2 "ordersleft", %3 e-mail, %4 SubTotal, %5 product code. The
  // Total stays 27.00 (20.00 + 5.00 + 2.00 with the default sub-total) whatever SubTotal is
  // passed. The first arg() fills %1, the second fills %2 as the lowest left, and the three-value
  // arg() fills %3 to %5. The e-mail is escaped for XML markup.
  return QString("<?xml version=\"1.0\"?><orderreply><ordersleft>%2</ordersleft><order><OrderNumber>%1</OrderNumber>"
                 "<DateTime>2024-06-19 14:05:30</DateTime><Geography>2</Geography><CustomerName>Ann Lee</CustomerName>"
                 "<CustomerEmail>%3</CustomerEmail><Phone>02-1234</Phone><Fax></Fax><Address1>9 New Rd</Address1>"
                 "<Address2></Address2><City>Tainan</City><StateProvince>TNN</StateProvince><PostCode>700</PostCode>"
                 "<Country>Taiwan</Country><AdditionalInstructions></AdditionalInstructions><SubTotal>%4</SubTotal>"
                 "<FreightTotal>5.00</FreightTotal><TaxTotal>2.00</TaxTotal><Total>27.00</Total><PaymentMethod>"
                 "<detail title=\"Method\">Cheque</detail></PaymentMethod><products><product><Quantity>2</Quantity>"
                 "<ProductName>Oolong</ProductName><ProductCode>%5</ProductCode><UnitPrice>10.00</UnitPrice>"
                 "<TaxRate>0.1</TaxRate><CustomFields></CustomFields></product></products></order></orderreply>")
      .arg(number)
      .arg(left)
      .arg(email.toHtmlEscaped(), subTotal, code);
}

// The paths the client posts to: one fetches the next order, the other confirms one order by
// number.
const char *kFetch = "/App2Server/GetSingleOrder.asp";
const char *kConfirm = "/App2Server/ConfirmSingleOrder.asp";

class DownloadFromScriptedPeer : public ::testing::Test {
protected:
  // Each call makes a fresh certificate folder and peer, and points the client at the peer with
  // the certificate just made, so the connection is accepted.
  // AConfirmationOtherThanOkEndsTheDownload calls it again for each case, replacing the peer,
  // account and app.
  void SetUp() override {
    const QString certs = MakeTempFolder("peercert");
    ASSERT_FALSE(TallyHostProcess::MakeCertificate(certs).isEmpty());
    peer_ = std::make_unique<ScriptedPeer>(certs);
    ASSERT_TRUE(peer_->Running());
    ConfigureHostingServer(peer_->HostAndPort(), certs + "/tallyhost.crt");
    account_ = std::make_unique<OrderAccount>("1001");
    connected_ = std::make_unique<ConnectedApp>(*account_);
  }
  TApp &app() { return *connected_->app; }
  // The password holds an '&', so the form encoding must keep it inside the one field.
  QString download() { return app().Orders()->DownloadOrders("ann", "pw&1"); }
  // Keeps the recorded requests to one path, in the order the peer received them.
  QList<RecordedRequest> sent(const char *path) {
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : peer_->Requests())
      if (r.path == path) out << r;
    return out;
  }
  // Returns the first form field with that name from the decoded body, or an empty string when
  // there is none.
  static QString field(const RecordedRequest &r, const QString &name) {
    for (const auto &[n, v] : kelvo::net::DecodeFormFields(r.body))
      if (n == name) return v;
    return QString();
  }

  std::unique_ptr<ScriptedPeer> peer_;
  std::unique_ptr<OrderAccount> account_;
  std::unique_ptr<ConnectedApp> connected_;
};

TEST_F(DownloadFromScriptedPeer, TheExchangeFieldByField) {
  // Each brace is one reply, served in turn. TheExchangeFieldByField and
  // OrdersLeftIsReadFromEveryReply show that one confirm reply answers every confirmation;
  // AnOrderOfferedAgainAfterItsConfirmationStopsTheDownload shows the last reply is served again
  // once the list runs out.
  peer_->SetReplies(kFetch, {{orderXml(100, 2)}, {orderXml(101, 1)}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "All Orders successfully downloaded");
  const QList<RecordedRequest> all = peer_->Requests();
  // Fetch and confirm alternate, and no third fetch follows the reply whose "ordersleft" was 1.
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[0].path, kFetch);
  EXPECT_EQ(all[1].path, kConfirm);
  EXPECT_EQ(all[2].path, kFetch);
  EXPECT_EQ(all[3].path, kConfirm);
  using kelvo::net::TFormFields;
  // The fetch carries the merchant number, user, password and program version; decoding shows the
  // '&' in the password came through whole.
  EXPECT_EQ(kelvo::net::DecodeFormFields(all[0].body),
            (TFormFields{{"Merchantid", "1001"}, {"username", "ann"}, {"password", "pw&1"}, {"Version", kelvo::net::VersionText()}}));
  // The confirmation adds "orderid" with the number of the order just stored, 101 for the second
  // one.
  EXPECT_EQ(kelvo::net::DecodeFormFields(all[3].body),
            (TFormFields{{"Merchantid", "1001"}, {"username", "ann"}, {"password", "pw&1"}, {"orderid", "101"},
                         {"Version", kelvo::net::VersionText()}}));
  for (const RecordedRequest &r : all) {
    // 65001 is the Windows code page number of UTF-8.
    EXPECT_EQ(r.headers.value("codepage"), "65001");
    EXPECT_EQ(r.headers.value("user-agent"), "Tallyshop Professional 3.00");
    EXPECT_EQ(r.headers.value("content-type"), "application/x-www-form-urlencoded");
  }
  EXPECT_EQ(app().Orders()->Count(), 2);
  // Nothing is written beside the programs.
  EXPECT_FALSE(QFileInfo::exists(BinDir() + "/order.xml"));
}

// Each step's total is the orders stored before that reply plus its "ordersleft": 0+2=2, 1+3=4,
// 2+2=4, 3+1=4. The download stops after the fourth, so order 999 is never fetched.
TEST_F(DownloadFromScriptedPeer, OrdersLeftIsReadFromEveryReply) {
  // An order arrives on the server while the download runs: the total grows and the new order comes along.
  peer_->SetReplies(kFetch, {{orderXml(100, 2)}, {orderXml(101, 3)}, {orderXml(102, 2)}, {orderXml(103, 1)},
                             {orderXml(999, 1)}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  auto orders = app().Orders();
  QList<QPair<int, int>> steps;
  QObject::connect(orders.get(), &TOrders::DownloadProgress, [&](int done, int total) { steps << qMakePair(done, total); });
  EXPECT_EQ(download(), "All Orders successfully downloaded");
  EXPECT_EQ(steps, (QList<QPair<int, int>>{{1, 2}, {2, 4}, {3, 4}, {4, 4}}));
  EXPECT_EQ(sent(kFetch).size(), 4);
  EXPECT_EQ(sent(kConfirm).size(), 4);
  EXPECT_EQ(orders->Count(), 4);
}

// Two customers whose addresses differ only in letter case; the download must update exactly one
// of them.
TEST_F(DownloadFromScriptedPeer, AQuoteInTheAddressFindsTheSameCustomer) {
  auto customers = app().Customers();
  auto obrien = customers->Add();
  obrien->SetName("Old Name");
  obrien->SetEmailAddress("o'brien@example.com");
  obrien->SetNote("Prefers green tea");
  obrien->Update();
  // Group 1 exists in every new account.
  app().CustomerGroups()->ItemByID(1)->AddMember(*obrien);
  auto shouting = customers->Add();
  shouting->SetName("Other Person");
  shouting->SetEmailAddress("O'Brien@example.com");
  shouting->Update();

  // One order with "ordersleft" 1, from the address holding the apostrophe.
  peer_->SetReplies(kFetch, {{orderXml(100, 1, "o'brien@example.com")}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "All Orders successfully downloaded");
  ASSERT_EQ(customers->Count(), 2) << "the address with a quote matched its customer exactly";
  EXPECT_EQ(obrien->Name(), "Ann Lee");
  EXPECT_EQ(obrien->City(), "Tainan");
  EXPECT_EQ(obrien->Note(), "Prefers green tea") << "notes stay";
  EXPECT_EQ(obrien->Groups()->Count(), 1) << "groups stay";
  EXPECT_EQ(shouting->Name(), "Other Person") << "an address in other letter case is another customer";

  // An address differing only in letter case from every customer makes a new one.
  peer_->SetReplies(kFetch, {{orderXml(101, 1, "o'brien@EXAMPLE.com")}});
  EXPECT_EQ(download(), "All Orders successfully downloaded");
  EXPECT_EQ(customers->Count(), 3);
}

TEST_F(DownloadFromScriptedPeer, AConfirmationOtherThanOkEndsTheDownload) {
  // A failed confirmation returns the server's text as it stands; a bare "Result=OK" without the
  // line end is not taken as a confirmation and comes back the same way; an empty reply gets a
  // message of its own.
  const std::pair<const char *, const char *> cases[] = {
      {"Result=Failed\r\nReason=Order is locked\r\n", "Result=Failed\r\nReason=Order is locked\r\n"},
      {"Result=OK", "Result=OK"},
      {"", "The server did not confirm order 100; it will be offered again."},
  };
  for (const auto &[answer, message] : cases) {
    SetUp();
    peer_->SetReplies(kFetch, {{orderXml(100, 2)}, {orderXml(101, 1)}});
    peer_->SetReplies(kConfirm, {{answer}});
    // In every case the download stops after the first confirmation, so order 101 is never
    // fetched.
    EXPECT_EQ(download(), message);
    EXPECT_EQ(sent(kFetch).size(), 1) << answer;
    EXPECT_EQ(sent(kConfirm).size(), 1) << answer;
    EXPECT_EQ(app().Orders()->Count(), 1) << "the order stays stored, to be replaced when it is offered again";
  }
}

TEST_F(DownloadFromScriptedPeer, AMalformedAmountStoresNothingAndConfirmsNothing) {
  // "12,50" uses a comma, which the download refuses as a number.
  peer_->SetReplies(kFetch, {{orderXml(100, 1, "ann@example.com", "12,50")}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "Order 100 was not stored: the server's reply holds '12,50' in SubTotal, which is not a number.");
  // The reply is refused before anything is stored, so no confirmation is sent and all four
  // tables, customers included, stay empty.
  EXPECT_TRUE(sent(kConfirm).isEmpty());
  for (const char *table : {TOrderTables::CustomerOrders, TOrderTables::CustomerOrderProducts,
                            TOrderTables::OrderProperties, TOrderTables::Customers})
    EXPECT_EQ(rows(app(), table), 0) << table;
}

TEST_F(DownloadFromScriptedPeer, AnOrderOfferedAgainReplacesItsStoredCopy) {
  // A failed confirmation leaves order 100 stored with product "OLD" and still on the server.
  peer_->SetReplies(kFetch, {{orderXml(100, 1, "ann@example.com", "20.00", "OLD")}});
  peer_->SetReplies(kConfirm, {{"Result=Failed\r\n"}});
  download();
  auto orders = app().Orders();
  auto stored = orders->ItemByID(100);
  // Complete reads back as status 1.
  stored->SetStatus(TOrder::Complete);
  stored->Update();
  // The orders page shows new orders only, and its current order is another one.
  auto other = orders->Add();
  other->SetID(55);
  other->Update();
  // The filter keeps status 0 only, which hides order 100, so the replacement must find a stored
  // order outside the current view without moving the current order away from 55.
  orders->SetFilter(TableFilter::Equals("OrderStatus", 0));
  ASSERT_EQ(orders->Count(), 1);
  ASSERT_EQ(orders->Current()->ID(), 55u);

  peer_->SetReplies(kFetch, {{orderXml(100, 1, "ann@example.com", "30.00", "NEW")}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "All Orders successfully downloaded");
  EXPECT_EQ(field(sent(kConfirm).last(), "orderid"), "100") << "the order just stored is confirmed";
  orders->SetFilter(TableFilter());
  ASSERT_EQ(orders->Count(), 2) << "no second row with the same number";
  stored = orders->ItemByID(100);
  // The merchant's status is kept, while SubTotal, lines and payment details come from the new
  // reply.
  EXPECT_EQ(stored->Status(), 1u) << "its status stays";
  EXPECT_DOUBLE_EQ(stored->SubTotal(), 30.0);
  ASSERT_EQ(stored->Products()->Count(), 1);
  EXPECT_EQ(stored->Products()->Items(0)->ProductCode(), "NEW");
  // The payment details were replaced, not added to: still one.
  EXPECT_EQ(stored->Properties()->Count(), 1);
}

TEST_F(DownloadFromScriptedPeer, AnOrderOfferedAgainAfterItsConfirmationStopsTheDownload) {
  // "ordersleft" 3, yet the last reply repeats, so the second fetch offers order 200 again after
  // it was confirmed.
  peer_->SetReplies(kFetch, {{orderXml(200, 3)}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "The server offered order 200 again after confirming it; the download has stopped.");
  EXPECT_EQ(sent(kConfirm).size(), 1);
  EXPECT_EQ(sent(kFetch).size(), 2);
  EXPECT_EQ(app().Orders()->Count(), 1);
}

TEST_F(DownloadFromScriptedPeer, AFailedRequestEndsTheDownloadWithItsOwnMessage) {
  // The second fetch gets the server's error text: that is what the merchant sees, not the first reply.
  peer_->SetReplies(kFetch, {{orderXml(100, 2)}, {"Service busy, try later", 503}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  EXPECT_EQ(download(), "Service busy, try later");
  EXPECT_EQ(sent(kConfirm).size(), 1);
  EXPECT_EQ(app().Orders()->Count(), 1);

  // No server at all.
  QTcpServer probe;
  // Port 0 lets the system choose a free loopback port; closing it at once leaves a port nobody
  // listens on.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const QString closed = "127.0.0.1:" + QString::number(probe.serverPort());
  probe.close();
  ConfigureHostingServer(closed, QString());
  const QString message = download();
  EXPECT_TRUE(message.startsWith("Error Retreiving Order ")) << message.toStdString();
}

TEST_F(DownloadFromScriptedPeer, CancelEndsTheDownloadBetweenSteps) {
  // The second fetch reply carries a third value of 20.0; the download must still end within 15
  // seconds of starting.
  peer_->SetReplies(kFetch, {{orderXml(100, 2)}, {orderXml(101, 1), 200, 20.0}});
  peer_->SetReplies(kConfirm, {{"Result=OK\r\n"}});
  auto orders = app().Orders();
  int waits = 0;
  QObject::connect(orders.get(), &TOrders::DownloadProgress, [&](int done, int) {
    // Once the first order is stored the count starts over, so only waits during the second fetch
    // are counted.
    if (done == 1) waits = 0;
  });
  QObject::connect(orders.get(), &TOrders::DownloadWaiting, [&] {
    // Cancels after ten waits, and only once the peer has received the second fetch, so the cancel
    // lands while that fetch is outstanding.
    if (++waits >= 10 && sent(kFetch).size() == 2) orders->CancelDownload();
  });
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(download(), "The download was cancelled.");
  EXPECT_LT(timer.elapsed(), 15000);
  EXPECT_EQ(orders->Count(), 1) << "the order stored before the cancel stays";
  EXPECT_FALSE(orders->DownloadRunning());
}

} // namespace
