// TallyHost as a running program, over real HTTP and HTTPS on loopback, spoken to as the programs and a
// shopper's browser speak to it.
#include "TallyHostProcess.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kelvo::test;

namespace {

struct ServerCase {
  const char *name;
  bool https;
};

class TallyHostServer : public ::testing::TestWithParam<ServerCase> {
protected:
  void SetUp() override {
    folder_ = MakeTempFolder("tallyhost");
    db_ = folder_ + "/host.db";
    merchant_ = TallyHostProcess::AddMerchant(db_, "alice", "s3cret&pw");
    other_ = TallyHostProcess::AddMerchant(db_, "bob", "other");
    ASSERT_GT(merchant_, 0);
    ASSERT_GT(other_, merchant_);
    if (GetParam().https) {
      ca_ = TallyHostProcess::MakeCertificate(folder_);
      ASSERT_FALSE(ca_.isEmpty());
    }
    host_ = std::make_unique<TallyHostProcess>(db_, GetParam().https ? folder_ : QString());
    ASSERT_TRUE(host_->Running()) << host_->Output().toStdString();
    ASSERT_TRUE(host_->BaseUrl().startsWith(GetParam().https ? "https://" : "http://"));
  }

  QString mid() const { return QString::number(merchant_); }

  HttpReply post(const QString &path, const QList<QPair<QString, QString>> &fields) {
    return HttpPost(host_->BaseUrl() + path, FormBody(fields), ca_);
  }
  // A settings upload: the account fields first, then the group's fields.
  HttpReply upload(const QString &script, const QList<QPair<QString, QString>> &fields,
                   const QString &password = "s3cret&pw", const QString &merchant = QString()) {
    QList<QPair<QString, QString>> all = {{"username", "alice"}, {"password", password},
                                          {"MerchantID", merchant.isNull() ? mid() : merchant}};
    all += fields;
    all += {{"Version", "tallybrisk*4.2*1028"}};
    return post("/App2Server/" + script + ".asp", all);
  }
  HttpReply fetch(const QString &password = "s3cret&pw") {
    return post("/App2Server/GetSingleOrder.asp",
                {{"Merchantid", mid()}, {"username", "alice"}, {"password", password}, {"Version", "tallybrisk*4.2*1028"}});
  }
  HttpReply confirm(const QString &orderId) {
    return post("/App2Server/ConfirmSingleOrder.asp", {{"Merchantid", mid()}, {"username", "alice"},
                                                       {"password", "s3cret&pw"}, {"orderid", orderId},
                                                       {"Version", "tallybrisk*4.2*1028"}});
  }
  // The cart page's post; returns the checkout page.
  HttpReply checkout(const QList<QPair<QString, QString>> &lines, int count) {
    QList<QPair<QString, QString>> all = lines;
    all += {{"MerchantID", mid()}, {"ProductCount", QString::number(count)}, {"Version", "tallybrisk*4.2*1028"}};
    return post("/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" + mid(), all);
  }
  static QString token(const QByteArray &page) {
    static const QRegularExpression re("name=\"CartToken\" value=\"([0-9a-f]{32})\"");
    return re.match(QString::fromUtf8(page)).captured(1);
  }
  HttpReply placeOrder(const QString &cartToken, const QList<QPair<QString, QString>> &details) {
    QList<QPair<QString, QString>> all = {{"CartToken", cartToken}};
    all += details;
    return post("/Tallystoreserver/PlaceOrder.asp", all);
  }
  static QList<QPair<QString, QString>> line(int i, const QString &code, const QString &name, int qty,
                                             const QString &price, const QString &tax) {
    const QString n = QString::number(i);
    return {{"quantity" + n, QString::number(qty)}, {"prodname" + n, name}, {"prodcode" + n, code},
            {"unitprice" + n, price}, {"domestictax" + n, tax}, {"internationaltax" + n, "0.00"},
            {"localdelivery" + n, "0.00"}, {"interstatedelivery" + n, "0.00"}, {"internationaldelivery" + n, "0.00"},
            {"prodweight" + n, "1.00"}, {"unitpriceextax" + n, price}, {"customfields" + n, ""}};
  }
  static const QList<QPair<QString, QString>> &shopper() {
    static const QList<QPair<QString, QString>> s = {
        {"CustomerName", QString::fromUtf8("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E")}, // a Chinese name
        {"CustomerEmail", "wang@example.com"}, {"Phone", "02-1234"}, {"Address1", "1 Main Rd"},
        {"City", "Taipei"}, {"Country", "Taiwan"}, {"Geography", "1"}, {"PaymentMethod", "4"},
        {"AdditionalInstructions", "Leave at the door"}};
    return s;
  }
  qint64 placeSimpleOrder(const QString &code) {
    const HttpReply page = checkout(line(0, code, "Product " + code, 1, "10.00", "0.10"), 1);
    const HttpReply placed = placeOrder(token(page.body), shopper());
    static const QRegularExpression re("id=\"ordernumber\">(\\d+)<");
    return re.match(QString::fromUtf8(placed.body)).captured(1).toLongLong();
  }
  static QString element(const QByteArray &xml, const char *name) {
    QDomDocument d;
    if (!d.setContent(xml)) return "<not xml>";
    return d.documentElement().elementsByTagName(name).item(0).toElement().text();
  }

