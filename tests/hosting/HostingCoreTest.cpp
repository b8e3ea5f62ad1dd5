// The hosting server's rules without a socket: forms, numbers, hashes, the cart post, totals, the order reply.
#include "TCheckout.h"
#include "TFormFields.h"
#include "THttpListener.h"
#include "TMerchantSettings.h"
#include "TOrderXml.h"
#include "TPasswordHash.h"
#include "TSettingsUpload.h"
#include "TSiteFolder.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <boost/beast/http.hpp>
#include <QSet>
#include <QRegularExpression>
#include <thread>
#include <gtest/gtest.h>
#include <sstream>

using namespace kelvo::hosting;

namespace {

// Drives the hosting library's parsing and calculation functions directly with in-memory inputs:
// form decoding, number parsing, password hashing, cart posts, freight, tax and promotion totals,
// order building and its XML reply, upload field checks, site-folder path resolution and the
// hand-written reply header. The helpers form, standardLine, settingsFrom and twoLineCart build
// inputs that several tests share. The fixed cart's sub-total of 25, weight of 5 and three items
// underlie the expected numbers in the totals and checkout tests. Most tests loop over a table of
// cases and tag each failure with the case's name. Only the site test touches the disk, and only
// the token test starts a second thread.
TEST(HostingForm, DecodesPlusPercentAndCodePages) {
  // An escaped ampersand and a plus-space sit in one value, "empty=" has an empty value, "flag"
  // has no equals sign at all, and a second MerchantName differs only in letter case.
  auto f = TFormFields::Parse("MerchantName=Tea+%26+Co&mid=1001&empty=&flag&MERCHANTNAME=second");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Value("merchantname"), "Tea & Co"); // names ignore letter case, first value wins
  // Values gathers every field whose name matches without regard to case, in the order the fields
  // appeared.
  EXPECT_EQ(f->Values("MerchantName"), QStringList({"Tea & Co", "second"}));
  EXPECT_TRUE(f->Has("empty"));
  EXPECT_TRUE(f->Has("flag"));
  EXPECT_FALSE(f->Has("missing"));
  // UTF-8 bytes, and the same text in Big5 from a page of the market's character set.
  f = TFormFields::Parse("n=%E8%8C%B6&b=%AF%F9");
  ASSERT_TRUE(f);
  // Three escaped bytes form one character as UTF-8.
  EXPECT_EQ(f->Value("n"), QString::fromUtf8("\xE8\x8C\xB6"));
  // The two escaped bytes are not valid UTF-8, yet the expected value is the same single character
  // as the line above.
  EXPECT_EQ(f->Value("b"), QString::fromUtf8("\xE8\x8C\xB6"));
  // Western code page named by the programs' header.
  f = TFormFields::Parse("n=Caf%E9", 1252);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Value("n"), QString::fromUtf8("Caf\xC3\xA9"));
  // A lone percent sign, a single hex digit, non-hex digits and a bad escape inside a name each
  // make the whole Parse return nothing rather than skip the field.
  for (const char *bad : {"a=%", "a=%4", "a=%zz", "%G1=x"}) EXPECT_FALSE(TFormFields::Parse(bad)) << bad;
}

TEST(HostingForm, NamesInAnyFormAndEveryFieldInOrder) {
  // An escaped or "+"-spaced name is found by its decoded text, and a non-ASCII name by its text in any case.
  auto f = TFormFields::Parse("%4Derchant%49D=7&my+name=a+b&%C3%84pfel=3&x=1&X=2&q=%25&p=%2B1&e", 0);
  ASSERT_TRUE(f);
  struct Case {
    QString name;
    bool present;
    QString value;
  };
  // The final case queries "my+name" literally: the names passed to lookups are not decoded, so
  // the plus does not stand for a space there.
  const Case cases[] = {{"merchantid", true, "7"},         {"MY NAME", true, "a b"},
                        {QString::fromUtf8("\xC3\xA4PFEL"), true, "3"}, {"x", true, "1"},
                        {"q", true, "%"},                  {"p", true, "+1"},
                        {"e", true, ""},                   {"my+name", false, ""}};
  for (const auto &c : cases) {
    EXPECT_EQ(f->Has(c.name), c.present) << qPrintable(c.name);
    EXPECT_EQ(f->Value(c.name), c.value) << qPrintable(c.name);
    // The same name as Latin-1 and as UTF-8 bytes, the value read into a buffer kept by the caller.
    QString buffer = "left over";
    const QByteArray latin1 = c.name.toLatin1(), utf8 = c.name.toUtf8();
    // Each lookup must give the same value whether the name arrives as Latin-1 or as UTF-8 bytes.
    EXPECT_EQ(f->Value(QLatin1StringView(latin1), buffer).toString(), c.value) << qPrintable(c.name);
    EXPECT_EQ(f->Value(QUtf8StringView(utf8), buffer).toString(), c.value) << qPrintable(c.name);
  }
  // Lower-case x and upper-case X are one name, so both of their values come back in order.
  EXPECT_EQ(f->Values("X"), QStringList({"1", "2"}));
  // The adjacent literals join into "MerchantID". Pairs gives decoded names in their original case
  // and order, and the field "e" with no equals sign is listed with an empty value.
  const QList<QPair<QString, QString>> pairs = {{"Merchant" "ID", "7"}, {"my name", "a b"},
                                                {QString::fromUtf8("\xC3\x84pfel"), "3"}, {"x", "1"}, {"X", "2"},
                                                {"q", "%"}, {"p", "+1"}, {"e", ""}};
  EXPECT_EQ(f->Pairs(), pairs);
  // Fields added to a parsed form join it; a form of many fields keeps finding each by its first value.
  f->Add("added", "yes");
  // Add appends after the parsed fields, so x now has three values and the parsed ones keep their
  // order.
  f->Add("x", "3");
  EXPECT_EQ(f->Value("ADDED"), "yes");
  EXPECT_EQ(f->Values("x"), QStringList({"1", "2", "3"}));
  TFormFields many;
  // Each value is twice its index, so a lookup that returned a neighbouring field's value would
  // show up as a mismatch.
  for (int i = 0; i < 300; ++i) many.Add(QString("field%1").arg(i), QString::number(i * 2));
  for (int i = 0; i < 300; ++i) EXPECT_EQ(many.Value(QString("FIELD%1").arg(i)), QString::number(i * 2)) << i;
  // The indices run from 0 to 299, so field300 is the first name past the end.
  EXPECT_FALSE(many.Has("field300"));
  EXPECT_FALSE(TFormFields().Has("x"));
  // A default-constructed form is empty, and Value on a missing name gives a null QString.
  EXPECT_EQ(TFormFields().Value("x"), QString());
  // The form keeps the bytes it was read from, whatever becomes of the caller's copy.
  QByteArray body = "a=first";
  const auto kept = TFormFields::Parse(body);
  // The caller's buffer is overwritten after Parse, so a form that only pointed into it would read
  // "other".
  body.replace(0, 7, "b=other");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Value("a"), "first");
}

