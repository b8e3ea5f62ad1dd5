// The checkout pages as the server first made them: each page put together as one text and converted to UTF-8
// at its end. The server now writes the pages as bytes; the tests hold its pages to these, byte for byte.
#include "TextCheckoutPages.h"

#include <QRegularExpression>
#include <QStringBuilder>

namespace kelvo::hosting::texts {
namespace {

// The pages are put together by appending (QStringBuilder), which is several times cheaper than filling
// placeholders; the checkout page is answered for every cart that a shop hands over.
QString esc(const QString &s) { return s.toHtmlEscaped(); }

// An amount as the shop's pages show it: with the cart page's currency symbol and money format when the cart
// brought one (a store without a symbol gets no blank beside the amount either), otherwise two decimals and "."
// alone.
QString money(double value, const std::optional<TMoneyFormat> &format) {
  // Without a cart format the amount goes to FormatMoney as it is; with one it is rounded first,
  // then an empty CurrencyString selects FormatMoneyAmount (no symbol) and any other selects
  // FormatMoney. The result is HTML-escaped, so a symbol such as "&" cannot break the markup.
  if (!format) return FormatMoney(value);
  const double v = RoundMoney(value);
  return esc(format->CurrencyString.isEmpty() ? kelvo::FormatMoneyAmount(v, *format) : kelvo::FormatMoney(v, *format));
}

// A background colour as six hexadecimal digits; anything else gives white.
QString colour(const QString &bgColor) {
  // Static, so the pattern is built once for every call. It is anchored at both ends, so "23395d"
  // is kept while "#23395d", "fff" or an empty value all give "FFFFFF". The digits follow the
  // "background:#" written by pageStart, so they must come without "#".
  static const QRegularExpression sixHex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
  return sixHex.match(bgColor).hasMatch() ? bgColor : QStringLiteral("FFFFFF");
}

// The head of a page and the shop's band: its name, and a link back to the shop when its address is known.
QString pageStart(const QString &title, const QString &store, const QString &bgColor, const QString &shopAddress) {
  // The title and shop name are escaped. The text ends inside an opened main element, so every
  // caller must finish its page with kPageEnd.
  QString h = u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
              u"content=\"width=device-width, initial-scale=1\"><title>" % esc(title) %
              u"</title><style>body{margin:0;font-family:Verdana,Arial,sans-serif;font-size:10pt;color:#222;"
              u"background:#" % colour(bgColor) %
              u"}header.shop{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:center;"
              u"gap:8px;padding:10px 16px;background:#23395d;color:#fff}header.shop .name{font-size:14pt;"
              u"font-weight:bold}header.shop a{color:#fff}main{max-width:760px;margin:16px auto;padding:12px 16px;"
              u"background:#fff;border:1px solid #ccd;border-radius:6px}table.lines{border-collapse:collapse;"
              u"max-width:100%}table.lines td,table.lines th{border:1px solid #999;padding:3px 6px}"
              u".money{text-align:right}.errors{color:#B00000}label{display:inline-block;min-width:12em}"
              u"input,select,textarea{max-width:100%}" % QLatin1String(kNarrowScreenStyle) %
              u"</style></head><body>\n<header class=\"shop\"><span "
              u"class=\"name\" id=\"shopname\">" % esc(store) % u"</span>";
  // The band is closed whether or not the link is written.
  if (!shopAddress.isEmpty())
    h += u"<a id=\"backtoshop\" href=\"" % esc(shopAddress) % u"\">Back to the shop</a>";
  h += u"</header>\n<main>\n";
  return h;
}

// Closes the main, body and html elements left open by pageStart; each page function appends it
// last.
const QLatin1String kPageEnd("</main>\n</body></html>\n");

// An empty merchant name gives "Checkout", both in the band and as the title prefix.
QString storeName(const TMerchantSettings &s) {
  return s.merchantName.isEmpty() ? QStringLiteral("Checkout") : s.merchantName;
}

// Each row's amount is unitPrice × quantity worked out here, e.g. 3 at 1.25 gives 3.75. The
// subtotal is taken from the caller rather than summed from the rows.
void appendLines(QString &h, const QList<TCartLine> &lines, double subTotal, const std::optional<TMoneyFormat> &f) {
  h += u"<table class=\"lines\" id=\"lines\"><tr><th>Quantity</th><th>Product Code</th><th>Product Name</th>"
       u"<th>Unit Price</th><th>Amount</th></tr>\n";
  for (const TCartLine &l : lines) {
    h += u"<tr><td class=\"money\">" % QString::number(l.quantity) % u"</td><td>" % esc(l.code) % u"</td><td>" %
         esc(l.name);
    // The extra line and italics appear only for lines that have custom fields.
    if (!l.customFields.isEmpty()) h += u"<br><i>" % l.customFields % u"</i>";
    h += u"</td><td class=\"money\">" % money(l.unitPrice, f) % u"</td><td class=\"money\">" %
         money(l.unitPrice * double(l.quantity), f) % u"</td></tr>\n";
  }
  h += u"<tr><td colspan=\"4\">Sub-Total (excluding tax and freight)</td><td class=\"money\" id=\"subtotal\">" %
       money(subTotal, f) % u"</td></tr></table>\n";
}

// The one name serves as the label target, id and form name. The value is refilled from what was
// entered, so a page shown again with errors keeps the customer's text. An empty label, as for
// Address2, leaves the label element empty.
void appendTextInput(QString &h, const TFormFields &entered, const QString &name, const QString &label,
                     int size = 40) {
  h += u"<p><label for=\"" % name % u"\">" % esc(label) % u"</label> <input type=\"text\" id=\"" % name %
       u"\" name=\"" % name % u"\" size=\"" % QString::number(size) % u"\" value=\"" % esc(entered.Value(name)) %
       u"\"></p>\n";
}

// Returns the attribute with its leading space, or nothing, so callers can splice it straight
// after a quoted value.
QString selected(bool on, const char16_t *word) { return on ? QString::fromUtf16(word) : QString(); }

} // namespace

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &s, const TFormFields &entered,
                        const QStringList &errors, const QString &shopAddress) {
  const QString store = storeName(s);
  // The sum is unrounded here and rounded once at the appendLines call, so rounding is applied to
  // the total rather than to each row.
  double subTotal = 0;
  for (const TCartLine &l : cart.lines) subTotal += l.unitPrice * double(l.quantity);
  QString h;
  // Reserving up front saves the string from growing repeatedly as the many pieces are appended.
  h.reserve(6000);
  h += pageStart(store % u" - Checkout", store, s.bgColor, shopAddress);
  h += u"<h2>Checkout</h2>\n";
  if (!s.businessLogoText.isEmpty()) h += u"<div class=\"merchant\">" % s.businessLogoText % u"</div>\n";
  h += u"<h3>Your order</h3>\n";
  appendLines(h, cart.lines, RoundMoney(subTotal), cart.money);
  h += u"<p>Freight, tax and any promotion are worked out when you place the order.</p>\n";
  // The error list and its id appear only when there is at least one error; each message is
  // escaped.
  if (!errors.isEmpty()) {
    h += u"<ul class=\"errors\" id=\"errors\">";
    for (const QString &e : errors) h += u"<li>" % esc(e) % u"</li>";
    h += u"</ul>\n";
  }
  // The form's charset matches the page's UTF-8 meta tag, so posted text comes back in the same
  // encoding.
  h += u"<form name=\"checkout\" id=\"checkout\" method=\"post\" action=\"" % QLatin1StringView(kPlaceOrderPath) %
       u"\" accept-charset=\"UTF-8\">\n";
  // The cart token goes back with the posted form in a hidden field.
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
  // The names are taken by g - 1, pairing them in order with the numbers from geoLocal to
  // geoInternational.
  const char16_t *geoNames[3] = {u"Local", u"Domestic", u"International"};
  const QString geography = entered.Value(QStringLiteral("Geography"));
  for (int g = geoLocal; g <= geoInternational; ++g) {
    // Destinations the settings do not accept are left out. Each option's value is its number, and
    // the one equal to the entered Geography text is selected.
    if (!s.Accepts(g)) continue;
    const QString value = QString::number(g);
    h += u"<option value=\"" % value % u"\"" % selected(geography == value, u" selected") % u">" %
         QString::fromUtf16(geoNames[g - 1]) % u"</option>\n";
  }
  h += u"</select></p>\n";
  // An empty configured title falls back to "Additional instructions".
  const QString instructTitle = s.instructTitle.isEmpty() ? QStringLiteral("Additional instructions") : s.instructTitle;
  h += u"<p><label for=\"AdditionalInstructions\">" % instructTitle %
       u"</label><br><textarea id=\"AdditionalInstructions\" name=\"AdditionalInstructions\" rows=\"4\" "
       u"cols=\"60\">" % esc(entered.Value(QStringLiteral("AdditionalInstructions"))) % u"</textarea></p>\n";
  h += u"<h3>Payment</h3>\n";
  // These flags gather across all options, so the card fieldset and account field come after every
  // radio button. They are written once even when several card methods are offered.
  bool anyCard = false, account = false;
  const QString method = entered.Value(QStringLiteral("PaymentMethod"));
  for (const TPaymentOption &p : s.payments) {
    const QString code = QString::number(p.code);
    // The id "PaymentMethod" plus code is unique per option, so each label's for attribute picks
    // out its own radio. The entered PaymentMethod decides which one is checked.
    const QString id = u"PaymentMethod" % code;
    h += u"<p><input type=\"radio\" id=\"" % id % u"\" name=\"PaymentMethod\" value=\"" % code % u"\"" %
         selected(method == code, u" checked") % u"> <label for=\"" % id % u"\">" % esc(PaymentMethodName(p.code)) %
         u"</label>";
    if (!p.instruction.isEmpty()) h += u"<br><small>" % esc(p.instruction) % u"</small>";
    h += u"</p>\n";
    anyCard = anyCard || IsCardPayment(p.code);
    account = account || p.code == payAccount;
  }
  // The card types come from acceptedCards. With no value attribute, each option posts its own
  // text, and that text is what the entered CardType is compared with.
  if (anyCard) {
    h += u"<fieldset><legend>Card details</legend>\n<p><label for=\"CardType\">Card type</label> "
         u"<select id=\"CardType\" name=\"CardType\">\n";
    const QString cardType = entered.Value(QStringLiteral("CardType"));
    for (const QString &c : s.acceptedCards)
      h += u"<option" % selected(cardType == c, u" selected") % u">" % esc(c) % u"</option>\n";
    h += u"</select></p>\n";
    appendTextInput(h, entered, QStringLiteral("CardHolder"), QStringLiteral("Name on the card"), 30);
    // Unlike the other fields, the card number is written without a value, so it is never refilled
    // from what was entered.
    h += u"<p><label for=\"CardNumber\">Card number</label> <input type=\"text\" id=\"CardNumber\" "
         u"name=\"CardNumber\" size=\"24\" autocomplete=\"cc-number\"></p>\n";
    appendTextInput(h, entered, QStringLiteral("CardExpiry"), QStringLiteral("Expiry date (MM/YY)"), 6);
    h += u"</fieldset>\n";
  }
  if (account) {
    // With no listed accounts the customer types an account; otherwise they choose one of the
    // listed accounts.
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
  h += u"<p><input type=\"submit\" id=\"PlaceOrder\" value=\"Place order\"></p>\n</form>\n" % kPageEnd;
  // The whole page is built as one text and converted to UTF-8 only here.
  return h.toUtf8();
}

QByteArray OrderPlacedPage(const TOrder &o, const TMerchantSettings &s, const std::optional<TMoneyFormat> &format,
                           const QString &shopAddress) {
  const QString store = storeName(s);
  // The format comes in as an argument, not from a cart.
  QString h = pageStart(store + " - Thank you", store, s.bgColor, shopAddress);
  h += QString("<h2>Thank you for your order</h2>\n<p>Your order number is <b id=\"ordernumber\">%1</b>.</p>\n")
           .arg(o.orderNumber);
  h += "<table class=\"lines\" id=\"totals\">";
  // The promotion is negated, so a promotion of 5 is shown as a deduction of -5 in the shop's
  // format.
  const QList<QPair<QString, double>> rows = {{"Sub-Total", o.subTotal},
                                              {"Promotion", -o.promotion},
                                              {"Freight", o.freight},
                                              {"Tax", o.tax},
                                              {"Total", o.total}};
  for (const auto &r : rows)
    h += QString("<tr><td>%1</td><td class=\"money\">%2</td></tr>").arg(r.first, money(r.second, format));
  h += "</table>\n";
  // As on the band, the link is written only when the shop's address is known.
  if (!shopAddress.isEmpty())
    h += u"<p><a id=\"continueshopping\" href=\"" % esc(shopAddress) % u"\">Continue shopping</a></p>\n";
  h += kPageEnd;
  return h.toUtf8();
}

QByteArray MessagePage(const QString &title, const QString &message, const QString &shopAddress) {
  // The title also serves as the band's name. The empty colour fails the six-digit check, so
  // message pages are always white.
  QString h = pageStart(title, title, QString(), shopAddress);
  // Both texts are escaped and filled in one pass. The Back link steps back in the browser's
  // history rather than going to a fixed address.
  h += QString("<h2>%1</h2>\n<p id=\"message\">%2</p>\n<p><a href=\"javascript:history.back()\">Back</a></p>\n")
           .arg(esc(title), esc(message));
  h += kPageEnd;
  return h.toUtf8();
}

} // namespace kelvo::hosting::texts
