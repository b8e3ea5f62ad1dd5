/*
 * Builds the order report by running the template through ReplaceTags with one callback. "gh_"
 * tags become translated headings; any other tag looks up a lambda that reads the order, the
 * merchant or the program folder and escapes what it returns. The payment and product tags expand
 * to whole table rows built from the order's property and product collections. Money, TaxPercent
 * and LineSubTotal format amounts the same way for both the rows and the totals.
 */
#include "TOrderReport.h"

#include "MoneyFormat.h"
#include "TMerchant.h"
#include "TOrder.h"
#include "TOrderProduct.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderProperty.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <functional>

namespace {

// Uses the context "TOrderReport", the same one the QT_TRANSLATE_NOOP entries below are marked
// with, so the marked texts are found at lookup.
QString tr(const char *text) { return QCoreApplication::translate("TOrderReport", text); }

QString esc(const QString &text) { return text.toHtmlEscaped(); }

// The translatable headings, by tag.
QString heading(const QString &tag) {
  // QT_TRANSLATE_NOOP only marks the texts for extraction; tr translates them on each call, so the
  // report follows the current language. A tag not listed gives an empty heading.
  static const QHash<QString, const char *> headings{
      {"gh_Order_Report", QT_TRANSLATE_NOOP("TOrderReport", "Order Report")},
      {"gh_Order_Number", QT_TRANSLATE_NOOP("TOrderReport", "Order Number")},
      {"gh_Date", QT_TRANSLATE_NOOP("TOrderReport", "Date")},
      {"gh_Customer_Details", QT_TRANSLATE_NOOP("TOrderReport", "Customer Details")},
      {"gh_Name", QT_TRANSLATE_NOOP("TOrderReport", "Name")},
      {"gh_Email", QT_TRANSLATE_NOOP("TOrderReport", "Email")},
      {"gh_Phone", QT_TRANSLATE_NOOP("TOrderReport", "Phone")},
      {"gh_Fax", QT_TRANSLATE_NOOP("TOrderReport", "Fax")},
      {"gh_Address", QT_TRANSLATE_NOOP("TOrderReport", "Address")},
      {"gh_City", QT_TRANSLATE_NOOP("TOrderReport", "City")},
      {"gh_State", QT_TRANSLATE_NOOP("TOrderReport", "State")},
      {"gh_Zip_Post_Code", QT_TRANSLATE_NOOP("TOrderReport", "Zip / Post Code")},
      {"gh_Country", QT_TRANSLATE_NOOP("TOrderReport", "Country")},
      {"gh_Payment_Method", QT_TRANSLATE_NOOP("TOrderReport", "Payment Method")},
      {"gh_Product_Code", QT_TRANSLATE_NOOP("TOrderReport", "Product Code")},
      {"gh_Product_Name", QT_TRANSLATE_NOOP("TOrderReport", "Product Name")},
      {"gh_Price", QT_TRANSLATE_NOOP("TOrderReport", "Price")},
      {"gh_Tax_Rate", QT_TRANSLATE_NOOP("TOrderReport", "Tax Rate")},
      {"gh_Quantity", QT_TRANSLATE_NOOP("TOrderReport", "Quantity")},
      {"gh_Sub_Total", QT_TRANSLATE_NOOP("TOrderReport", "Sub Total")},
      {"gh_Freight", QT_TRANSLATE_NOOP("TOrderReport", "Freight")},
      {"gh_Inc_Tax", QT_TRANSLATE_NOOP("TOrderReport", "Inc. Tax")},
      {"gh_Promotion", QT_TRANSLATE_NOOP("TOrderReport", "Promotion")},
      {"gh_Total", QT_TRANSLATE_NOOP("TOrderReport", "Total")},
      {"gh_Additional_Instructions", QT_TRANSLATE_NOOP("TOrderReport", "Additional Instructions")},
  };
  const auto it = headings.constFind(tag);
  return it == headings.constEnd() ? QString() : tr(it.value());
}

QString payMethod(TOrder &order) {
  QString rows;
  const auto properties = order.Properties();
  // One row per payment detail in collection order, with the title in bold; both sides are escaped
  // because the server sent them.
  for (int i = 0; i < properties->Count(); ++i) {
    const auto p = properties->Items(i);
    rows += "<tr><td><b>" + esc(p->Key()) + "</b></td><td>" + esc(p->Value()) + "</td></tr>";
  }
  return rows;
}

QString products(TOrder &order) {
  QString rows;
  const auto lines = order.Products();
  for (int i = 0; i < lines->Count(); ++i) {
    const auto line = lines->Items(i);
    const double price = line->UnitPrice(), rate = line->TaxRate();
    const quint32 quantity = line->Quantity();
    // Six cells, matching the template's six header columns; the last cell is the line total with
    // tax included, from LineSubTotal.
    rows += "<tr><td>" + esc(line->ProductCode()) + "</td><td>" + esc(line->Product()) + "</td>" +
            "<td align=\"right\">" + TOrderReport::Money(price) + "</td>" + "<td align=\"right\">" +
            TOrderReport::TaxPercent(rate) + "</td>" + "<td align=\"right\">" + QString::number(quantity) + "</td>" +
            "<td align=\"right\">" + TOrderReport::Money(TOrderReport::LineSubTotal(price, quantity, rate)) +
            "</td></tr>";
    const QString custom = line->CustomFields();
    // The custom-field row appears only when the shopper chose something, and it spans all six
    // columns.
    if (!custom.isEmpty()) rows += "<tr><td colspan=6>" + esc(custom) + "</td></tr>";
    // Every line, with a custom row or without, ends with a rule.
    rows += "<tr><td colspan=6><hr></td></tr>";
  }
  return rows;
}

} // namespace