TEST(HostingForm, Numbers) {
  struct Case {
    const char *text;
    std::optional<double> value;
  };
  // ParseDecimal trims surrounding spaces, accepts a comma as the decimal mark, an exponent and a
  // minus sign. It refuses empty text, a lone dot, a second dot, trailing letters, nan and inf.
  const Case cases[] = {{"5", 5},     {"7.5", 7.5}, {" 12.50 ", 12.5}, {"0,25", 0.25}, {"1e2", 100},
                        {"", {}},     {"abc", {}},  {"1.2.3", {}},     {"12a", {}},    {"nan", {}},
                        {"inf", {}},  {".", {}},    {"-3", -3}};
  for (const auto &c : cases) {
    const auto v = ParseDecimal(c.text);
    // Presence is compared first, and the value only when both sides have one, so a wrong
    // acceptance is reported once and never compares against an empty optional.
    EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
    if (v && c.value) {
      EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
    }
  }
  EXPECT_EQ(ParseWhole("42"), 42);
  EXPECT_EQ(ParseWhole("-1"), -1);
  EXPECT_FALSE(ParseWhole("1.5"));
  EXPECT_FALSE(ParseWhole("-"));
  // Twenty nines lie past even an unsigned 64-bit integer, so the parse must report overflow
  // instead of wrapping.
  EXPECT_FALSE(ParseWhole("99999999999999999999"));
  EXPECT_TRUE(IsDigitsOnly("1001"));
  EXPECT_FALSE(IsDigitsOnly("10 01"));
  EXPECT_FALSE(IsDigitsOnly(""));
  // The double nearest 2.005 lies just below it, so plain two-digit printing would give 2.00; the
  // expected 2.01 shows FormatMoney rounds differently.
  EXPECT_EQ(FormatMoney(2.005), "2.01");
  // A tiny negative amount rounds to zero and is printed without a minus sign.
  EXPECT_EQ(FormatMoney(-0.001), "0.00");
}

TEST(HostingPassword, SaltedSlowHashRoundTrip) {
  // A count of 1000 keeps the slow hash quick here; the default shown below is 600000.
  const TPasswordHash a = TPasswordHash::Make("s3cret&pw", 1000);
  const TPasswordHash b = TPasswordHash::Make("s3cret&pw", 1000);
  EXPECT_NE(a.Encoded(), b.Encoded()); // a fresh salt each time
  // The encoded form holds no trace of the password text.
  EXPECT_FALSE(a.Encoded().contains("s3cret"));
  const auto parsed = TPasswordHash::Parse(a.Encoded());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Iterations(), 1000);
  EXPECT_TRUE(parsed->Verify("s3cret&pw"));
  EXPECT_FALSE(parsed->Verify("s3cret&pW"));
  // An empty password is simply a wrong password.
  EXPECT_FALSE(parsed->Verify(""));
  EXPECT_FALSE(TPasswordHash::Parse("plain text"));
  // The encoded string has four dollar-separated parts, and an iteration part that is not a number
  // makes Parse fail.
  EXPECT_FALSE(TPasswordHash::Parse("pbkdf2-sha256$x$AAAA$AAAA"));
  EXPECT_EQ(TPasswordHash::kDefaultIterations, 600000);
}

// Builds a form by Add in list order, so duplicate names are kept just as they would be after a
// parse.
TFormFields form(const QList<QPair<QString, QString>> &pairs) {
  TFormFields f;
  for (const auto &p : pairs) f.Add(p.first, p.second);
  return f;
}

// Builds the twelve fields of cart line i, each name suffixed with the index. The tax-exclusive
// price equals the unit price because a disagreement is refused, and the tax rate is a fraction.
// The three delivery amounts go local, interstate and international.
QList<QPair<QString, QString>> standardLine(int i, const QString &code, const QString &qty, const QString &price) {
  const QString n = QString::number(i);
  return {{"quantity" + n, qty},          {"prodname" + n, "Name " + code}, {"prodcode" + n, code},
          {"unitprice" + n, price},       {"domestictax" + n, "0.10"},      {"internationaltax" + n, "0.00"},
          {"localdelivery" + n, "1.00"},  {"interstatedelivery" + n, "2.00"}, {"internationaldelivery" + n, "5.00"},
          {"prodweight" + n, "0.50"},     {"unitpriceextax" + n, price},    {"customfields" + n, ""}};
}