  QString folder_, db_, ca_;
  qint64 merchant_ = 0, other_ = 0;
  std::unique_ptr<TallyHostProcess> host_;
};

TEST_P(TallyHostServer, SettingsUploadsOfEveryScript) {
  // First registration: no merchant identifier yet; the reply gives it.
  HttpReply r = upload("UpdateRegistration",
                       {{"MerchantName", "Tea & Co"}, {"OldMerchantID", ""}, {"BGColor", "FFFFEE"},
                        {"AcceptLocal", "1"}, {"AcceptInterstate", "1"}, {"AcceptInternational", "0"},
                        {"InstructTitle", "Gift message"}, {"RecordCount", "0"}},
                       "s3cret&pw", "");
  ASSERT_EQ(r.curlCode, 0);
  EXPECT_EQ(r.body, ("Result=OK\r\nMerchantID=" + mid() + "\r\n").toUtf8());
  const QList<QPair<QString, QList<QPair<QString, QString>>>> groups = {
      {"UpdateFreight", {{"InitialLocalFreight", "5"}, {"InitialInterstateFreight", "7.5"},
                         {"InitialInternationalFreight", "20"}, {"FreightMode", "4"}, {"FreightOptions", "5"},
                         {"RecordCount", "0"}}},
      {"UpdatePromotions", {{"PromotionID", "0"}, {"PromotionName", "Spring"}, {"PromotionType", "1"}, {"Active", "0"},
                            {"Percentage", "10"}, {"ExpiryDate", "20300101"}, {"RecordCount", "0"}}},
      {"UpdateWorkflow", {{"WorkflowID_1", "1"}, {"Name_1", "Thanks"}, {"RecordCount", "1"}}},
      {"UpdateTax", {{"TaxFreightDomestic", "0.1"}, {"TaxFreightInternational", "0"}, {"ShowExTax", "1"},
                     {"ShowTaxAmount", "0"}, {"ShowTaxPercent", "0"}, {"ShowIncTax", "1"}, {"RecordCount", "0"}}},
      {"UpdateShoppingCart", {{"PaymentMethod", "4"}, {"PaymentInstruction", "Cheques to Tea & Co"},
                              {"PaymentMethod", "10"}, {"PaymentInstruction", "Pay the driver"},
                              {"RecordCountAcceptedCards", "0"}, {"RecordCountAcceptedAccounts", "0"},
                              {"RecordCount", "0"}}},
  };
  for (const auto &g : groups) {
    r = upload(g.first, g.second);
    EXPECT_EQ(r.curlCode, 0) << g.first.toStdString();
    EXPECT_EQ(r.body, "Result=OK\r\n") << g.first.toStdString();
  }
  // A long upload (workflow messages) is taken whole.
  r = upload("UpdateWorkflow", {{"WorkflowID_1", "1"}, {"Message_1", QString(100000, 'm')}, {"RecordCount", "1"}});
  EXPECT_EQ(r.body, "Result=OK\r\n");
  // A field of the wrong form is refused with a reason and a hint, and the previous upload stays.
  r = upload("UpdateFreight", {{"FreightMode", "9"}, {"RecordCount", "0"}});
  EXPECT_EQ(ReplyValue(r.body, "Result"), "Failed");
  EXPECT_TRUE(ReplyValue(r.body, "Reason").contains("FreightMode"));
  EXPECT_FALSE(ReplyValue(r.body, "Hint").isEmpty());

  // The command line lists what was stored: script by script, each field in the order it came, the account
  // fields left out, one line per field (a line break in a value written as \n).
  r = upload("UpdateWorkflow", {{"WorkflowID_1", "1"}, {"Message_1", "Dear customer,\r\nthanks \\o/"},
                                {"RecordCount", "1"}});
  EXPECT_EQ(r.body, "Result=OK\r\n");
  QByteArray out;
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db_, "--list-settings", mid()}, &out), 0) << out.toStdString();
  QStringList expected = {"UpdateRegistration MerchantName=Tea & Co", "UpdateRegistration OldMerchantID=",
                          "UpdateRegistration BGColor=FFFFEE"};
  for (const auto &g : groups) {
    if (g.first == "UpdateWorkflow") continue;
    for (const auto &f : g.second) expected.append(g.first + " " + f.first + "=" + f.second);
  }
  const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
  for (const QString &e : expected) EXPECT_TRUE(lines.contains(e)) << e.toStdString() << "\n" << out.toStdString();
  EXPECT_TRUE(lines.contains("UpdateWorkflow Message_1=Dear customer,\\r\\nthanks \\\\o/")) << out.toStdString();
  EXPECT_TRUE(lines.contains("UpdateTax Version=tallybrisk*4.2*1028"));
  EXPECT_TRUE(lines.filter(QRegularExpression("^\\w+ (?i:username|password|merchantid)=")).isEmpty());
  EXPECT_FALSE(out.contains("s3cret"));
  // Scripts in the order of the upload scripts, each script's lines together and in the order sent.
  QStringList scripts;
  for (const QString &l : lines)
    if (scripts.isEmpty() || scripts.last() != l.section(' ', 0, 0)) scripts.append(l.section(' ', 0, 0));
  EXPECT_EQ(scripts, QStringList({"UpdateRegistration", "UpdateFreight", "UpdatePromotions", "UpdateWorkflow",
                                  "UpdateTax", "UpdateShoppingCart"}));
  EXPECT_LT(lines.indexOf("UpdateFreight InitialLocalFreight=5"), lines.indexOf("UpdateFreight FreightMode=4"));
  // The other merchant uploaded nothing.
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db_, "--list-settings", QString::number(other_)}, &out), 0);
  EXPECT_TRUE(out.isEmpty()) << out.toStdString();

  // The checkout follows what was uploaded: its colour, destinations and payment methods, freight and its tax.
  const HttpReply page = checkout(line(0, "T1", "Tea", 2, "10.00", "0.10"), 1);
  EXPECT_EQ(page.status, 200);
  const QString html = QString::fromUtf8(page.body);
  EXPECT_TRUE(html.contains("Tea &amp; Co"));
  EXPECT_TRUE(html.contains("#FFFFEE"));
  EXPECT_TRUE(html.contains("Gift message"));
  EXPECT_TRUE(html.contains("Cheques to Tea &amp; Co"));
  EXPECT_FALSE(html.contains("value=\"3\">International"));
  EXPECT_FALSE(html.contains("id=\"PaymentMethod1\""));
  EXPECT_TRUE(html.contains("id=\"PaymentMethod10\""));
  auto details = shopper();
  details.removeIf([](const auto &p) { return p.first == "Geography"; });
  details += {{"Geography", "3"}};
  HttpReply refused = placeOrder(token(page.body), details);
  EXPECT_TRUE(refused.body.contains("destination that this store delivers to"));
  details.removeLast();
  details += {{"Geography", "2"}};
  const HttpReply placed = placeOrder(token(page.body), details);
  EXPECT_TRUE(placed.body.contains("id=\"ordernumber\"")) << placed.body.toStdString();
  const HttpReply order = fetch();
  EXPECT_EQ(element(order.body, "SubTotal"), "20.00");
  EXPECT_EQ(element(order.body, "FreightTotal"), "7.50");
  EXPECT_EQ(element(order.body, "TaxTotal"), "2.75"); // 10 % of 20.00 and 10 % of the freight
  EXPECT_EQ(element(order.body, "Total"), "30.25");
}

