#include "TCheckoutPages.h"

#include <QStringBuilder>

namespace kelvo::hosting {
namespace {

// The pages are put together by appending (QStringBuilder), which is several times cheaper than filling
// placeholders; the checkout page is answered for every cart that a shop hands over.
QString esc(const QString &s) { return s.toHtmlEscaped(); }

// A phone: labels above their boxes, boxes across the width, every box, choice and button large enough for a
// finger, small print readable.
constexpr const char *kNarrowScreenStyle =
    "@media (max-width:640px){body{margin:12px}label{display:block;min-width:0;margin:0 0 4px 0}"
    "input[type=text],select,textarea{width:100%;box-sizing:border-box;font-size:16px;min-height:44px}"
    "input[type=radio]{width:22px;height:22px;margin:0 8px 0 0;vertical-align:middle}"
    "input[type=radio]+label{display:inline-flex;align-items:center;min-height:44px;margin:0}"
    "input[type=submit]{font-size:16px;min-height:44px;padding:0 24px}small{font-size:12px}"
    "table.lines{width:100%}table.lines td,table.lines th{padding:3px 4px}}";

QString pageStart(const QString &title, const QString &bgColor) {
  const QString bg = bgColor.isEmpty() ? QStringLiteral("FFFFFF") : bgColor;
  return u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
         u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" % esc(title) %
         u"</title><style>body{font-family:Verdana,Arial,sans-serif;font-size:10pt;background:#" % esc(bg) %
         u"}table.lines{border-collapse:collapse}table.lines td,table.lines th{border:1px solid #999;"
         u"padding:3px 6px}.money{text-align:right}.errors{color:#B00000}label{display:inline-block;"
         u"min-width:12em}" % QLatin1StringView(kNarrowScreenStyle) % u"</style></head><body>\n";
}

void appendLines(QString &h, const QList<TCartLine> &lines, double subTotal) {
  h += u"<table class=\"lines\" id=\"lines\"><tr><th>Quantity</th><th>Product Code</th><th>Product Name</th>"
       u"<th>Unit Price</th><th>Amount</th></tr>\n";
  for (const TCartLine &l : lines) {
    h += u"<tr><td class=\"money\">" % QString::number(l.quantity) % u"</td><td>" % esc(l.code) % u"</td><td>" %
         esc(l.name);
    if (!l.customFields.isEmpty()) h += u"<br><i>" % l.customFields % u"</i>";
    h += u"</td><td class=\"money\">" % FormatMoney(l.unitPrice) % u"</td><td class=\"money\">" %
         FormatMoney(l.unitPrice * double(l.quantity)) % u"</td></tr>\n";
  }
  h += u"<tr><td colspan=\"4\">Sub-Total (excluding tax and freight)</td><td class=\"money\" id=\"subtotal\">" %
       FormatMoney(subTotal) % u"</td></tr></table>\n";
}

void appendTextInput(QString &h, const TFormFields &entered, const QString &name, const QString &label,
                     int size = 40) {
  h += u"<p><label for=\"" % name % u"\">" % esc(label) % u"</label> <input type=\"text\" id=\"" % name %
       u"\" name=\"" % name % u"\" size=\"" % QString::number(size) % u"\" value=\"" % esc(entered.Value(name)) %
       u"\"></p>\n";
}

QString selected(bool on, const char16_t *word) { return on ? QString::fromUtf16(word) : QString(); }

} // namespace

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &s, const TFormFields &entered,
                        const QStringList &errors) {
  const QString store = s.merchantName.isEmpty() ? QStringLiteral("Checkout") : s.merchantName;
  double subTotal = 0;
  for (const TCartLine &l : cart.lines) subTotal += l.unitPrice * double(l.quantity);
  QString h;
  h.reserve(6000);
  h += pageStart(store % u" - Checkout", s.bgColor);
  h += u"<h2>" % esc(store) % u"</h2>\n";
  if (!s.businessLogoText.isEmpty()) h += u"<div class=\"merchant\">" % s.businessLogoText % u"</div>\n";
  h += u"<h3>Your order</h3>\n";
  appendLines(h, cart.lines, RoundMoney(subTotal));
  h += u"<p>Freight, tax and any promotion are worked out when you place the order.</p>\n";
  if (!errors.isEmpty()) {
    h += u"<ul class=\"errors\" id=\"errors\">";
    for (const QString &e : errors) h += u"<li>" % esc(e) % u"</li>";
    h += u"</ul>\n";
  }
  h += u"<form name=\"checkout\" id=\"checkout\" method=\"post\" action=\"" % QLatin1StringView(kPlaceOrderPath) %
       u"\" accept-charset=\"UTF-8\">\n";
  h += u"<input type=\"hidden\" name=\"CartToken\" value=\"" % esc(cart.token) % u"\">\n";
  h += u"<h3>Delivery</h3>\n";
  appendTextInput(h, entered, QStringLiteral("CustomerName"), QStringLiteral("Name"));
  appendTextInput(h, entered, QStringLiteral("CustomerEmail"), QStringLiteral("E-mail address"));
  appendTextInput(h, entered, QStringLiteral("Phone"), QStringLiteral("Phone"), 20);
  appendTextInput(h, entered, QStringLiteral("Fax"), QStringLiteral("Fax"), 20);
  appendTextInput(h, entered, QStringLiteral("Address1"), QStringLiteral("Address"));
  appendTextInput(h, entered, QStringLiteral("Address2"), QString());
  appendTextInput(h, entered, QStringLiteral("City"), QStringLiteral("City"), 30);
  appendTextInput(h, entered, QStringLiteral("StateProvince"), QStringLiteral("State or province"), 30);
  appendTextInput(h, entered, QStringLiteral("PostCode"), QStringLiteral("Post code"), 10);
  appendTextInput(h, entered, QStringLiteral("Country"), QStringLiteral("Country"), 30);
  h += u"<p><label for=\"Geography\">Destination</label> <select id=\"Geography\" name=\"Geography\">\n";
  const char16_t *geoNames[3] = {u"Local", u"Domestic", u"International"};
  const QString geography = entered.Value(QStringLiteral("Geography"));
  for (int g = geoLocal; g <= geoInternational; ++g) {
    if (!s.Accepts(g)) continue;
    const QString value = QString::number(g);
    h += u"<option value=\"" % value % u"\"" % selected(geography == value, u" selected") % u">" %
         QString::fromUtf16(geoNames[g - 1]) % u"</option>\n";
  }
  h += u"</select></p>\n";
  const QString instructTitle = s.instructTitle.isEmpty() ? QStringLiteral("Additional instructions") : s.instructTitle;
  h += u"<p><label for=\"AdditionalInstructions\">" % instructTitle %
       u"</label><br><textarea id=\"AdditionalInstructions\" name=\"AdditionalInstructions\" rows=\"4\" "
       u"cols=\"60\">" % esc(entered.Value(QStringLiteral("AdditionalInstructions"))) % u"</textarea></p>\n";
  h += u"<h3>Payment</h3>\n";
  bool anyCard = false, account = false;
  const QString method = entered.Value(QStringLiteral("PaymentMethod"));
  for (const TPaymentOption &p : s.payments) {
    const QString code = QString::number(p.code);
    const QString id = u"PaymentMethod" % code;
    h += u"<p><input type=\"radio\" id=\"" % id % u"\" name=\"PaymentMethod\" value=\"" % code % u"\"" %
         selected(method == code, u" checked") % u"> <label for=\"" % id % u"\">" % esc(PaymentMethodName(p.code)) %
         u"</label>";
    if (!p.instruction.isEmpty()) h += u"<br><small>" % esc(p.instruction) % u"</small>";
    h += u"</p>\n";
    anyCard = anyCard || IsCardPayment(p.code);
    account = account || p.code == payAccount;
  }
  if (anyCard) {
    h += u"<fieldset><legend>Card details</legend>\n<p><label for=\"CardType\">Card type</label> "
         u"<select id=\"CardType\" name=\"CardType\">\n";
    const QString cardType = entered.Value(QStringLiteral("CardType"));
    for (const QString &c : s.acceptedCards)
      h += u"<option" % selected(cardType == c, u" selected") % u">" % esc(c) % u"</option>\n";
    h += u"</select></p>\n";
    appendTextInput(h, entered, QStringLiteral("CardHolder"), QStringLiteral("Name on the card"), 30);
    h += u"<p><label for=\"CardNumber\">Card number</label> <input type=\"text\" id=\"CardNumber\" "
         u"name=\"CardNumber\" size=\"24\" autocomplete=\"cc-number\"></p>\n";
    appendTextInput(h, entered, QStringLiteral("CardExpiry"), QStringLiteral("Expiry date (MM/YY)"), 6);
    h += u"</fieldset>\n";
  }
  if (account) {
    if (s.acceptedAccounts.isEmpty()) {
      appendTextInput(h, entered, QStringLiteral("AccountNumber"), QStringLiteral("Account"), 30);
    } else {
      h += u"<p><label for=\"AccountNumber\">Account</label> <select id=\"AccountNumber\" name=\"AccountNumber\">\n";
      const QString chosen = entered.Value(QStringLiteral("AccountNumber"));
      for (const QString &a : s.acceptedAccounts)
        h += u"<option" % selected(chosen == a, u" selected") % u">" % esc(a) % u"</option>\n";
      h += u"</select></p>\n";
    }
  }
  h += u"<p><input type=\"submit\" id=\"PlaceOrder\" value=\"Place order\"></p>\n</form>\n</body></html>\n";
  return h.toUtf8();
}

