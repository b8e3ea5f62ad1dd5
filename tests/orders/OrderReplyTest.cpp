// Reading the hosting server's order reply: every value checked before anything is stored.
#include "TOrderReply.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// A reply in the form the hosting server writes, with elements replaced or left out.
QByteArray orderReply(const QMap<QString, QString> &changes = {}, const QStringList &without = {},
                      const QString &products = QString(), const QString &payment = QString()) {
  // The default reply. QMap keeps its keys sorted, so the elements are written in key order rather
  // than in the order listed here. Empty values such as Fax still produce an empty element.
  QMap<QString, QString> v = {{"ordersleft", "1"},        {"OrderNumber", "1042"},    {"DateTime", "2024-06-19 14:05:30"},
                              {"Geography", "2"},         {"CustomerName", "Ann Lee"}, {"CustomerEmail", "ann@example.com"},
                              {"Phone", "02-1234"},       {"Fax", ""},                {"Address1", "1 Main Rd"},
                              {"Address2", ""},           {"City", "Taipei"},         {"StateProvince", "TPE"},
                              {"PostCode", "100"},        {"Country", "Taiwan"},      {"AdditionalInstructions", "Ring twice"},
                              {"SubTotal", "20.00"},      {"FreightTotal", "5.50"},   {"PromotionTotal", "1.25"},
                              {"TaxTotal", "2.00"},       {"Total", "26.25"}};
  // Changes are applied before the build, so they can replace a value or add a new element. A key
  // that appears in both `changes` and `without` is left out.
  for (auto it = changes.begin(); it != changes.end(); ++it) v[it.key()] = it.value();
  QString xml = "<?xml version=\"1.0\"?><orderreply>";
  // Values are inserted without escaping, so a test can place any text, even malformed text,
  // inside an element.
  for (auto it = v.begin(); it != v.end(); ++it)
    if (!without.contains(it.key())) xml += "<" + it.key() + ">" + it.value() + "</" + it.key() + ">";
  // Only a null string picks the default. An empty string, as OptionalPartsDefault passes, is not
  // null and writes no PaymentMethod element at all. "&amp;" is escaped here, so the parsed detail
  // reads "Tea & Co".
  xml += payment.isNull() ? "<PaymentMethod><detail title=\"Method\">Cheque</detail><detail title=\"Payable to\">Tea "
                            "&amp; Co</detail></PaymentMethod>"
                          : payment;
  // The same rule applies as for payment: QString() gives one default line, and "" gives no
  // products element.
  xml += products.isNull() ? "<products><product><Quantity>2</Quantity><ProductName>Oolong</ProductName>"
                             "<ProductCode>T1</ProductCode><UnitPrice>10.00</UnitPrice><TaxRate>0.1</TaxRate>"
                             "<CustomFields>Size: large</CustomFields></product></products>"
                           : products;
  return (xml + "</orderreply>").toUtf8();
}

// Returns the message of a TOrderReplyError, or "" when the reply parses. Any other exception type
// leaves the test.
std::string errorOf(const QByteArray &reply) {
  try {
    TOrderReply::Parse(reply);
  } catch (const TOrderReplyError &e) {
    return e.Message().toStdString();
  }
  return "";
}

// In the default reply, Geography "2" becomes locality 2. Payment details keep their order, so
// index 1 is the second detail, "Payable to".
TEST(OrderReply, ReadsTheWholeOrder) {
  const TOrderReply r = TOrderReply::Parse(orderReply());
  EXPECT_EQ(r.ordersLeft, 1);
  EXPECT_EQ(r.orderNumber, 1042u);
  EXPECT_EQ(r.date, QDateTime(QDate(2024, 6, 19), QTime(14, 5, 30)));
  EXPECT_EQ(r.locality, 2u);
  EXPECT_EQ(r.customerName, "Ann Lee");
  EXPECT_EQ(r.state, "TPE");
  EXPECT_EQ(r.instructions, "Ring twice");
  EXPECT_DOUBLE_EQ(r.subTotal, 20.0);
  EXPECT_DOUBLE_EQ(r.freight, 5.5);
  EXPECT_DOUBLE_EQ(r.promotion, 1.25);
  EXPECT_DOUBLE_EQ(r.total, 26.25);
  ASSERT_EQ(r.lines.size(), 1);
  EXPECT_EQ(r.lines[0].quantity, 2u);
  EXPECT_EQ(r.lines[0].productCode, "T1");
  EXPECT_DOUBLE_EQ(r.lines[0].taxRate, 0.1);
  EXPECT_EQ(r.lines[0].customFields, "Size: large");
  ASSERT_EQ(r.payment.size(), 2);
  EXPECT_EQ(r.payment[1], qMakePair(QString("Payable to"), QString("Tea & Co")));
}

// A reply whose ordersleft is 0 parses with only that element present, and the order number stays
// 0.
TEST(OrderReply, NoOrderWaitingNeedsNoOtherElement) {
  const TOrderReply r = TOrderReply::Parse("<orderreply><ordersleft>0</ordersleft></orderreply>");
  EXPECT_EQ(r.ordersLeft, 0);
  EXPECT_EQ(r.orderNumber, 0u);
}

TEST(OrderReply, OptionalPartsDefault) {
  // No promotion: 0. No payment element: no details. No product: no lines. A detail without a title ends
  // the list.
  TOrderReply r = TOrderReply::Parse(orderReply({}, {"PromotionTotal"}, "", ""));
  EXPECT_DOUBLE_EQ(r.promotion, 0);
  EXPECT_TRUE(r.payment.isEmpty());
  EXPECT_TRUE(r.lines.isEmpty());
  r = TOrderReply::Parse(orderReply({}, {}, QString(),
                                    "<PaymentMethod><d title=\"A\">1</d><d>no title</d><d title=\"C\">3</d></PaymentMethod>"));
  ASSERT_EQ(r.payment.size(), 1);
  EXPECT_EQ(r.payment[0].first, "A");
  // A destination that is not a number is kept as unknown.
  EXPECT_EQ(TOrderReply::Parse(orderReply({{"Geography", "abroad"}})).locality, 0u);
}