TEST_P(TallyHostServer, WrongLoginsAndOtherMerchants) {
  HttpReply r = upload("UpdateTax", {{"TaxFreightDomestic", "0.1"}, {"RecordCount", "0"}}, "wrong");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(ReplyValue(r.body, "Result"), "Failed");
  EXPECT_EQ(ReplyValue(r.body, "Reason"), "Invalid user name or password.");
  EXPECT_FALSE(ReplyValue(r.body, "Hint").isEmpty());
  // A right login naming another merchant.
  r = upload("UpdateTax", {{"TaxFreightDomestic", "0.1"}, {"RecordCount", "0"}}, "s3cret&pw", QString::number(other_));
  EXPECT_EQ(ReplyValue(r.body, "Result"), "Failed");
  EXPECT_TRUE(ReplyValue(r.body, "Reason").contains(QString::number(other_)));
  // Only the company information may come without a merchant identifier.
  r = upload("UpdateTax", {{"TaxFreightDomestic", "0.1"}, {"RecordCount", "0"}}, "s3cret&pw", "");
  EXPECT_EQ(ReplyValue(r.body, "Result"), "Failed");

  // The order download gets a plain-text answer, which the order manager shows as it is.
  r = fetch("wrong");
  EXPECT_EQ(r.body, "Invalid user name or password.\r\n");
  EXPECT_TRUE(r.contentType.startsWith("text/plain"));
  r = post("/App2Server/GetSingleOrder.asp",
           {{"Merchantid", QString::number(other_)}, {"username", "alice"}, {"password", "s3cret&pw"}, {"Version", "x"}});
  EXPECT_TRUE(r.body.startsWith("This login does not belong to merchant"));
  // Orders of one merchant are not handed to another, nor confirmed by another.
  const qint64 n = placeSimpleOrder("A1");
  ASSERT_GT(n, 0);
  r = post("/App2Server/ConfirmSingleOrder.asp", {{"Merchantid", QString::number(other_)}, {"username", "bob"},
                                                  {"password", "other"}, {"orderid", QString::number(n)}, {"Version", "x"}});
  EXPECT_EQ(ReplyValue(r.body, "Result"), "Failed");
  r = post("/App2Server/GetSingleOrder.asp",
           {{"Merchantid", QString::number(other_)}, {"username", "bob"}, {"password", "other"}, {"Version", "x"}});
  EXPECT_EQ(element(r.body, "ordersleft"), "0");
  EXPECT_EQ(element(fetch().body, "ordersleft"), "1");
}

