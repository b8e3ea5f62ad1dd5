// The checkout, thank-you and message pages are written as UTF-8 bytes; they must be the pages that the texts
// of TextCheckoutPages give, byte for byte, for every kind of cart, money format, shop and entered form.
#include "TCheckoutPages.h"
#include "TextCheckoutPages.h"

#include <gtest/gtest.h>

using namespace kelvo::hosting;

namespace {

TCartLine line(const QString &code, const QString &name, qint64 quantity, double price,
               const QString &custom = QString()) {
  TCartLine l;
  l.code = code;
  l.name = name;
  l.quantity = quantity;
  l.unitPrice = price;
  l.customFields = custom;
  return l;
}

QList<TCart> carts() {
  QList<TCart> r;
  TCart plain;
  plain.token = "0123456789abcdef0123456789abcdef";
  plain.lines = {line("P001", "Product 0", 1, 10.5), line("P002", "Product 1", 2, 11.5), line("P003", "Product 2", 3, 12.5)};
  r.append(plain);
  TCart wide = plain;
  // Chinese, accented, a character outside the basic plane (a pair of halves), markup to escape, custom fields
  // as the cart post made them.
  wide.lines = {line(QString::fromUtf8("\xE8\x8C\xB6-1"), QString::fromUtf8("\xE7\x83\x8F\xE9\xBE\x8D\xE8\x8C\xB6 <b>&\"x\""), 1234567, 1234.565),
                line("", QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x8D\xB5 \xC2\xB5"), 1, 0.005,
                     "Size: L<br><b>Colour:</b>&nbsp;&lt;red&gt;"),
                line("Z", "", 7, 999999.99)};
  r.append(wide);
  TCart empty = plain;
  empty.lines.clear();
  r.append(empty);
  return r;
}

QList<std::optional<TMoneyFormat>> moneyFormats() {
  QList<std::optional<TMoneyFormat>> r = {std::nullopt};
  const QString symbols[] = {"$", QString::fromUtf8("\xE2\x82\xAC"), "NT$", "", "<&\">", QString::fromUtf8("\xF0\x9F\x92\xB0")};
  const QChar thousands[] = {QChar(u','), QChar(u'.'), QChar(), QChar(u'\''), QChar(0x00A0)};
  int n = 0;
  for (const QString &symbol : symbols)
    for (quint8 placement = 0; placement <= 3; ++placement)
      for (quint8 decimals = 0; decimals <= 4; ++decimals) {
        TMoneyFormat f;
        f.CurrencyString = symbol;
        f.CurrencyFormat = placement;
        f.CurrencyDecimals = decimals;
        f.ThousandSeparator = thousands[n % 5];
        f.DecimalSeparator = f.ThousandSeparator == QChar(u',') || n % 3 == 0 ? QChar(u'.') : QChar(u',');
        ++n;
        r.append(f);
      }
  return r;
}

QList<TMerchantSettings> shops() {
  QList<TMerchantSettings> r;
  TMerchantSettings bare; // nothing uploaded but the payments
  bare.payments = {{payCheque, ""}};
  r.append(bare);
  TMerchantSettings full;
  full.merchantName = QString::fromUtf8("\xE8\x8C\xB6\xE8\x91\x89 Tea & <Co> \"Shop\"");
  full.bgColor = "a0B0c0";
  full.instructTitle = QString::fromUtf8("Notes <i>f\xC3\xBCr</i> us");
  full.businessLogoText = QString::fromUtf8("<img src=\"logo.png\"> \xE5\xBA\x97");
  full.accept[1] = false;
  full.payments = {{payCheque, "Pay to \"Tea & Co\" <soon>"}, {payAccount, ""}, {payCardGateway, QString::fromUtf8("\xE5\x88\xB7\xE5\x8D\xA1")}};
  full.acceptedCards = {"VISA", "Master<Card>"};
  full.acceptedAccounts = {"A&1", QString::fromUtf8("\xE5\xB8\xB3\xE6\x88\xB6")};
  r.append(full);
  TMerchantSettings other = full;
  other.bgColor = "12345G"; // not a colour: white
  other.acceptedAccounts.clear();
  other.accept[0] = false;
  other.accept[2] = false;
  r.append(other);
  return r;
}

TEST(HostingPages, CheckoutPagesAreTheBytesOfTheirTexts) {
  // A form entered before (a refused placement shows it again), with markup and non-ASCII text.
  const auto entered = TFormFields::Parse(
      "CustomerName=%E7%8E%8B+%3Cb%3E&CustomerEmail=a%40b.example&Address1=1+%22Road%22+%26+co&City=Taipei"
      "&Country=TW&Geography=3&PaymentMethod=7&CardType=Master%3CCard%3E&CardHolder=W&CardExpiry=12%2F30"
      "&AccountNumber=A%261&AdditionalInstructions=Ring+%3E+twice%0D%0Aplease",
      65001);
  ASSERT_TRUE(entered);
  const QList<QStringList> errorLists = {{}, {"Please enter your name.", QString::fromUtf8("<b>\xC3\xA9</b> & more")}};
  const QString addresses[] = {QString(), "/", "https://shop.example/a?b=1&c=\"2\""};
  int compared = 0;
  for (const TCart &base : carts())
    for (const auto &money : moneyFormats())
      for (const TMerchantSettings &shop : shops()) {
        TCart cart = base;
        cart.money = money;
        const int variant = compared++;
        const QString &address = addresses[variant % 3];
        const TFormFields &form = variant % 2 ? *entered : TFormFields();
        const QStringList &errors = errorLists[variant % 2];
        ASSERT_EQ(CheckoutPage(cart, shop, form, errors, address), texts::CheckoutPage(cart, shop, form, errors, address))
            << "cart " << cart.lines.size() << " lines, variant " << variant;
        TOrder order;
        order.orderNumber = 100000 + variant;
        order.subTotal = 1234567.891;
        order.promotion = variant % 4 ? 12.345 : 0;
        order.freight = 0.5;
        order.tax = -0.004;
        order.total = 98765.4321;
        ASSERT_EQ(OrderPlacedPage(order, shop, money, address), texts::OrderPlacedPage(order, shop, money, address))
            << "variant " << variant;
      }
  EXPECT_GT(compared, 3 * 3 * 100);
  for (const QString &address : addresses)
    EXPECT_EQ(MessagePage(QString::fromUtf8("Ihre Bestellung <\xC3\xBC>"), "A & B \"quoted\"", address),
              texts::MessagePage(QString::fromUtf8("Ihre Bestellung <\xC3\xBC>"), "A & B \"quoted\"", address));
}

TEST(HostingPages, APageKeptByItsReplyIsNotWrittenOver) {
  // Pages are written into a buffer the thread keeps; a page still held (a reply not sent yet) keeps its bytes
  // while the next page is made, and pages made one after the other each come out whole.
  const TCart cart = carts().first();
  const TMerchantSettings shop = shops().at(1);
  const QByteArray first = CheckoutPage(cart, shop, TFormFields(), {});
  const QByteArray copy(first.constData(), first.size());
  const QByteArray message = MessagePage("Title", "Text");
  EXPECT_EQ(first, copy);
  EXPECT_EQ(message, texts::MessagePage("Title", "Text"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CheckoutPage(cart, shop, TFormFields(), {}), copy);
}

} // namespace
