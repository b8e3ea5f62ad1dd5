#pragma once
// The order report: one order as an HTML document (title with the merchant's name and the logo, the order
// and customer details, the payment details, the lines, the totals and the shopper's instructions), made
// from a template whose tags "<#Name>" are replaced. Printed through the print preview of the order view and
// written to a file by "TallyCustMngmt --report".
//
// Every text that came from the shopper or the hosting server (names, addresses, payment details, product
// names, custom fields, instructions) is escaped for HTML wherever it lands, so markup a shopper typed shows
// as text and runs nothing.
#include <QString>
#include <optional>

class TMerchant;
class TOrder;

class TOrderReport {
public:
  // The whole report of `order`; the logo is "commonfiles/printlogo.jpg" in `programFolder`.
  static QString Html(TOrder &order, const TMerchant &merchant, const QString &programFolder);
  // The template with its tags not yet replaced.
  static QString Template();
  // Replaces every "<#Tag>" of `text` by `replace(tag)` (tags are compared exactly; unknown ones give "").
  template <class F> static QString ReplaceTags(const QString &text, F replace);

  // An amount in the regional currency format with 2 decimals.
  static QString Money(double value);
  // The tax rate as a percentage ("10%").
  static QString TaxPercent(double rate);
  // Unit price x quantity x (1 + tax rate).
  static double LineSubTotal(double unitPrice, double quantity, double taxRate);
};

template <class F> QString TOrderReport::ReplaceTags(const QString &text, F replace) {
  QString out;
  out.reserve(text.size() * 2);
  qsizetype at = 0;
  while (true) {
    const qsizetype open = text.indexOf(QLatin1String("<#"), at);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 2);
    if (open < 0 || close < 0) {
      out += QStringView(text).mid(at);
      return out;
    }
    out += QStringView(text).mid(at, open - at);
    out += replace(text.mid(open + 2, close - open - 2));
    at = close + 1;
  }
}