TEST_P(TallyHostServer, OrderIsHandedOutAgainUntilConfirmed) {
  HttpReply r = fetch();
  EXPECT_EQ(element(r.body, "ordersleft"), "0");
  EXPECT_TRUE(r.contentType.startsWith("text/xml"));

  const qint64 first = placeSimpleOrder("A1");
  const qint64 second = placeSimpleOrder("B2");
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);

  for (int attempt = 0; attempt < 2; ++attempt) {
    r = fetch();
    EXPECT_EQ(element(r.body, "ordersleft"), "2");
    EXPECT_EQ(element(r.body, "OrderNumber"), QString::number(first));
  }
  EXPECT_EQ(element(r.body, "CustomerName"), QString::fromUtf8("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"));
  EXPECT_EQ(element(r.body, "ProductCode"), "A1");
  EXPECT_EQ(element(r.body, "AdditionalInstructions"), "Leave at the door");
  r = confirm(QString::number(first));
  EXPECT_EQ(r.body, "Result=OK\r\n");
  r = fetch();
  EXPECT_EQ(element(r.body, "ordersleft"), "1");
  EXPECT_EQ(element(r.body, "OrderNumber"), QString::number(second));
  // A confirmation repeated after a lost reply is still OK; an unknown order is not.
  EXPECT_EQ(confirm(QString::number(first)).body, "Result=OK\r\n");
  EXPECT_EQ(ReplyValue(confirm("999999").body, "Result"), "Failed");
  EXPECT_EQ(ReplyValue(confirm("abc").body, "Result"), "Failed");
  EXPECT_EQ(confirm(QString::number(second)).body, "Result=OK\r\n");
  EXPECT_EQ(element(fetch().body, "ordersleft"), "0");

  // The command line lists both, confirmed.
  QByteArray out;
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db_, "--list-orders", mid()}, &out), 0);
  const QString listing = QString::fromUtf8(out);
  EXPECT_TRUE(listing.contains(QString("Order %1 (confirmed)").arg(first))) << listing.toStdString();
  EXPECT_TRUE(listing.contains(QString("Order %1 (confirmed)").arg(second)));
  EXPECT_TRUE(listing.contains("Line: 1 x B2 \"Product B2\" at 10.00 tax rate 0.1"));
}

TEST_P(TallyHostServer, EveryCheckoutGetsATokenOfItsOwn) {
  // More checkouts than one draw of random bytes serves: each token is 128 bits in hexadecimal, none repeats.
  QSet<QString> tokens;
  for (int i = 0; i < 40; ++i) {
    const QString t = token(checkout(line(0, "T1", "Tea", 1, "4.00", "0.05"), 1).body);
    ASSERT_EQ(t.size(), 32) << i;
    tokens.insert(t);
  }
  EXPECT_EQ(tokens.size(), 40);
}

TEST_P(TallyHostServer, CheckoutKeepsTheCartOnTheServer) {
  const HttpReply page = checkout(line(0, "T1", "Tea", 3, "4.00", "0.05") + line(1, "T2", "Cup", 0, "9.00", "0.05"), 2);
  const QString t = token(page.body);
  ASSERT_EQ(t.size(), 32);
  EXPECT_TRUE(page.body.contains("id=\"subtotal\">12.00<"));
  EXPECT_FALSE(page.body.contains("Cup")); // quantity 0: not part of the order
  // Missing details: the page comes back with the faults and what was typed.
  auto partial = shopper();
  partial.removeIf([](const auto &p) { return p.first == "CustomerEmail" || p.first == "PaymentMethod"; });
  HttpReply r = placeOrder(t, partial);
  EXPECT_TRUE(r.body.contains("valid e-mail address"));
  EXPECT_TRUE(r.body.contains("payment methods"));
  EXPECT_TRUE(r.body.contains("value=\"1 Main Rd\""));
  // Prices or lines posted with the details are not used.
  auto tampered = shopper();
  tampered += {{"unitprice0", "0.01"}, {"quantity0", "100"}, {"Total", "0.01"}};
  r = placeOrder(t, tampered);
  ASSERT_TRUE(r.body.contains("id=\"ordernumber\""));
  EXPECT_TRUE(r.body.contains("12.60")); // 3 x 4.00 plus 5 % tax
  // The same cart cannot be placed twice: the second submit shows the first order.
  const HttpReply again = placeOrder(t, shopper());
  EXPECT_EQ(again.body, r.body);
  EXPECT_EQ(element(fetch().body, "ordersleft"), "1");
  // A token that was never handed out.
  r = placeOrder(QString(32, 'a'), shopper());
  EXPECT_EQ(r.status, 400);
}