TEST(HostingCart, TokensAreRandomHexadecimalAndNeverRepeat) {
  // Several draws of the generator's pool on one thread, and tokens made on other threads meanwhile.
  QSet<QString> tokens;
  // Thirty-two lower-case hexadecimal digits and nothing else.
  static const QRegularExpression form("^[0-9a-f]{32}$");
  QStringList others;
  // Only the other thread appends to others, and the list is read only after join, so the two
  // threads share no container while both run.
  std::thread other([&] {
    for (int i = 0; i < 100; ++i) others.append(NewCartToken());
  });
  for (int i = 0; i < 100; ++i) {
    const QString t = NewCartToken();
    EXPECT_TRUE(form.match(t).hasMatch()) << t.toStdString();
    tokens.insert(t);
  }
  other.join();
  for (const QString &t : others) tokens.insert(t);
  // Two hundred distinct tokens means no repeat within either thread or across the two.
  EXPECT_EQ(tokens.size(), 200);
  // Every digit turns up: the bytes are not cut short or left at zero.
  QSet<QChar> used;
  for (const QString &t : tokens)
    for (const QChar c : t) used.insert(c);
  // All sixteen hexadecimal digits must appear among the 200 tokens.
  EXPECT_EQ(used.size(), 16);
}

TEST(HostingCart, ReadsStandardAndAspLines) {
  auto pairs = standardLine(0, "T1", "2", "10.00");
  pairs += standardLine(1, "T2", "0", "3.00"); // quantity 0: left out, as the cart page leaves it out
  pairs += standardLine(2, "T3", "1", "4.50");
  pairs[11].second = "Size: L\r\nNote: <b>"; // the first line's custom-field choices, one per line
  // The ASP-style fields number lines from one: Products_3 attaches to the third posted line,
  // prodcode2 (T3), which is the second line kept after T2 is dropped. MerchantID2 names the right
  // merchant, so it causes no error.
  pairs += {{"Products_3_CF0_Field", "Colour"}, {"Products_3_CF0_Value", "<red>"}, {"MerchantID2", "1001"}};
  pairs += {{"MerchantID", "1001"}, {"ProductCount", "3"}, {"Version", "tallybrisk*4.2*1028"}};
  // The merchant number passed in must match the post's MerchantID, or the post is refused.
  const TCart cart = ParseCartPost(form(pairs), 1001);
  ASSERT_EQ(cart.lines.size(), 2);
  EXPECT_EQ(cart.lines[0].code, "T1");
  EXPECT_EQ(cart.lines[0].quantity, 2);
  EXPECT_DOUBLE_EQ(cart.lines[0].unitPrice, 10);
  EXPECT_DOUBLE_EQ(cart.lines[0].domesticTax, 0.1);
  EXPECT_DOUBLE_EQ(cart.lines[0].delivery[2], 5);
  // The CRLF between choices becomes <br>, and angle brackets typed by the shopper are escaped.
  EXPECT_EQ(cart.lines[0].customFields, "Size: L<br>Note: &lt;b&gt;");
  EXPECT_EQ(cart.lines[1].code, "T3");
  // An ASP-style field is shown as its bold name, a non-breaking space and its escaped value.
  EXPECT_EQ(cart.lines[1].customFields, "<b>Colour:</b>&nbsp;&lt;red&gt;");
  EXPECT_EQ(cart.version, "tallybrisk*4.2*1028");
}

TEST(HostingCart, RefusesMalformedPosts) {
  struct Case {
    const char *what;
    QList<QPair<QString, QString>> change; // replaces or adds fields of a good one-line post
    const char *message;                   // part of the error text
  };
  const QList<Case> cases = {
      {"no count", {{"ProductCount", ""}}, "ProductCount"},
      {"count not a number", {{"ProductCount", "two"}}, "ProductCount"},
      {"too many lines", {{"ProductCount", "100000"}}, "ProductCount"},
      {"missing line", {{"ProductCount", "2"}}, "line 2 is missing"},
      {"negative price", {{"unitprice0", "-1"}, {"unitpriceextax0", "-1"}}, "not a valid amount"},
      {"price not a number", {{"unitprice0", "ten"}}, "not a valid amount"},
      {"prices disagree", {{"unitpriceextax0", "1.00"}}, "do not agree"},
      {"tax rate as percent", {{"domestictax0", "10"}}, "fraction"},
      {"other merchant", {{"MerchantID", "2002"}}, "merchant"},
      {"line of other merchant", {{"MerchantID0", "2002"}}, "another merchant"},
      {"no code, no name", {{"prodcode0", ""}, {"prodname0", ""}}, "neither"},
      {"huge quantity", {{"quantity0", "99999999"}}, "too large"},
      // Each number is in range, but the amount is more than the order manager's money columns hold exactly.
      {"amount past a money column",
       {{"unitprice0", "9000000000"}, {"unitpriceextax0", "9000000000"}, {"quantity0", "200"}},
       "larger than an order can hold"},
  };
  for (const Case &c : cases) {
    auto pairs = standardLine(0, "T1", "2", "10.00");
    pairs += {{"MerchantID", "1001"}, {"ProductCount", "1"}};
    // Every field with the changed name is replaced in place; a name not already present is
    // appended to the post.
    for (const auto &ch : c.change) {
      bool replaced = false;
      for (auto &p : pairs)
        if (p.first == ch.first) {
          p.second = ch.second;
          replaced = true;
        }
      if (!replaced) pairs.append(ch);
    }
    // ParseCartPost reports refusal by throwing THostError, so reaching ADD_FAILURE means the post
    // was wrongly accepted.
    try {
      ParseCartPost(form(pairs), 1001);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const THostError &e) {
      // Only part of the error text is matched, so a message can be reworded as long as it keeps
      // that key phrase.
      EXPECT_TRUE(e.Text().contains(c.message)) << c.what << ": " << e.Text().toStdString();
    }
  }
}

