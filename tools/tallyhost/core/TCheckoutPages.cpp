/*
 * Writes the checkout, order-placed and message pages as UTF-8 HTML bytes. Each page function
 * makes a TPage on the stack, which writes into a per-thread buffer, then starts the page with
 * pageStart, appends its parts and returns Bytes(). The reply holds those bytes until they are
 * sent, and the next TPage on that thread reuses the buffer only once no reply shares it. Text
 * from shoppers, posts and settings goes through Escaped, while markup escaped earlier or written
 * by the merchant goes in as it stands.
 */
#include "TCheckoutPages.h"

#include <cctype>
#include <charconv>

namespace kelvo::hosting {
namespace {

// A page written as UTF-8 bytes as it is put together: no text of the whole page, no conversion at its end.
// The pages are kept in one buffer per thread; the reply shares it until it is sent, and the next page on the
// thread writes over the same memory once the reply has gone (the checkout page is answered for every cart
// that a shop hands over). Texts are well-formed UTF-16 (they come from decoded posts and settings), so
// writing them piece by piece gives the bytes the whole page would give.
class TPage {
public:
  // out_ refers to the thread's buffer, so the assignment below replaces that buffer itself rather
  // than a copy.
  TPage() : out_(buffer()) {
    if (!out_.isDetached()) out_ = QByteArray(); // the last page's reply is still under way: it keeps that one
    out_.reserve(8192);
    out_.resize(0);
  }
  // Not copyable: two pages writing the one thread buffer would mix their bytes.
  TPage(const TPage &) = delete;
  TPage &operator=(const TPage &) = delete;