// The checkout and thank-you pages carry the shop's name and link back to the shop's uploaded address; an
// address that is not a web address is never made into a link.
TEST_P(TallyHostServer, CheckoutPagesLinkBackToTheShop) {
  const auto checkoutPage = [this]() { return checkout(line(0, "T1", "Tea", 1, "4.00", "0.05"), 1).body; };
  QByteArray page = checkoutPage();
  EXPECT_TRUE(page.contains("name=\"viewport\" content=\"width=device-width, initial-scale=1\"")) << page.toStdString();
  EXPECT_TRUE(page.contains("id=\"shopname\">Checkout<"));
  EXPECT_FALSE(page.contains("id=\"backtoshop\"")); // nothing uploaded and no site served: no address to go back to

  struct Case {
    const char *mainUrl;
    const char *link; // nullptr: no link
  };
  const Case cases[] = {
      {"https://shop.example/tea/?a=1&b=2", "href=\"https://shop.example/tea/?a=1&amp;b=2\""},
      {"http://127.0.0.1:8080/", "href=\"http://127.0.0.1:8080/\""},
      {"javascript:alert(1)", nullptr},
      {"shop.example", nullptr},
      {"", nullptr},
  };
  for (const Case &c : cases) {
    const HttpReply r = upload("UpdateRegistration", {{"MerchantName", "Harbour <Tea>"}, {"MainURL", c.mainUrl},
                                                      {"BGColor", "F4EBDC"}, {"RecordCount", "0"}});
    ASSERT_TRUE(r.body.startsWith("Result=OK\r\n")) << c.mainUrl << " " << r.body.toStdString();
    page = checkoutPage();
    EXPECT_TRUE(page.contains("id=\"shopname\">Harbour &lt;Tea&gt;<")) << c.mainUrl;
    EXPECT_TRUE(page.contains("background:#F4EBDC")) << c.mainUrl;
    EXPECT_FALSE(page.contains("javascript:alert")) << c.mainUrl;
    const HttpReply placed = placeOrder(token(page), shopper());
    ASSERT_TRUE(placed.body.contains("id=\"ordernumber\"")) << placed.body.toStdString();
    if (c.link) {
      EXPECT_TRUE(page.contains(QByteArray("<a id=\"backtoshop\" ") + c.link)) << c.mainUrl << "\n" << page.toStdString();
      EXPECT_TRUE(placed.body.contains(QByteArray("<a id=\"continueshopping\" ") + c.link)) << c.mainUrl;
    } else {
      EXPECT_FALSE(page.contains("id=\"backtoshop\"")) << c.mainUrl;
      EXPECT_FALSE(placed.body.contains("id=\"continueshopping\"")) << c.mainUrl;
    }
  }
}