QString TOrderReport::Money(double value) {
  // The regional format is copied and only its decimals are forced to 2, so the symbol, the
  // separators and the sign placement stay regional.
  TMoneyFormat format = kelvo::CurrentMoneyFormat();
  format.CurrencyDecimals = 2;
  // Escaped because the formatted amount lands straight in the HTML.
  return kelvo::FormatMoney(value, format).toHtmlEscaped();
}

// 'g' with 15 significant digits drops floating noise: 0.07 * 100 is 7.000000000000001 and prints
// as "7%"; the system locale picks the decimal separator, e.g. "7,5%".
QString TOrderReport::TaxPercent(double rate) { return QLocale::system().toString(rate * 100, 'g', 15) + "%"; }

double TOrderReport::LineSubTotal(double unitPrice, double quantity, double taxRate) {
  // Tax is included: price 10, quantity 3 and rate 0.1 give 10 x 3 x 1.1 = 33.
  return unitPrice * quantity * (1 + taxRate);
}

QString TOrderReport::Template() {
  // Tags are "<#Name>"; heading tags start with "gh_" and can appear more than once (gh_Sub_Total
  // does). PayMethod and Products sit right after a header row, so their rows join that table.
  return QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
      "<HTML><HEAD><TITLE></TITLE>\n"
      "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n"
      "<STYLE type=text/css>\n"
      "TD { FONT-SIZE: 14px; FONT-FAMILY: Verdana, Geneva, Arial, Helvetica, sans-serif }\n"
      "TH { FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: White; FONT-FAMILY: Verdana, Geneva, Arial, Helvetica, "
      "sans-serif; BACKGROUND-COLOR: Gray; TEXT-ALIGN: left }\n"
      "</STYLE></HEAD>\n<BODY>\n"
      "<TABLE cellSpacing=2 cellPadding=2 width=\"100%\" border=0>\n"
      "<TR><TD vAlign=top><H3><#gh_Order_Report> - <#MerchantName></H3></TD>"
      "<TD align=right><IMG src=\"<#Logo>\"></TD></TR>\n</TABLE>\n"
      "<TABLE cellSpacing=2 cellPadding=2 width=\"100%\" border=0>\n"
      "<TR><TD><B><#gh_Order_Number></B></TD><TD><B><#OrderNumber></B></TD><TD><B><#gh_Date></B></TD>"
      "<TD><#OrderDate></TD></TR>\n"
      "<TR><TH align=left colSpan=4><#gh_Customer_Details></TH></TR>\n"
      "<TR><TD><B><#gh_Name></B></TD><TD><#CustomerName></TD><TD><B><#gh_Address></B></TD><TD><#Address1></TD></TR>\n"
      "<TR><TD><B><#gh_Email></B></TD><TD><#Email></TD><TD><B></B></TD><TD><#Address2></TD></TR>\n"
      "<TR><TD><B><#gh_Phone></B></TD><TD><#Phone></TD><TD><B><#gh_City></B></TD><TD><#City></TD></TR>\n"
      "<TR><TD><B><#gh_Fax></B></TD><TD><#Fax></TD><TD><B><#gh_State></B></TD><TD><#State></TD></TR>\n"
      "<TR><TD></TD><TD></TD><TD><B><#gh_Zip_Post_Code></B></TD><TD><#PostCode></TD></TR>\n"
      "<TR><TD></TD><TD></TD><TD><B><#gh_Country></B></TD><TD><#Country></TD></TR>\n"
      "<TR><TH align=left colSpan=4><#gh_Payment_Method></TH></TR><#PayMethod>\n"
      "</TABLE>\n"
      "<TABLE cellSpacing=2 cellPadding=2 width=\"100%\" border=0>\n"
      "<TR><TH align=left><#gh_Product_Code></TH><TH align=left><#gh_Product_Name></TH>"
      "<TH align=right><#gh_Price></TH><TH align=right><#gh_Tax_Rate></TH><TH align=right><#gh_Quantity></TH>"
      "<TH align=right><#gh_Sub_Total></TH></TR><#Products>\n"
      "<TR><TD colSpan=6><TABLE width=300 align=right>\n"
      "<TR><TD><#gh_Sub_Total></TD><TD align=right><#SubTotal></TD></TR>\n"
      "<TR><TD><#gh_Freight></TD><TD align=right><#Freight></TD></TR>\n"
      "<TR><TD><#gh_Promotion></TD><TD align=right><#Promotion></TD></TR>\n"
      "<TR><TD><STRONG><#gh_Total></STRONG></TD><TD align=right><STRONG><#Total></STRONG></TD></TR>\n"
      "<TR><TD><#gh_Inc_Tax></TD><TD align=right><#Tax></TD></TR>\n"
      "</TABLE></TD></TR>\n"
      "<TR><TH align=left colSpan=6><#gh_Additional_Instructions></TH></TR>\n"
      "<TR><TD colSpan=6><#AdditionalInstruction></TD></TR>\n"
      "</TABLE>\n</BODY></HTML>\n");
}