// Each pair is an upload script's name with its fields, applied for merchant 1001.
TMerchantSettings settingsFrom(const QList<QPair<QString, QList<QPair<QString, QString>>>> &scripts) {
  return TMerchantSettings::FromFields(1001, scripts);
}

TCart twoLineCart() {
  TCart c;
  c.merchantId = 1001;
  TCartLine a;
  a.code = "A";
  a.quantity = 2;
  a.unitPrice = 10;
  a.domesticTax = 0.1;
  a.internationalTax = 0;
  a.delivery[0] = 1;
  a.delivery[1] = 2;
  a.delivery[2] = 5;
  a.weight = 1.5;
  TCartLine b = a;
  b.code = "B";
  b.quantity = 1;
  b.unitPrice = 5;
  b.weight = 2;
  c.lines = {a, b};
  return c; // sub-total 25, weight 5, 3 items
}

TEST(HostingTotals, FreightByModeAndDestination) {
  // The sub-total of 25 falls in the second range, 20.01 to 100, and never in the first.
  const QList<QPair<QString, QString>> ranges = {
      {"RecordCount", "2"},
      {"ModeType_1", "1"},  {"Minimum_1", "0.00"},   {"Maximum_1", "20.00"}, {"AmountLocal_1", "3.00"},
      {"AmountInterstate_1", "4.00"}, {"AmountInternational_1", "9.00"},
      {"ModeType_2", "1"},  {"Minimum_2", "20.01"},  {"Maximum_2", "100.00"}, {"AmountLocal_2", "1.00"},
      {"AmountInterstate_2", "2.00"}, {"AmountInternational_2", "6.00"}};
  auto freight = [&](const QString &mode, QList<QPair<QString, QString>> rows) {
    QList<QPair<QString, QString>> f = {{"FreightMode", mode},
                                        {"InitialLocalFreight", "0.5"},
                                        {"InitialInterstateFreight", "1"},
                                        {"InitialInternationalFreight", "2"}};
    f += rows;
    return settingsFrom({{"UpdateFreight", f}});
  };
  const TCart cart = twoLineCart();
  struct Case {
    const char *what;
    TMerchantSettings s;
    int geography;
    double expected;
  };
  const QList<Case> cases = {
      {"initial only", freight("4", {}), geoLocal, 0.5},
      {"sub-total range, second range", freight("1", ranges), geoLocal, 0.5 + 1},
      {"sub-total range, international", freight("1", ranges), geoInternational, 2 + 6},
      {"per product", freight("2", {}), geoDomestic, 1 + 2 * 2 + 1 * 2},
      {"weight", freight("3", {{"RecordCount", "1"}, {"ModeType_1", "3"}, {"MinWeight_1", "10"}, {"MaxWeight_1", "4"},
                               {"WeightLocal_1", "7"}}),
       geoLocal, 0.5 + 7}, // bounds stored the wrong way round still form the range 4 to 10
      {"percentage", freight("5", {{"RecordCount", "1"}, {"ModeType_1", "5"}, {"Minimum_1", "0"}, {"Maximum_1", "1000"},
                                   {"PercentageInterstate_1", "10"}}),
       geoDomestic, 1 + 2.5},
      {"no range matches", freight("1", {{"RecordCount", "1"}, {"ModeType_1", "1"}, {"Minimum_1", "100"},
                                         {"Maximum_1", "200"}, {"AmountLocal_1", "50"}}),
       geoLocal, 0.5},
      {"nothing uploaded", settingsFrom({}), geoLocal, 0},
  };
  // The sub-total is passed explicitly as the last argument rather than worked out from the cart.
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(ComputeFreight(cart, c.s, c.geography, 25), c.expected) << c.what;
}