  // ASCII literals are appended as bytes, without conversion or escaping, so only this server's
  // fixed markup goes through here.
  TPage &operator<<(const char *ascii) {
    out_.append(ascii);
    return *this;
  }
  TPage &operator<<(QLatin1StringView ascii) {
    out_.append(ascii.data(), ascii.size());
    return *this;
  }
  // Text as it stands (markup of the merchant's or of this server).
  TPage &operator<<(QStringView text) {
    utf8(text, false);
    return *this;
  }
  TPage &operator<<(qint64 number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    out_.append(digits, end - digits);
    return *this;
  }
  // Text as HTML character data or an attribute value ("<", ">", "&" and quotation marks escaped).
  TPage &Escaped(QStringView text) {
    // Quotation marks are escaped because every attribute the pages write is enclosed in double
    // quotes; single quotes are left as they are.
    utf8(text, true);
    return *this;
  }
  // Returns a copy sharing the buffer's data. While the reply holds it, the next TPage sees the
  // buffer as shared and starts a new one.
  QByteArray Bytes() const { return out_; }

private:
  static QByteArray &buffer() {
    thread_local QByteArray kept;
    return kept;
  }
  // Encodes UTF-16 to UTF-8 unit by unit, escaping only in the one-byte branch, since every
  // escaped character is ASCII.
  void utf8(QStringView text, bool escape) {
    const char16_t *p = text.utf16(), *end = p + text.size();
    while (p < end) {
      const char16_t u = *p;
      if (u < 0x80) {
        if (escape && (u == '<' || u == '>' || u == '&' || u == '"')) {
          out_.append(u == '<' ? "&lt;" : u == '>' ? "&gt;" : u == '&' ? "&amp;" : "&quot;");
        } else {
          out_.append(char(u));
        }
        ++p;
      } else if (u < 0x800) {
        // Two bytes for U+0080 to U+07FF: U+00E9 gives 0xC3 0xA9.
        const char b[2] = {char(0xC0 | (u >> 6)), char(0x80 | (u & 0x3F))};
        out_.append(b, 2);
        ++p;
      } else if (QChar::isHighSurrogate(u) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
        const char32_t c = QChar::surrogateToUcs4(u, p[1]);
        const char b[4] = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                           char(0x80 | (c & 0x3F))};
        out_.append(b, 4);
        p += 2;
      } else if (QChar::isSurrogate(u)) {
        out_.append(QStringView(p, 1).toUtf8()); // a lone half of a pair, as the text's conversion writes it
        ++p;
      } else {
        // The remaining BMP characters take three bytes: U+20AC gives 0xE2 0x82 0xAC.
        const char b[3] = {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
        out_.append(b, 3);
        ++p;
      }
    }
  }
  // A reference to the per-thread buffer, not an own array; the page lives only while its function
  // runs.
  QByteArray &out_;
};

// An amount as the shop's pages show it: with the cart page's currency symbol and money format when the cart
// brought one (a store without a symbol gets no blank beside the amount either), otherwise two decimals and "."
// alone.
void money(TPage &page, double value, const std::optional<TMoneyFormat> &format) {
  if (!format) {
    page << FormatMoney(value);
    return;
  }
  // Rounded first and then escaped, since the posted symbol comes from the shopper's browser.
  const double v = RoundMoney(value);
  page.Escaped(format->CurrencyString.isEmpty() ? kelvo::FormatMoneyAmount(v, *format) : kelvo::FormatMoney(v, *format));
}

// A background colour as six hexadecimal digits; anything else gives white.
QStringView colour(const QString &bgColor) {
  bool six = bgColor.size() == 6;
  // The ASCII check keeps values outside unsigned char away from std::isxdigit. "23395d" is kept,
  // while "#fff" or "red" gives white.
  for (const QChar c : bgColor) six = six && c.unicode() < 0x80 && std::isxdigit(c.unicode());
  return six ? QStringView(bgColor) : QStringView(u"FFFFFF");
}

// The head of a page and the shop's band: its name, and a link back to the shop when its address is known.
void pageStart(TPage &page, QStringView title, QStringView titleEnd, const QString &store, const QString &bgColor,
               const QString &shopAddress) {
  page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
          "content=\"width=device-width, initial-scale=1\"><title>";
  page.Escaped(title).Escaped(titleEnd);
  // The colour is placed inside the style sheet, so only six hexadecimal digits are let through.
  page << "</title><style>body{margin:0;font-family:Verdana,Arial,sans-serif;font-size:10pt;color:#222;"
          "background:#" << colour(bgColor)
       << "}header.shop{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:center;"
          "gap:8px;padding:10px 16px;background:#23395d;color:#fff}header.shop .name{font-size:14pt;"
          "font-weight:bold}header.shop a{color:#fff}main{max-width:760px;margin:16px auto;padding:12px 16px;"
          "background:#fff;border:1px solid #ccd;border-radius:6px}table.lines{border-collapse:collapse;"
          "max-width:100%}table.lines td,table.lines th{border:1px solid #999;padding:3px 6px}"
          ".money{text-align:right}.errors{color:#B00000}label{display:inline-block;min-width:12em}"
          "input,select,textarea{max-width:100%}" << kNarrowScreenStyle
       << "</style></head><body>\n<header class=\"shop\"><span class=\"name\" id=\"shopname\">";
  page.Escaped(store) << "</span>";
  // The link is written only when the shop's address is known, with the address escaped as an
  // attribute value.
  if (!shopAddress.isEmpty()) page << "<a id=\"backtoshop\" href=\"";
  if (!shopAddress.isEmpty()) page.Escaped(shopAddress) << "\">Back to the shop</a>";
  page << "</header>\n<main>\n";
}

constexpr const char *kPageEnd = "</main>\n</body></html>\n";

QStringView storeName(const TMerchantSettings &s) {
  // An empty merchant name shows as "Checkout" in the title and band.
  return s.merchantName.isEmpty() ? QStringView(u"Checkout") : QStringView(s.merchantName);
}

void appendLines(TPage &h, const QList<TCartLine> &lines, double subTotal, const std::optional<TMoneyFormat> &f) {
  h << "<table class=\"lines\" id=\"lines\"><tr><th>Quantity</th><th>Product Code</th><th>Product Name</th>"
       "<th>Unit Price</th><th>Amount</th></tr>\n";
  for (const TCartLine &l : lines) {
    h << "<tr><td class=\"money\">" << l.quantity << "</td><td>";
    h.Escaped(l.code) << "</td><td>";
    h.Escaped(l.name);
    // ParseCartPost already escaped customFields and joined it with <br>, so it is written as
    // markup here.
    if (!l.customFields.isEmpty()) h << "<br><i>" << QStringView(l.customFields) << "</i>";
    h << "</td><td class=\"money\">";
    money(h, l.unitPrice, f);
    h << "</td><td class=\"money\">";
    money(h, l.unitPrice * double(l.quantity), f);
    h << "</td></tr>\n";
  }
  h << "<tr><td colspan=\"4\">Sub-Total (excluding tax and freight)</td><td class=\"money\" id=\"subtotal\">";
  money(h, subTotal, f);
  h << "</td></tr></table>\n";
}

void appendTextInput(TPage &h, const TFormFields &entered, QString &value, const char *name, const char *label,
                     qint64 size = 40) {
  h << "<p><label for=\"" << name << "\">" << label << "</label> <input type=\"text\" id=\"" << name
    << "\" name=\"" << name << "\" size=\"" << size << "\" value=\"";
  // The entered value goes back into the form, so a shopper correcting a fault keeps what was
  // typed. The shared buffer holds it only until the next field is read.
  h.Escaped(entered.Value(QLatin1StringView(name), value)) << "\"></p>\n";
}

// Returns the attribute text or nothing, e.g. " selected" for the chosen option.
const char *selected(bool on, const char *word) { return on ? word : ""; }

} // namespace

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &s, const TFormFields &entered,
                        const QStringList &errors, const QString &shopAddress) {
  const QString store = storeName(s).toString();
  double subTotal = 0;
  // Summed here for display only; the order's totals come from ComputeTotals when BuildOrder runs.
  for (const TCartLine &l : cart.lines) subTotal += l.unitPrice * double(l.quantity);
  TPage h;
  QString value; // the values entered before, one after the other
  pageStart(h, store, u" - Checkout", store, s.bgColor, shopAddress);
  h << "<h2>Checkout</h2>\n";
  // The logo text and the instruction title are the merchant's markup, written as they stand.
  if (!s.businessLogoText.isEmpty()) h << "<div class=\"merchant\">" << QStringView(s.businessLogoText) << "</div>\n";
  h << "<h3>Your order</h3>\n";
  appendLines(h, cart.lines, RoundMoney(subTotal), cart.money);
  h << "<p>Freight, tax and any promotion are worked out when you place the order.</p>\n";
  if (!errors.isEmpty()) {
    h << "<ul class=\"errors\" id=\"errors\">";
    for (const QString &e : errors) {
      h << "<li>";
      h.Escaped(e) << "</li>";
    }
    h << "</ul>\n";
  }
  h << "<form name=\"checkout\" id=\"checkout\" method=\"post\" action=\"" << kPlaceOrderPath
    << "\" accept-charset=\"UTF-8\">\n";
  // The cart is named only by its token; no line, price or quantity is posted back.
  h << "<input type=\"hidden\" name=\"CartToken\" value=\"";
  h.Escaped(cart.token) << "\">\n";
  h << "<h3>Delivery</h3>\n";
  appendTextInput(h, entered, value, "CustomerName", "Name");
  appendTextInput(h, entered, value, "CustomerEmail", "E-mail address");
  appendTextInput(h, entered, value, "Phone", "Phone", 20);
  appendTextInput(h, entered, value, "Fax", "Fax", 20);
  appendTextInput(h, entered, value, "Address1", "Address");
  appendTextInput(h, entered, value, "Address2", "");
  appendTextInput(h, entered, value, "City", "City", 30);
  appendTextInput(h, entered, value, "StateProvince", "State or province", 30);
  appendTextInput(h, entered, value, "PostCode", "Post code", 10);
  appendTextInput(h, entered, value, "Country", "Country", 30);
  h << "<p><label for=\"Geography\">Destination</label> <select id=\"Geography\" name=\"Geography\">\n";
  const char *geoNames[3] = {"Local", "Domestic", "International"};
  const QString geography = entered.Value(QLatin1StringView("Geography"));
  // Only destinations the merchant accepts are offered. The one posted before is preselected by
  // comparing its number as text.
  for (int g = geoLocal; g <= geoInternational; ++g) {
    if (!s.Accepts(g)) continue;
    const QString number = QString::number(g);
    h << "<option value=\"" << qint64(g) << "\"" << selected(geography == number, " selected") << ">"
      << geoNames[g - 1] << "</option>\n";
  }
  h << "</select></p>\n";
  h << "<p><label for=\"AdditionalInstructions\">"
    << (s.instructTitle.isEmpty() ? QStringView(u"Additional instructions") : QStringView(s.instructTitle))
    << "</label><br><textarea id=\"AdditionalInstructions\" name=\"AdditionalInstructions\" rows=\"4\" "
       "cols=\"60\">";
  h.Escaped(entered.Value(QLatin1StringView("AdditionalInstructions"), value)) << "</textarea></p>\n";
  h << "<h3>Payment</h3>\n";
  bool anyCard = false, account = false;
  const QString method = entered.Value(QLatin1StringView("PaymentMethod"));
  // One radio button per uploaded payment option. The same pass notes whether any card method or
  // the account method is offered, which decides the sections below.
  for (const TPaymentOption &p : s.payments) {
    const QString code = QString::number(p.code);
    h << "<p><input type=\"radio\" id=\"PaymentMethod" << qint64(p.code) << "\" name=\"PaymentMethod\" value=\""
      << qint64(p.code) << "\"" << selected(method == code, " checked") << "> <label for=\"PaymentMethod"
      << qint64(p.code) << "\">";
    h.Escaped(PaymentMethodName(p.code)) << "</label>";
    if (!p.instruction.isEmpty()) {
      h << "<br><small>";
      h.Escaped(p.instruction) << "</small>";
    }
    h << "</p>\n";
    anyCard = anyCard || IsCardPayment(p.code);
    account = account || p.code == payAccount;
  }
  if (anyCard) {
    h << "<fieldset><legend>Card details</legend>\n<p><label for=\"CardType\">Card type</label> "
         "<select id=\"CardType\" name=\"CardType\">\n";
    const QString cardType = entered.Value(QLatin1StringView("CardType"));
    for (const QString &c : s.acceptedCards) {
      h << "<option" << selected(cardType == c, " selected") << ">";
      h.Escaped(c) << "</option>\n";
    }
    h << "</select></p>\n";
    appendTextInput(h, entered, value, "CardHolder", "Name on the card", 30);
    // Unlike the other inputs, the card number is never filled in from the earlier post, so a
    // rejected form asks for it again.
    h << "<p><label for=\"CardNumber\">Card number</label> <input type=\"text\" id=\"CardNumber\" "
         "name=\"CardNumber\" size=\"24\" autocomplete=\"cc-number\"></p>\n";
    appendTextInput(h, entered, value, "CardExpiry", "Expiry date (MM/YY)", 6);
    h << "</fieldset>\n";
  }
  if (account) {
    // Without an uploaded account list the account is typed freely; with one it is chosen from the
    // list, as BuildOrder's check expects.
    if (s.acceptedAccounts.isEmpty()) {
      appendTextInput(h, entered, value, "AccountNumber", "Account", 30);
    } else {
      h << "<p><label for=\"AccountNumber\">Account</label> <select id=\"AccountNumber\" name=\"AccountNumber\">\n";
      const QString chosen = entered.Value(QLatin1StringView("AccountNumber"));
      for (const QString &a : s.acceptedAccounts) {
        h << "<option" << selected(chosen == a, " selected") << ">";
        h.Escaped(a) << "</option>\n";
      }
      h << "</select></p>\n";
    }
  }
  h << "<p><input type=\"submit\" id=\"PlaceOrder\" value=\"Place order\"></p>\n</form>\n" << kPageEnd;
  return h.Bytes();
}