// Once OrderNumber has been read, every error message starts with "Order 1042 was not stored".
// Errors in OrderNumber or ordersleft have no order number to name, so they carry no prefix.
// Amounts with a decimal comma are refused, and so is a Quantity that is not whole.
TEST(OrderReply, MalformedValuesStopTheOrderNamingIt) {
  struct Case {
    QByteArray reply;
    const char *expected;
  };
  // The arguments fill the line in order: %1 is the quantity, %2 the unit price and %3 the tax
  // rate.
  const QString line = "<product><Quantity>%1</Quantity><ProductName>Oolong</ProductName><ProductCode>T1</ProductCode>"
                       "<UnitPrice>%2</UnitPrice><TaxRate>%3</TaxRate><CustomFields/></product>";
  const Case cases[] = {
      {orderReply({{"SubTotal", "12,50"}}),
       "Order 1042 was not stored: the server's reply holds '12,50' in SubTotal, which is not a number."},
      {orderReply({{"Total", "1.234,56"}}),
       "Order 1042 was not stored: the server's reply holds '1.234,56' in Total, which is not a number."},
      {orderReply({}, {}, line.arg("2", "7,5", "0.1")),
       "Order 1042 was not stored: the server's reply holds '7,5' in UnitPrice, which is not a number."},
      {orderReply({}, {}, line.arg("2", "7.5", "ten")),
       "Order 1042 was not stored: the server's reply holds 'ten' in TaxRate, which is not a number."},
      {orderReply({}, {}, line.arg("2.5", "7.5", "0.1")),
       "Order 1042 was not stored: the server's reply holds '2.5' in Quantity, which is not a number."},
      {orderReply({}, {"Geography"}), "Order 1042 was not stored: the server's reply has no Geography element."},
      {orderReply({}, {}, "<product><ProductName>x</ProductName></product>"),
       "Order 1042 was not stored: the server's reply has no Quantity element."},
      {orderReply({{"OrderNumber", "12a"}}), "The server's reply holds '12a' in OrderNumber, which is not a number."},
      {orderReply({{"ordersleft", "many"}}), "The server's reply holds 'many' in ordersleft, which is not a number."},
      {"<r><OrderNumber>5</OrderNumber></r>", "The server's reply has no ordersleft element."},
  };
  // On a mismatch the reply's text is printed, which shows which case failed.
  for (const Case &c : cases) EXPECT_EQ(errorOf(c.reply), c.expected) << c.reply.toStdString();
}

// Text that is not XML, including empty text, is reported with NotXml() set and the raw text as
// the message.
TEST(OrderReply, AReplyThatIsNotXmlIsShownAsItsText) {
  for (const QByteArray &text : {QByteArray("Invalid user name or password."), QByteArray("<html><b>Server error</b>"),
                                 QByteArray("")}) {
    try {
      TOrderReply::Parse(text);
      ADD_FAILURE() << "parsed " << text.toStdString();
    } catch (const TOrderReplyError &e) {
      EXPECT_TRUE(e.NotXml());
      EXPECT_EQ(e.Message(), QString::fromUtf8(text));
    }
  }
}

// German uses a decimal comma. The default locale is restored before the checks run, so a failing
// EXPECT does not leave it changed for later tests.
TEST(OrderReply, AmountsUseADotWhateverTheLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const TOrderReply r = TOrderReply::Parse(orderReply({{"SubTotal", "1234.5"}, {"FreightTotal", "0.05"}}));
  QLocale::setDefault(before);
  EXPECT_DOUBLE_EQ(r.subTotal, 1234.5);
  EXPECT_DOUBLE_EQ(r.freight, 0.05);
}

// A fixed `now` makes the fallbacks predictable. For example, "2002" takes its month and day from
// `now` (February 3) and its time from midnight.
TEST(OrderReply, DatesAreReadFromTheirSixNumbers) {
  const QDateTime now(QDate(2025, 2, 3), QTime(8, 9, 10));
  const std::pair<const char *, QDateTime> cases[] = {
      {"2002-06-19 14:05:30", QDateTime(QDate(2002, 6, 19), QTime(14, 5, 30))},
      {"2002/6/19 14:05:30", QDateTime(QDate(2002, 6, 19), QTime(14, 5, 30))},
      {"2002/6/9 4:5:3", QDateTime(QDate(2002, 6, 9), QTime(4, 5, 3))},
      {"19.06.2002", now},                                              // no such year/month/day order
      {"2002-02-30 10:00:00", now},                                     // not a date
      {"2002-06-19", QDateTime(QDate(2002, 6, 19), QTime(0, 0))},       // no time: midnight
      {"2002-06-19 25:61:00", QDateTime(QDate(2002, 6, 19), QTime(0, 0))}, // not a time of day: midnight
      {"2002", QDateTime(QDate(2002, 2, 3), QTime(0, 0))},              // missing month and day: today's
      {"", QDateTime(QDate(2025, 2, 3), QTime(0, 0))},                   // nothing: today at midnight
  };
  // The input text is printed with any mismatch.
  for (const auto &[text, expected] : cases) EXPECT_EQ(TOrderReply::ParseDateTime(text, now), expected) << text;
}

} // namespace