TEST(HostingTotals, TaxPromotionAndTotal) {
  const TCart cart = twoLineCart();
  // The settings give no interstate initial freight, and freight is taxed at 5% only for domestic
  // destinations.
  TMerchantSettings s = settingsFrom({{"UpdateFreight", {{"FreightMode", "4"}, {"InitialLocalFreight", "10"},
                                                         {"InitialInternationalFreight", "20"}}},
                                      {"UpdateTax", {{"TaxFreightDomestic", "0.05"}, {"TaxFreightInternational", "0"}}}});
  TOrderTotals t = ComputeTotals(cart, s, geoLocal);
  EXPECT_DOUBLE_EQ(t.subTotal, 25);
  EXPECT_DOUBLE_EQ(t.freight, 10);
  // Goods tax is 0.1×25=2.5 and freight tax is 0.05×10=0.5.
  EXPECT_DOUBLE_EQ(t.tax, 2.5 + 0.5);
  EXPECT_DOUBLE_EQ(t.total, 25 + 10 + 3);
  EXPECT_EQ(t.items, 3);
  // International freight is 20, the lines' international tax is 0 and freight tax is 0, so the
  // total is 25+20=45.
  t = ComputeTotals(cart, s, geoInternational);
  EXPECT_DOUBLE_EQ(t.tax, 0);
  EXPECT_DOUBLE_EQ(t.total, 45);

  // The fixed date makes the expiry cases independent of the clock.
  const QDate today(2024, 6, 1);
  struct Case {
    const char *what;
    QList<QPair<QString, QString>> promotion;
    double discount;
  };
  // Spend-over needs strictly more than the threshold, so 25 does not beat 25. Three items beat 2.
  // An amount of 99 is capped at the sub-total of 25. An expiry on the day itself still applies,
  // and the day before does not.
  const QList<Case> cases = {
      {"fixed percentage", {{"Active", "1"}, {"PromotionType", "1"}, {"Percentage", "10"}}, 2.5},
      {"spend over, percentage", {{"Active", "1"}, {"PromotionType", "2"}, {"SpendMoreThanAmount", "20"}, {"Percentage", "20"}}, 5},
      {"spend over not reached", {{"Active", "1"}, {"PromotionType", "2"}, {"SpendMoreThanAmount", "25"}, {"Percentage", "20"}}, 0},
      {"spend over, amount", {{"Active", "1"}, {"PromotionType", "3"}, {"SpendMoreThanAmount", "20"}, {"Amount", "4"}}, 4},
      {"items over, percentage", {{"Active", "1"}, {"PromotionType", "4"}, {"PurchaseMoreThanItems", "2"}, {"Percentage", "10"}}, 2.5},
      {"items over, amount capped", {{"Active", "1"}, {"PromotionType", "5"}, {"PurchaseMoreThanItems", "2"}, {"Amount", "99"}}, 25},
      {"inactive", {{"Active", "0"}, {"PromotionType", "1"}, {"Percentage", "10"}}, 0},
      {"expired", {{"Active", "1"}, {"PromotionType", "1"}, {"Percentage", "10"}, {"ExpiryDate", "20240531"}}, 0},
      {"last day", {{"Active", "1"}, {"PromotionType", "1"}, {"Percentage", "10"}, {"ExpiryDate", "20240601"}}, 2.5},
  };
  for (const Case &c : cases) {
    const TMerchantSettings p = settingsFrom({{"UpdatePromotions", c.promotion}});
    const TOrderTotals pt = ComputeTotals(cart, p, geoLocal, today);
    EXPECT_DOUBLE_EQ(pt.promotion, c.discount) << c.what;
    // The discount lowers the taxed amount in proportion.
    EXPECT_DOUBLE_EQ(pt.tax, RoundMoney(2.5 * (25 - c.discount) / 25)) << c.what;
    EXPECT_DOUBLE_EQ(pt.total, RoundMoney(25 - c.discount + pt.tax)) << c.what;
  }
}