// The checkout and thank-you pages show amounts as the shop's cart page does: the money format it posts with
// the cart (symbol, place, separators, decimals) is kept with the cart, bounded, and escaped where it is written.
TEST_P(TallyHostServer, CheckoutPagesShowAmountsInTheCartPagesMoneyFormat) {
  struct Case {
    const char *what;
    QList<QPair<QString, QString>> money; // as the cart page posts it
    const char *subTotal;                 // 2 x 1234.50
    const char *total;                    // plus 10 % tax
  };
  const Case cases[] = {
      {"symbol before", {{"CurrencySymbol", "$"}, {"CurrencyPlacement", "0"}, {"DecimalSeparator", "."},
                         {"ThousandSeparator", ","}, {"CurrencyDecimals", "2"}}, "$2,469.00", "$2,715.90"},
      {"symbol after with a blank",
       {{"CurrencySymbol", QString::fromUtf8("\u20ac")}, {"CurrencyPlacement", "3"}, {"DecimalSeparator", ","},
        {"ThousandSeparator", "."}, {"CurrencyDecimals", "2"}},
       "2.469,00 \u20ac", "2.715,90 \u20ac"},
      {"no decimals", {{"CurrencySymbol", "NT$"}, {"CurrencyPlacement", "2"}, {"CurrencyDecimals", "0"}},
       "NT$ 2469", "NT$ 2716"},
      {"no symbol, no blank beside the amount", {{"CurrencySymbol", ""}, {"CurrencyPlacement", "3"}}, "2469.00<", "2715.90<"},
      {"markup in the symbol", {{"CurrencySymbol", "<script>"}, {"CurrencyPlacement", "0"}},
       "&lt;script&gt;2469.00", "&lt;script&gt;2715.90"},
      {"out of bounds", {{"CurrencySymbol", " ABCDEFGHIJKL "}, {"CurrencyPlacement", "9"}, {"DecimalSeparator", "5"},
                         {"ThousandSeparator", "ab"}, {"CurrencyDecimals", "12"}}, "ABCDEFGH2469.00", "ABCDEFGH2715.90"},
      {"older cart page without a money format", {}, "2469.00<", "2715.90<"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const HttpReply page = checkout(line(0, "T1", "Tea", 2, "1234.50", "0.10") + c.money, 1);
    ASSERT_EQ(page.status, 200) << page.body.toStdString();
    EXPECT_TRUE(page.body.contains("id=\"subtotal\">" + QByteArray(c.subTotal))) << page.body.toStdString();
    EXPECT_FALSE(page.body.contains("<script>"));
    // The thank-you page is made from the stored cart.
    const HttpReply placed = placeOrder(token(page.body), shopper());
    ASSERT_TRUE(placed.body.contains("id=\"ordernumber\"")) << placed.body.toStdString();
    EXPECT_TRUE(placed.body.contains("<td>Sub-Total</td><td class=\"money\">" + QByteArray(c.subTotal)))
        << placed.body.toStdString();
    EXPECT_TRUE(placed.body.contains("<td>Total</td><td class=\"money\">" + QByteArray(c.total)))
        << placed.body.toStdString();
    EXPECT_FALSE(placed.body.contains("<script>"));
  }
  // What the merchant downloads keeps plain amounts, whatever the shop's money format.
  const QByteArray order = fetch().body;
  EXPECT_EQ(element(order, "Total"), "2715.90") << order.toStdString();
}

TEST_P(TallyHostServer, MalformedPostsAreRefusedWithoutACrash) {
  struct Case {
    const char *what;
    QString path;
    QByteArray body;
    long status;
    const char *contains;
  };
  const QString cart = "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" + mid();
  const QList<Case> cases = {
      {"bad percent sequence", cart, "quantity0=%zz&ProductCount=1", 400, "could not be read"},
      {"unknown merchant", "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=424242", "ProductCount=0", 400, "not known"},
      {"merchant not digits", "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=1%27%20OR%201=1", "ProductCount=0", 400,
       "not known"},
      {"no product count", cart, "quantity0=1&prodcode0=A&unitprice0=1", 400, "ProductCount"},
      {"line missing", cart, "ProductCount=3&quantity0=1&prodcode0=A&unitprice0=1", 400, "missing"},
      {"price not a number", cart, "ProductCount=1&quantity0=1&prodcode0=A&unitprice0=1e999", 400, "valid amount"},
      {"binary garbage", cart, QByteArray("\x00\xff\xfe=&&==%%", 10), 400, "could not be read"},
      {"empty cart", cart, "ProductCount=0", 200, "empty"},
      {"upload garbage", "/App2Server/UpdateTax.asp", "%", 400, "Result=Failed"},
      {"download garbage", "/App2Server/GetSingleOrder.asp", "%1", 400, "could not be read"},
      {"unknown script", "/App2Server/DropTables.asp", "x=1", 404, "Not found"},
  };
  for (const Case &c : cases) {
    const HttpReply r = HttpPost(host_->BaseUrl() + c.path, c.body, ca_);
    EXPECT_EQ(r.curlCode, 0) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_TRUE(r.body.contains(c.contains)) << c.what << ": " << r.body.toStdString();
  }
  // Oversized bodies and a wrong method.
  EXPECT_EQ(HttpPost(host_->BaseUrl() + cart, QByteArray(2 * 1024 * 1024, 'a'), ca_).status, 413);
  EXPECT_EQ(HttpGet(host_->BaseUrl() + "/App2Server/GetSingleOrder.asp", ca_).status, 405);
  // Still serving.
  EXPECT_TRUE(host_->Running());
  EXPECT_EQ(element(fetch().body, "ordersleft"), "0");
}

INSTANTIATE_TEST_SUITE_P(Transport, TallyHostServer, ::testing::Values(ServerCase{"http", false}, ServerCase{"https", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A generated site served beside the checkout on one origin: its files with their content types, nothing
// outside the folder, and the checkout's own addresses still answered by the server.
TEST(TallyHostSite, ServesTheSiteBesideTheCheckout) {
  const QString folder = MakeTempFolder("tallyhost-site");
  const QString site = folder + "/site";
  ASSERT_TRUE(QDir().mkpath(site + "/images"));
  auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(site + "/index.htm", "<html><body>Welcome</body></html>");
  write(site + "/viewcart.htm", "<html><body>Cart</body></html>");
  write(site + "/addproduct.js", "function addProductToCart(f){return false;}");
  write(site + "/style.css", "body{color:#000}");
  write(site + "/images/logo.gif", QByteArray("GIF89a\x01\x00\x01\x00", 10));
  write(folder + "/secret.txt", "not for the web");
  ASSERT_TRUE(QFile::link(folder + "/secret.txt", site + "/secret.txt"));
  ASSERT_TRUE(QFile::link(folder, site + "/up"));
  const QString db = folder + "/host.db";
  const qint64 merchant = TallyHostProcess::AddMerchant(db, "alice", "pw");
  ASSERT_GT(merchant, 0);
  TallyHostProcess host(db, QString(), {"--site", site});
  ASSERT_TRUE(host.Running()) << host.Output().toStdString();

  struct Case {
    const char *path;
    int status;
    const char *type;     // start of the content type
    const char *contains; // part of the body
  };
  const Case cases[] = {
      {"/", 200, "text/html", "Welcome"},
      {"/viewcart.htm?x=1", 200, "text/html", "Cart"},
      {"/addproduct.js", 200, "text/javascript", "addProductToCart"},
      {"/style.css", 200, "text/css", "color"},
      {"/images/logo.gif", 200, "image/gif", "GIF89a"},
      {"/missing.htm", 404, "text/plain", "Not found"},
      {"/secret.txt", 404, "text/plain", "Not found"},
      {"/up/secret.txt", 404, "text/plain", "Not found"},
      {"/%2e%2e/secret.txt", 404, "text/plain", "Not found"},
      {"/up/host.db", 404, "text/plain", "Not found"},
  };
  for (const Case &c : cases) {
    const HttpReply r = HttpGet(host.BaseUrl() + c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_TRUE(r.contentType.startsWith(c.type)) << c.path << " " << r.contentType.toStdString();
    EXPECT_TRUE(r.body.contains(c.contains)) << c.path;
    EXPECT_FALSE(r.body.contains("not for the web")) << c.path;
  }
  // Paths curl would tidy up, a HEAD, and a post to a page.
  const struct {
    QByteArray request;
    int status;
  } raws[] = {
      {"GET /../secret.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 404},
      {"GET /images/../../secret.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 404},
      {"HEAD /index.htm HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 200},
      {"POST /index.htm HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nConnection: close\r\n\r\na=1", 405},
  };
  for (const auto &raw : raws) {
    RawConnection c(host.Port());
    c.Send(raw.request);
    const QByteArray reply = c.ReadAll(10000);
    EXPECT_EQ(RawStatus(reply), raw.status) << raw.request.toStdString();
    EXPECT_FALSE(reply.contains("not for the web"));
    if (raw.request.startsWith("HEAD")) {
      EXPECT_TRUE(reply.contains("Content-Length: 33")) << reply.toStdString();
      EXPECT_FALSE(reply.contains("Welcome"));
    }
  }
  // The checkout answers on the same origin as the pages.
  const HttpReply page = HttpPost(host.BaseUrl() + "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" +
                                      QString::number(merchant),
                                  FormBody({{"quantity0", "1"}, {"prodcode0", "T1"}, {"prodname0", "Tea"},
                                            {"unitprice0", "4.00"}, {"ProductCount", "1"}, {"Version", "x"}}));
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(page.body.contains("name=\"CartToken\"")) << page.body.toStdString();
  // With no address of its own uploaded, the checkout links back to the served site's home page.
  EXPECT_TRUE(page.body.contains("<a id=\"backtoshop\" href=\"/\">")) << page.body.toStdString();
}

// --tls-listen: one server and one database behind a plain address (the shop) and a secure one (the order
// manager): an order placed over HTTP is handed out over HTTPS.
TEST(TallyHostTwoAddresses, PlainShopAndSecureOrderDownload) {
  const QString folder = MakeTempFolder("tallyhost-two");
  const QString db = folder + "/host.db";
  const qint64 merchant = TallyHostProcess::AddMerchant(db, "alice", "pw");
  ASSERT_GT(merchant, 0);
  const QString ca = TallyHostProcess::MakeCertificate(folder);
  ASSERT_FALSE(ca.isEmpty());
  TallyHostProcess host(db, folder, {"--tls-listen", "127.0.0.1:0"});
  ASSERT_TRUE(host.Running()) << host.Output().toStdString();
  ASSERT_TRUE(host.BaseUrl().startsWith("http://")) << host.Output().toStdString();
  ASSERT_TRUE(host.SecureBaseUrl().startsWith("https://")) << host.Output().toStdString();
  ASSERT_NE(host.BaseUrl().section(':', 2), host.SecureBaseUrl().section(':', 2));

  const QString mid = QString::number(merchant);
  const HttpReply page = HttpPost(host.BaseUrl() + "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" + mid,
                                  FormBody({{"quantity0", "2"}, {"prodcode0", "T1"}, {"prodname0", "Tea"},
                                            {"unitprice0", "4.00"}, {"ProductCount", "1"}, {"Version", "x"}}));
  static const QRegularExpression tokenRe("name=\"CartToken\" value=\"([0-9a-f]{32})\"");
  const QString cartToken = tokenRe.match(QString::fromUtf8(page.body)).captured(1);
  ASSERT_EQ(cartToken.size(), 32) << page.body.toStdString();
  const HttpReply placed = HttpPost(host.BaseUrl() + "/Tallystoreserver/PlaceOrder.asp",
                                    FormBody({{"CartToken", cartToken}, {"CustomerName", "Mei"},
                                              {"CustomerEmail", "mei@example.org"}, {"Address1", "1 Harbour St"},
                                              {"City", "Keelung"}, {"Country", "Taiwan"}, {"Geography", "1"},
                                              {"PaymentMethod", "4"}}));
  ASSERT_TRUE(placed.body.contains("id=\"ordernumber\"")) << placed.body.toStdString();
  // The secure address refuses a client that does not trust the certificate, and hands the order out to one
  // that does; the plain address answers plain HTTP only.
  const QList<QPair<QString, QString>> download = {
      {"Merchantid", mid}, {"username", "alice"}, {"password", "pw"}, {"Version", "tallybrisk*4.2*1028"}};
  EXPECT_NE(HttpPost(host.SecureBaseUrl() + "/App2Server/GetSingleOrder.asp", FormBody(download)).curlCode, 0);
  const HttpReply order = HttpPost(host.SecureBaseUrl() + "/App2Server/GetSingleOrder.asp", FormBody(download), ca);
  ASSERT_EQ(order.curlCode, 0);
  EXPECT_TRUE(order.body.contains("mei@example.org")) << order.body.toStdString();
  EXPECT_NE(HttpGet(QString(host.BaseUrl()).replace("http://", "https://") + "/", ca).curlCode, 0);

  // --tls-listen needs --listen and the certificate pair.
  QByteArray out, err;
  for (const QStringList &args : {QStringList{"--db", db, "--listen", "0", "--tls-listen", "0"},
                                  QStringList{"--db", db, "--tls-listen", "0", "--tls-cert", ca, "--tls-key", ca}}) {
    EXPECT_EQ(TallyHostProcess::RunOnce(args, &out, {}, &err), 2) << args.join(' ').toStdString();
    EXPECT_TRUE(err.contains("--tls-listen")) << err.toStdString();
  }
}

TEST(TallyHostCommandLine, HelpAddMerchantAndErrors) {
  const mode_t mask = ::umask(022);
  const QString folder = MakeTempFolder("tallyhost-cli");
  const QString db = folder + "/host.db";
  QByteArray out, err;
  // Help and version on standard output with exit 0.
  for (const char *help : {"--help", "-h"}) {
    ASSERT_EQ(TallyHostProcess::RunOnce({help}, &out, {}, &err), 0) << help;
    for (const char *word : {"--listen", "--tls-cert", "--tls-key", "--site", "--add-merchant", "--list-orders",
                             "--list-settings", "standard input"})
      EXPECT_TRUE(out.contains(word)) << help << " " << word;
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
  }
  ASSERT_EQ(TallyHostProcess::RunOnce({"--version"}, &out, {}, &err), 0);
  EXPECT_TRUE(out.startsWith("TallyHost 4.")) << out.toStdString();

  // The password from standard input; the merchant identifier is digits only.
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db, "--add-merchant", "carol"}, &out, "pa ss\n"), 0);
  EXPECT_TRUE(QRegularExpression("^\\d+$").match(QString::fromUtf8(out.trimmed())).hasMatch()) << out.toStdString();
  const QByteArray id = out.trimmed();
  // The password is not stored in the clear, and the database is for its owner's eyes only.
  QFile f(db);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains("pa ss"));
  EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
  // "-" for standard input is still understood; a second merchant gets another identifier; a taken name
  // is refused.
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db, "--add-merchant", "dave", "-"}, &out, "pw2\n"), 0);
  EXPECT_NE(out.trimmed(), id);
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--add-merchant", "CAROL"}, &out, "x\n"), 1);
  EXPECT_TRUE(out.contains("already taken"));
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--add-merchant", "erin"}, &out, "\n"), 1);
  ASSERT_EQ(TallyHostProcess::RunOnce({"--db", db, "--list-orders", QString::fromUtf8(id)}, &out), 0);
  EXPECT_TRUE(out.contains("0 order(s)"));
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--list-orders", "77"}, &out), 1);
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--list-settings", "77"}, &out, {}, &err), 1);
  EXPECT_TRUE(err.contains("no merchant")) << err.toStdString();
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--listen", "0", "--tls-cert", folder + "/none.crt",
                                       "--tls-key", folder + "/none.key"},
                                      &out),
            1);
  EXPECT_TRUE(out.contains("could not be loaded"));

  // Wrong arguments: a message on standard error and exit 2. A password is never taken from the arguments.
  const QList<QStringList> wrong = {
      {"--no-such-option"},
      {"--listen", "0"},                                       // no database
      {"--db", db},                                            // nothing to do
      {"--db", db, "--listen", "0", "--list-orders", "1001"},  // two things to do
      {"--db", db, "--add-merchant", "frank", "secret"},      // the password as an argument
      {"--db", db, "--listen", "localhost:http"},
      {"--db", db, "--listen", "0", "--tls-cert", "a.crt"},
      {"--db", db, "--listen", "0", "--request-timeout", "0"},
      {"--db", db, "--listen", "0", "--open-carts-per-address", "many"},
      {"--db", db, "--list-settings"},
  };
  for (const QStringList &args : wrong) {
    EXPECT_EQ(TallyHostProcess::RunOnce(args, &out, {}, &err), 2) << args.join(' ').toStdString();
    EXPECT_FALSE(err.isEmpty()) << args.join(' ').toStdString();
    EXPECT_FALSE(out.contains("secret"));
  }
  // The refused runs changed nothing: "frank" is still free.
  EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db, "--add-merchant", "frank"}, &out, "other\n"), 0) << out.toStdString();
  ::umask(mask);
}

} // namespace