QByteArray OrderPlacedPage(const TOrder &o, const TMerchantSettings &s) {
  const QString store = s.merchantName.isEmpty() ? QString("Checkout") : s.merchantName;
  QString h = pageStart(store + " - Thank you", s.bgColor);
  h += QString("<h2>Thank you for your order</h2>\n<p>Your order number is <b id=\"ordernumber\">%1</b>.</p>\n")
           .arg(o.orderNumber);
  h += "<table class=\"lines\" id=\"totals\">";
  const QList<QPair<QString, double>> rows = {{"Sub-Total", o.subTotal},
                                              {"Promotion", -o.promotion},
                                              {"Freight", o.freight},
                                              {"Tax", o.tax},
                                              {"Total", o.total}};
  for (const auto &r : rows)
    h += QString("<tr><td>%1</td><td class=\"money\">%2</td></tr>").arg(r.first, FormatMoney(r.second));
  h += "</table>\n</body></html>\n";
  return h.toUtf8();
}

QByteArray MessagePage(const QString &title, const QString &message) {
  QString h = pageStart(title, QString());
  h += QString("<h2>%1</h2>\n<p id=\"message\">%2</p>\n<p><a href=\"javascript:history.back()\">Back</a></p>\n"
               "</body></html>\n")
           .arg(esc(title), esc(message));
  return h.toUtf8();
}

} // namespace kelvo::hosting