QString TOrderReport::Html(TOrder &order, const TMerchant &merchant, const QString &programFolder) {
  // Each value is a lambda, so only tags the template holds are computed, once per occurrence; the
  // lambdas capture the arguments by reference, and those outlive the ReplaceTags call.
  const QHash<QString, std::function<QString()>> values{
      {"Logo", [&] { return esc(QDir(programFolder).filePath("commonfiles/printlogo.jpg")); }},
      {"MerchantName", [&] { return esc(merchant.Name()); }},
      {"OrderNumber", [&] { return QString::number(order.ID()); }},
      {"OrderDate", [&] { return esc(QLocale::system().toString(order.Date().date(), QLocale::ShortFormat)); }},
      {"CustomerName", [&] { return esc(order.CustomerName()); }},
      {"Address1", [&] { return esc(order.Address1()); }},
      {"Address2", [&] { return esc(order.Address2()); }},
      {"Email", [&] { return esc(order.EmailAddress()); }},
      {"Phone", [&] { return esc(order.Phone()); }},
      {"Fax", [&] { return esc(order.Fax()); }},
      {"City", [&] { return esc(order.City()); }},
      {"State", [&] { return esc(order.State()); }},
      {"PostCode", [&] { return esc(order.PostCode()); }},
      {"Country", [&] { return esc(order.Country()); }},
      {"SubTotal", [&] { return Money(order.SubTotal()); }},
      {"Freight", [&] { return Money(order.Freight()); }},
      {"Tax", [&] { return Money(order.Tax()); }},
      {"Promotion", [&] { return Money(order.Promotion()); }},
      {"Total", [&] { return Money(order.Total()); }},
      // The shopper's instructions are text: escaped, their line breaks kept.
      {"AdditionalInstruction", [&] { return esc(order.Instructions()).replace('\n', "<br>\n"); }},
      {"PayMethod", [&] { return payMethod(order); }},
      {"Products", [&] { return products(order); }},
  };
  return ReplaceTags(Template(), [&](const QString &tag) {
    // Headings are escaped too, since a translation may hold '&' or '<'.
    if (tag.startsWith(QLatin1String("gh_"))) return heading(tag).toHtmlEscaped();
    const auto it = values.constFind(tag);
    // Unknown tags give an empty string; ReplaceTags copies each replacement without scanning it
    // again, so a "<#...>" inside order text is never expanded.
    return it == values.constEnd() ? QString() : it.value()();
  });
}
