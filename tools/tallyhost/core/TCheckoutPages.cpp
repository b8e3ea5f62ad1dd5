#include "TCheckoutPages.h"

namespace kelvo::hosting {
namespace {

QString esc(const QString &s) { return s.toHtmlEscaped(); }

QString pageStart(const QString &title, const QString &bgColor) {
  QString bg = bgColor.isEmpty() ? QString("FFFFFF") : bgColor;
  return QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                 "<style>body{font-family:Verdana,Arial,sans-serif;font-size:10pt;background:#%2}"
                 "table.lines{border-collapse:collapse}table.lines td,table.lines th{border:1px solid #999;"
                 "padding:3px 6px}.money{text-align:right}.errors{color:#B00000}label{display:inline-block;"
                 "min-width:12em}</style></head><body>\n")
      .arg(esc(title), esc(bg));
}

QString linesTable(const QList<TCartLine> &lines, double subTotal) {
  QString h = "<table class=\"lines\" id=\"lines\"><tr><th>Quantity</th><th>Product Code</th><th>Product Name</th>"
              "<th>Unit Price</th><th>Amount</th></tr>\n";
  for (const TCartLine &l : lines) {
    h += QString("<tr><td class=\"money\">%1</td><td>%2</td><td>%3%4</td><td class=\"money\">%5</td>"
                 "<td class=\"money\">%6</td></tr>\n")
             .arg(l.quantity)
             .arg(esc(l.code), esc(l.name), l.customFields.isEmpty() ? QString() : "<br><i>" + l.customFields + "</i>",
                  FormatMoney(l.unitPrice), FormatMoney(l.unitPrice * double(l.quantity)));
  }
  h += QString("<tr><td colspan=\"4\">Sub-Total (excluding tax and freight)</td><td class=\"money\" "
               "id=\"subtotal\">%1</td></tr></table>\n")
           .arg(FormatMoney(subTotal));
  return h;
}

QString textInput(const TFormFields &entered, const QString &name, const QString &label, int size = 40) {
  return QString("<p><label for=\"%1\">%2</label> <input type=\"text\" id=\"%1\" name=\"%1\" size=\"%3\" "
                 "value=\"%4\"></p>\n")
      .arg(name, esc(label))
      .arg(size)
      .arg(esc(entered.Value(name)));
}

} // namespace

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &s, const TFormFields &entered,
                        const QStringList &errors) {
  const QString store = s.merchantName.isEmpty() ? QString("Checkout") : s.merchantName;
  double subTotal = 0;
  for (const TCartLine &l : cart.lines) subTotal += l.unitPrice * double(l.quantity);
  QString h = pageStart(store + " - Checkout", s.bgColor);
  h += QString("<h2>%1</h2>\n").arg(esc(store));
  if (!s.businessLogoText.isEmpty()) h += "<div class=\"merchant\">" + s.businessLogoText + "</div>\n";
  h += "<h3>Your order</h3>\n" + linesTable(cart.lines, RoundMoney(subTotal));
  h += "<p>Freight, tax and any promotion are worked out when you place the order.</p>\n";
  if (!errors.isEmpty()) {
    h += "<ul class=\"errors\" id=\"errors\">";
    for (const QString &e : errors) h += "<li>" + esc(e) + "</li>";
    h += "</ul>\n";
  }
  h += QString("<form name=\"checkout\" id=\"checkout\" method=\"post\" action=\"%1\" accept-charset=\"UTF-8\">\n")
           .arg(kPlaceOrderPath);
  h += QString("<input type=\"hidden\" name=\"CartToken\" value=\"%1\">\n").arg(esc(cart.token));
  h += "<h3>Delivery</h3>\n";
  h += textInput(entered, "CustomerName", "Name");
  h += textInput(entered, "CustomerEmail", "E-mail address");
  h += textInput(entered, "Phone", "Phone", 20);
  h += textInput(entered, "Fax", "Fax", 20);
  h += textInput(entered, "Address1", "Address");
  h += textInput(entered, "Address2", "");
  h += textInput(entered, "City", "City", 30);
  h += textInput(entered, "StateProvince", "State or province", 30);
  h += textInput(entered, "PostCode", "Post code", 10);
  h += textInput(entered, "Country", "Country", 30);
  h += "<p><label for=\"Geography\">Destination</label> <select id=\"Geography\" name=\"Geography\">\n";
  const char *geoNames[3] = {"Local", "Domestic", "International"};
  for (int g = geoLocal; g <= geoInternational; ++g) {
    if (!s.Accepts(g)) continue;
    h += QString("<option value=\"%1\"%2>%3</option>\n")
             .arg(g)
             .arg(entered.Value("Geography") == QString::number(g) ? " selected" : "", geoNames[g - 1]);
  }
  h += "</select></p>\n";
  const QString instructTitle = s.instructTitle.isEmpty() ? QString("Additional instructions") : s.instructTitle;
  h += QString("<p><label for=\"AdditionalInstructions\">%1</label><br><textarea id=\"AdditionalInstructions\" "
               "name=\"AdditionalInstructions\" rows=\"4\" cols=\"60\">%2</textarea></p>\n")
           .arg(instructTitle, esc(entered.Value("AdditionalInstructions")));
  h += "<h3>Payment</h3>\n";
  bool anyCard = false, account = false;
  for (const TPaymentOption &p : s.payments) {
    const QString id = QString("PaymentMethod%1").arg(p.code);
    h += QString("<p><input type=\"radio\" id=\"%1\" name=\"PaymentMethod\" value=\"%2\"%3> <label for=\"%1\">%4"
                 "</label>%5</p>\n")
             .arg(id)
             .arg(p.code)
             .arg(entered.Value("PaymentMethod") == QString::number(p.code) ? " checked" : "",
                  esc(PaymentMethodName(p.code)),
                  p.instruction.isEmpty() ? QString() : "<br><small>" + esc(p.instruction) + "</small>");
    anyCard = anyCard || IsCardPayment(p.code);
    account = account || p.code == payAccount;
  }
  if (anyCard) {
    h += "<fieldset><legend>Card details</legend>\n<p><label for=\"CardType\">Card type</label> "
         "<select id=\"CardType\" name=\"CardType\">\n";
    for (const QString &c : s.acceptedCards)
      h += QString("<option%1>%2</option>\n").arg(entered.Value("CardType") == c ? " selected" : "", esc(c));
    h += "</select></p>\n";
    h += textInput(entered, "CardHolder", "Name on the card", 30);
    h += "<p><label for=\"CardNumber\">Card number</label> <input type=\"text\" id=\"CardNumber\" "
         "name=\"CardNumber\" size=\"24\" autocomplete=\"cc-number\"></p>\n";
    h += textInput(entered, "CardExpiry", "Expiry date (MM/YY)", 6);
    h += "</fieldset>\n";
  }
  if (account) {
    if (s.acceptedAccounts.isEmpty()) {
      h += textInput(entered, "AccountNumber", "Account", 30);
    } else {
      h += "<p><label for=\"AccountNumber\">Account</label> <select id=\"AccountNumber\" name=\"AccountNumber\">\n";
      for (const QString &a : s.acceptedAccounts)
        h += QString("<option%1>%2</option>\n").arg(entered.Value("AccountNumber") == a ? " selected" : "", esc(a));
      h += "</select></p>\n";
    }
  }
  h += "<p><input type=\"submit\" id=\"PlaceOrder\" value=\"Place order\"></p>\n</form>\n</body></html>\n";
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