TEST(HostingCheckout, DestinationPaymentAndCustomerChecks) {
  const TCart cart = twoLineCart();
  // PaymentMethod and PaymentInstruction pair by order of appearance, giving two payments, codes 1
  // and 10. Only Visa is an accepted card.
  const TMerchantSettings s = settingsFrom(
      {{"UpdateRegistration", {{"MerchantName", "Tea"}, {"AcceptLocal", "1"}, {"AcceptInterstate", "1"},
                               {"AcceptInternational", "0"}}},
       {"UpdateShoppingCart", {{"PaymentMethod", "1"}, {"PaymentInstruction", "Card"}, {"PaymentMethod", "10"},
                               {"PaymentInstruction", "Pay the driver"}, {"AcceptedCards1", "Visa"},
                               {"RecordCountAcceptedCards", "1"}, {"RecordCountAcceptedAccounts", "0"}}}});
  ASSERT_EQ(s.payments.size(), 2);
  EXPECT_EQ(s.payments[1].instruction, "Pay the driver");
  const QList<QPair<QString, QString>> good = {{"CustomerName", "Bo"}, {"CustomerEmail", "bo@example.com"},
                                               {"Address1", "1 Main St"}, {"City", "Taipei"}, {"Country", "Taiwan"},
                                               {"Geography", "2"}, {"PaymentMethod", "10"}};
  QStringList errors;
  TOrder o = BuildOrder(cart, s, form(good), &errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
  // Geography 2 maps to geoDomestic.
  EXPECT_EQ(o.geography, geoDomestic);
  ASSERT_EQ(o.payment.size(), 1);
  // Payment code 10 shows as the text Cash On Delivery in the order's details.
  EXPECT_EQ(o.payment[0].value, "Cash On Delivery");
  ASSERT_EQ(o.lines.size(), 2);
  // Each order line's tax rate comes from the cart line's domestic rate because the destination is
  // domestic.
  EXPECT_DOUBLE_EQ(o.lines[0].taxRate, 0.1);

  struct Case {
    const char *what;
    QList<QPair<QString, QString>> change;
    const char *error;
  };
  // In the last case the card number differs only in its final digit from the number accepted
  // further down.
  const QList<Case> cases = {
      {"international not accepted", {{"Geography", "3"}}, "destination"},
      {"cheque not accepted", {{"PaymentMethod", "4"}}, "payment methods"},
      {"bad e-mail", {{"CustomerEmail", "bo at example"}}, "e-mail"},
      {"no name", {{"CustomerName", " "}}, "name"},
      {"card type not accepted", {{"PaymentMethod", "1"}, {"CardType", "Discover"}, {"CardHolder", "Bo"},
                                  {"CardNumber", "4111 1111 1111 1111"}, {"CardExpiry", "12/30"}}, "card type"},
      {"card number fails the check", {{"PaymentMethod", "1"}, {"CardType", "Visa"}, {"CardHolder", "Bo"},
                                       {"CardNumber", "4111 1111 1111 1112"}, {"CardExpiry", "12/30"}}, "card number"},
  };
  for (const Case &c : cases) {
    auto pairs = good;
    for (const auto &ch : c.change) {
      // Every field of that name is removed before the new one is appended, so each changed name
      // ends up with a single value.
      pairs.removeIf([&](const auto &p) { return p.first == ch.first; });
      pairs.append(ch);
    }
    errors.clear();
    BuildOrder(cart, s, form(pairs), &errors);
    // BuildOrder reports problems through the error list rather than by throwing, and the check
    // only needs the key word to appear somewhere in the joined list.
    EXPECT_TRUE(errors.join(" ").contains(c.error)) << c.what << ": " << errors.join("; ").toStdString();
  }

  // A card order keeps only the last four digits of the number.
  auto card = good;
  card.removeIf([](const auto &p) { return p.first == "PaymentMethod"; });
  // The hyphens in the number must not stop it from being read or masked.
  card += {{"PaymentMethod", "1"}, {"CardType", "Visa"}, {"CardHolder", "Bo"}, {"CardNumber", "4111-1111-1111-1111"},
           {"CardExpiry", "12/30"}};
  errors.clear();
  o = BuildOrder(cart, s, form(card), &errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
  bool masked = false;
  for (const auto &d : o.payment) {
    // No detail may hold the first eight digits, whatever its title.
    EXPECT_FALSE(d.value.contains("41111111")) << d.title.toStdString();
    if (d.title == "Card Number") masked = d.value == "**** 1111";
  }
  EXPECT_TRUE(masked);
}

TEST(HostingCheckout, NothingUploadedAcceptsEverything) {
  const TMerchantSettings s = settingsFrom({});
  // With nothing uploaded, every geography from local to international is accepted, while 0 and 4
  // are outside that range and refused.
  for (int g : {geoLocal, geoDomestic, geoInternational}) EXPECT_TRUE(s.Accepts(g));
  EXPECT_FALSE(s.Accepts(0));
  EXPECT_FALSE(s.Accepts(4));
  // Codes 1, 3, 4, 9 and 10 each have a payment entry when nothing is uploaded.
  for (int code : {1, 3, 4, 9, 10}) EXPECT_NE(s.Payment(code), nullptr) << code;
  EXPECT_EQ(s.acceptedCards, AllCardTypes());
}

TEST(HostingOrderReply, DocumentAsTheOrderDownloadReadsIt) {
  TOrder o;
  o.orderNumber = 17;
  o.placed = QDateTime(QDate(2002, 6, 19), QTime(14, 5, 30));
  o.geography = geoInternational;
  o.customerName = "Lee & Sons <Ltd>";
  o.customerEmail = "lee@example.com";
  o.subTotal = 25;
  o.freight = 2.5;
  o.tax = 0;
  o.total = 27.5;
  // What a shopper typed may hold line breaks and characters XML cannot carry: those are left out.
  o.instructions = QString::fromUtf8("Ring\x01 twice\r\nthanks \xef\xbf\xbf\xf0\x9f\x8d\xb5");
  // Each order line gives quantity, name, code, unit price, tax rate and custom fields in that
  // order, as the checks below read them back.
  o.lines = {TOrderLine{2, "Tea", "T1", 10, 0.1, "<b>Size:</b>&nbsp;L"}, TOrderLine{1, "Cup", "C1", 5, 0, ""}};
  o.payment = {{"Payment Method", "Cheque"}, {"Note \"a\"\n", "x & y"}};
  // The second argument becomes the ordersleft element.
  const QByteArray xml = OrderReplyXml(o, 3);
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(xml));
  const QDomElement root = doc.documentElement();
  // Gives the text of the first descendant with that tag, or empty text when there is none.
  auto first = [&](const QDomElement &e, const char *name) { return e.elementsByTagName(name).item(0).toElement().text(); };
  EXPECT_EQ(first(root, "ordersleft"), "3");
  EXPECT_EQ(first(root, "OrderNumber"), "17");
  EXPECT_EQ(first(root, "DateTime"), "2002-06-19 14:05:30");
  EXPECT_EQ(first(root, "Geography"), "3");
  // The ampersand and angle brackets are escaped in the XML and read back unchanged.
  EXPECT_EQ(first(root, "CustomerName"), "Lee & Sons <Ltd>");
  // The control byte and the three-byte sequence before the last character are gone, and CRLF has
  // become a bare LF, while the four-byte character survives.
  EXPECT_EQ(first(root, "AdditionalInstructions"), QString::fromUtf8("Ring twice\nthanks \xf0\x9f\x8d\xb5"));
  // The promotion was never set, yet it is still written, as 0.00.
  EXPECT_EQ(first(root, "PromotionTotal"), "0.00");
  EXPECT_EQ(first(root, "Total"), "27.50");
  const QDomNodeList products = root.elementsByTagName("product");
  ASSERT_EQ(products.size(), 2);
  EXPECT_EQ(first(products.item(0).toElement(), "Quantity"), "2");
  EXPECT_EQ(first(products.item(0).toElement(), "UnitPrice"), "10.00");
  // The tax rate is written as its plain number, not with two decimals like money.
  EXPECT_EQ(first(products.item(0).toElement(), "TaxRate"), "0.1");
  // Markup in the custom fields is carried as text and comes back exactly.
  EXPECT_EQ(first(products.item(0).toElement(), "CustomFields"), "<b>Size:</b>&nbsp;L");
  EXPECT_EQ(first(products.item(1).toElement(), "ProductCode"), "C1");
  // Every child of the payment element is one detail with a title.
  const QDomNodeList details = root.elementsByTagName("PaymentMethod").item(0).childNodes();
  ASSERT_EQ(details.size(), 2);
  EXPECT_EQ(details.item(0).toElement().attribute("title"), "Payment Method");
  EXPECT_EQ(details.item(0).toElement().text(), "Cheque");
  // A quotation mark and a newline inside the title attribute both survive.
  EXPECT_EQ(details.item(1).toElement().attribute("title"), "Note \"a\"\n");
  EXPECT_EQ(details.item(1).toElement().text(), "x & y");

  QDomDocument none;
  // With no order, the document holds only the orders-left count and no order elements.
  ASSERT_TRUE(none.setContent(OrderReplyXml(std::nullopt, 0)));
  EXPECT_EQ(none.documentElement().elementsByTagName("ordersleft").item(0).toElement().text(), "0");
  EXPECT_TRUE(none.documentElement().elementsByTagName("OrderNumber").isEmpty());
}

TEST(HostingUpload, FieldChecksPerScript) {
  struct Case {
    const char *script;
    QList<QPair<QString, QString>> fields;
    bool ok;
  };
  // Among the refused cases: a colour with a leading #, an empty merchant name, a non-numeric
  // flag, freight mode 6, a row count with no row fields, a thirteenth month, a percentage of 150,
  // a negative count, a freight tax rate of 10, payment method 2, and two accepted cards counted
  // but only one given. The accepted freight upload includes an empty MinWeight_1.
  const QList<Case> cases = {
      {"UpdateRegistration", {{"MerchantName", "Tea"}, {"BGColor", "FFEEDD"}, {"AcceptLocal", "1"}}, true},
      {"UpdateRegistration", {{"MerchantName", "Tea"}, {"BGColor", "#FFEEDD"}}, false},
      {"UpdateRegistration", {{"MerchantName", ""}}, false},
      {"UpdateRegistration", {{"MerchantName", "Tea"}, {"AcceptLocal", "yes"}}, false},
      {"UpdateFreight", {{"FreightMode", "1"}, {"InitialLocalFreight", "5"}, {"RecordCount", "1"}, {"ModeType_1", "1"},
                         {"Minimum_1", "0.00"}, {"Maximum_1", "20.00"}, {"MinWeight_1", ""}}, true},
      {"UpdateFreight", {{"FreightMode", "6"}, {"RecordCount", "0"}}, false},
      {"UpdateFreight", {{"FreightMode", "1"}, {"RecordCount", "1"}}, false}, // the row is missing
      {"UpdateFreight", {{"FreightMode", "1"}, {"InitialLocalFreight", "five"}, {"RecordCount", "0"}}, false},
      {"UpdatePromotions", {{"Active", "1"}, {"PromotionType", "2"}, {"Percentage", "12.5"}, {"ExpiryDate", "20241231"},
                            {"RecordCount", "0"}}, true},
      {"UpdatePromotions", {{"ExpiryDate", "20241332"}}, false},
      {"UpdatePromotions", {{"Percentage", "150"}}, false},
      {"UpdateWorkflow", {{"WorkflowID_1", "1"}, {"RecordCount", "1"}}, true},
      {"UpdateWorkflow", {{"RecordCount", "-1"}}, false},
      {"UpdateTax", {{"TaxFreightDomestic", "0.1"}, {"ShowExTax", "1"}, {"RecordCount", "0"}}, true},
      {"UpdateTax", {{"TaxFreightDomestic", "10"}}, false},
      {"UpdateShoppingCart", {{"PaymentMethod", "1"}, {"PaymentInstruction", "x"}, {"AcceptedCards1", "Visa"},
                              {"RecordCountAcceptedCards", "1"}, {"RecordCountAcceptedAccounts", "0"}}, true},
      {"UpdateShoppingCart", {{"PaymentMethod", "2"}}, false},
      {"UpdateShoppingCart", {{"RecordCountAcceptedCards", "2"}, {"AcceptedCards1", "Visa"}}, false},
  };
  // An empty message means the fields passed. The second call only supplies the message for a
  // failure report.
  for (const Case &c : cases)
    EXPECT_EQ(CheckUploadFields(c.script, form(c.fields)).isEmpty(), c.ok)
        << c.script << " " << CheckUploadFields(c.script, form(c.fields)).toStdString();
  // A CRLF inside the reason becomes two spaces, so the value cannot break the Key=Value lines,
  // each of which ends in CRLF.
  EXPECT_EQ(FailureReply("Bad\r\nthing", "Try again"), "Result=Failed\r\nReason=Bad  thing\r\nHint=Try again\r\n");
}

TEST(HostingCheckout, TotalsPastAMoneyColumnAreRefused) {
  // Lines within bounds whose freight (a percentage of the sub-total) takes the total past what an order holds.
  TCart cart = twoLineCart();
  // Line A alone becomes 4e9 times 100 = 4e11, and line B adds 5.
  cart.lines[0].unitPrice = 4e9;
  cart.lines[0].quantity = 100; // 400,000,000,000 before freight
  // Local freight at 200% of a sub-total of 400,000,000,005 adds about 8e11. The range's maximum
  // of 1e12 covers that sub-total, so the percentage applies.
  const TMerchantSettings s = settingsFrom(
      {{"UpdateFreight", {{"FreightMode", "5"}, {"RecordCount", "1"}, {"ModeType_1", "5"}, {"Minimum_1", "0"},
                          {"Maximum_1", "1e12"}, {"PercentageLocal_1", "200"}}}});
  const QList<QPair<QString, QString>> shopper = {
      {"CustomerName", "Ann"}, {"CustomerEmail", "ann@example.com"}, {"Address1", "1 Road"}, {"City", "Town"},
      {"Country", "Land"},     {"Geography", "1"},                   {"PaymentMethod", "4"}};
  QStringList errors;
  BuildOrder(cart, s, form(shopper), &errors);
  EXPECT_TRUE(errors.join(" ").contains("larger than an order can hold")) << errors.join(" ").toStdString();
  // The same cart without that freight is an order.
  errors.clear();
  // Without uploaded freight the same 4e11 order is accepted, so the refusal above comes from the
  // freight, not the lines.
  BuildOrder(cart, settingsFrom({}), form(shopper), &errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(" ").toStdString();
}

TEST(HostingSite, ServesOnlyRegularFilesInsideTheFolder) {
  const QString top = kelvo::test::MakeTempFolder("site-folder");
  const QString site = top + "/site";
  ASSERT_TRUE(QDir().mkpath(site + "/sub"));
  ASSERT_TRUE(QDir().mkpath(top + "/private"));
  // An ASSERT inside the lambda ends only the lambda, not the enclosing test.
  auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(site + "/index.htm", "<html>home</html>");
  write(site + "/style.css", "body{}");
  write(site + "/sub/index.html", "<html>sub</html>");
  write(site + QString::fromUtf8("/caf\xC3\xA9 menu.htm"), "menu");
  write(top + "/secret.txt", "secret");
  write(top + "/private/key.pem", "key");
  ASSERT_TRUE(QFile::link(site + "/index.htm", site + "/home.htm"));    // a link inside: served
  ASSERT_TRUE(QFile::link(top + "/secret.txt", site + "/secret.txt"));  // a link leading out: not followed
  ASSERT_TRUE(QFile::link(top + "/private", site + "/private"));        // a folder leading out: not followed
  ASSERT_TRUE(QFile::link(site + "/loop", site + "/loop"));             // a link to itself

  const TSiteFolder folder(site);
  struct Case {
    const char *path;
    const char *file; // below the site folder; nullptr: nothing served
  };
  // A folder name, with or without a slash, serves its index.html. Doubled slashes and dot
  // segments are normalised. Escaped dots and slashes, a NUL byte, a bad escape and a path without
  // a leading slash serve nothing.
  const Case cases[] = {
      {"/", "index.htm"},
      {"/index.htm", "index.htm"},
      {"/style.css", "style.css"},
      {"/sub", "sub/index.html"},
      {"/sub/", "sub/index.html"},
      {"//sub/./index.html", "sub/index.html"},
      {"/caf%C3%A9%20menu.htm", "caf\xC3\xA9 menu.htm"},
      {"/home.htm", "index.htm"},
      {"/missing.htm", nullptr},
      {"/../secret.txt", nullptr},
      {"/sub/../../secret.txt", nullptr},
      {"/%2e%2e/secret.txt", nullptr},
      {"/%2E%2E%2Fsecret.txt", nullptr},
      {"/secret.txt", nullptr},
      {"/private/key.pem", nullptr},
      {"/private/", nullptr},
      {"/loop", nullptr},
      {"/index.htm%00.css", nullptr},
      {"/bad%zz", nullptr},
      {"index.htm", nullptr},
  };
  for (const Case &c : cases) {
    const auto f = folder.Resolve(c.path);
    if (!c.file) {
      EXPECT_FALSE(f) << c.path << " served " << (f ? f->path.toStdString() : std::string());
      continue;
    }
    ASSERT_TRUE(f) << c.path;
    // The expected path uses the site's canonical path, so links anywhere in the temporary
    // folder's own path resolve the same way.
    EXPECT_EQ(f->path, QDir(site).canonicalPath() + "/" + QString::fromUtf8(c.file)) << c.path;
    // The reported size must match the file on disk.
    EXPECT_EQ(f->size, QFileInfo(f->path).size()) << c.path;
  }

  struct Type {
    const char *name;
    const char *type;
  };
  // Extensions are matched without regard to case. A dot in a folder name does not count as an
  // extension, and anything unknown is served as application/octet-stream.
  const Type types[] = {{"a.htm", "text/html"},  {"a.HTML", "text/html"},  {"a.css", "text/css"},
                        {"a.js", "text/javascript"}, {"a.gif", "image/gif"}, {"a.JPG", "image/jpeg"},
                        {"a.png", "image/png"},  {"a.pdf", "application/pdf"}, {"noext", "application/octet-stream"},
                        {"dir.d/noext", "application/octet-stream"}};
  for (const Type &t : types) EXPECT_EQ(TSiteFolder::ContentType(t.name), QByteArray(t.type)) << t.name;
  // A file in place of a folder and a path that does not exist are both refused when the folder is
  // made.
  EXPECT_THROW(TSiteFolder(top + "/secret.txt"), THostError);
  EXPECT_THROW(TSiteFolder(top + "/none"), THostError);
}

} // namespace

namespace {

// The reply header is written by hand into the reply's buffer: byte for byte what Beast writes for the same
// reply (status line, content type, the connection's fate, length), for both versions and every answer.
TEST(HostingReplyHeader, SameBytesAsBeastWrites) {
  namespace http = boost::beast::http;
  struct Case {
    int status;
    unsigned version;
    bool keepAlive;
    std::uint64_t length;
  };
  // Both HTTP versions appear with the connection both kept and closed, and Beast adds a
  // Connection header only where the version's default differs.
  const Case cases[] = {{200, 11, true, 1825}, {200, 11, false, 0},  {404, 10, true, 12},  {404, 10, false, 12},
                        {400, 11, false, 60},  {413, 11, false, 27}, {405, 10, false, 37}, {429, 11, true, 99999},
                        {500, 11, true, 7},    {431, 11, false, 37}};
  for (const Case &c : cases) {
    // The number is cast straight to Beast's status enum, so every number listed must be a status
    // Beast knows.
    http::response<http::empty_body> res(http::status(c.status), c.version);
    res.set(http::field::content_type, "text/html; charset=utf-8");
    res.keep_alive(c.keepAlive);
    res.content_length(c.length);
    std::ostringstream beast;
    // Writing only the header part gives the status line and fields followed by the blank line,
    // with no body.
    beast << res.base();
    // The existing "kept" prefix checks that AppendReplyHeader adds to the buffer rather than
    // replacing it.
    std::string ours = "kept";
    AppendReplyHeader(ours, c.status, "text/html; charset=utf-8", c.version, c.keepAlive, c.length);
    EXPECT_EQ(ours, "kept" + beast.str()) << c.status << " HTTP/" << c.version;
  }
}

} // namespace