QByteArray OrderPlacedPage(const TOrder &o, const TMerchantSettings &s, const std::optional<TMoneyFormat> &format,
                           const QString &shopAddress) {
  const QString store = storeName(s).toString();
  TPage h;
  pageStart(h, store, u" - Thank you", store, s.bgColor, shopAddress);
  h << "<h2>Thank you for your order</h2>\n<p>Your order number is <b id=\"ordernumber\">" << o.orderNumber
    << "</b>.</p>\n";
  h << "<table class=\"lines\" id=\"totals\">";
  // The promotion is shown negated, as a deduction from the sub-total.
  const std::pair<const char *, double> rows[] = {
      {"Sub-Total", o.subTotal}, {"Promotion", -o.promotion}, {"Freight", o.freight}, {"Tax", o.tax}, {"Total", o.total}};
  for (const auto &r : rows) {
    h << "<tr><td>" << r.first << "</td><td class=\"money\">";
    money(h, r.second, format);
    h << "</td></tr>";
  }
  h << "</table>\n";
  if (!shopAddress.isEmpty()) {
    h << "<p><a id=\"continueshopping\" href=\"";
    h.Escaped(shopAddress) << "\">Continue shopping</a></p>\n";
  }
  h << kPageEnd;
  return h.Bytes();
}

QByteArray MessagePage(const QString &title, const QString &message, const QString &shopAddress) {
  TPage h;
  // The title serves as both page title and shop name, and the empty colour gives the white
  // background.
  pageStart(h, title, {}, title, QString(), shopAddress);
  h << "<h2>";
  h.Escaped(title) << "</h2>\n<p id=\"message\">";
  // The Back link goes through the browser's history rather than to a server address.
  h.Escaped(message) << "</p>\n<p><a href=\"javascript:history.back()\">Back</a></p>\n";
  h << kPageEnd;
  return h.Bytes();
}

} // namespace kelvo::hosting
