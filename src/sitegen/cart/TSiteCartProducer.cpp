/*
 * Fills the cart templates' tags from the store's settings and writes the cart's support files
 * into a produced site. The constructor loads the four templates into page producers. CartScript
 * and ProductHeaderScript then run those producers with one handler that sends every tag to
 * ppCartHTMLTag. ppCartHTMLTag looks the tag up in Vocabulary and builds its text from the
 * company, cart, checkout and currency settings. SelectedCart() == 1 picks the ASP cart, which
 * needs no extra files. Any other value gives the standard cart, whose two script files
 * WriteCartFiles copies from the program's common theme folder.
 */
#include "TSiteCartProducer.h"

#include "CartTemplates.h"
#include "FileHelpers.h"
#include "HtmlColor.h"
#include "MoneyFormat.h"
#include "ProgramFolder.h"
#include "SiteEscaping.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "table/TableFilter.h"
#include "net/THostingServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <optional>

using kelvo::TableRecord;

namespace {

// Uses the context "TSiteCartProducer", the same one the QT_TRANSLATE_NOOP entries in Vocabulary
// are marked with, so tr(it->text) finds their translations.
QString tr(const char *text) { return QCoreApplication::translate("TSiteCartProducer", text); }

// A text safe in HTML content, in a quoted attribute and in a quoted script string that is written as HTML:
// & < > " ' are character references, and so are a backslash and line breaks.
QString CartText(const QString &text) {
  // Escaping comes first, so the "&#92;" put in for backslashes is not itself turned into
  // "&amp;#92;".
  QString s = HtmlEscape(text);
  s.replace(u'\\', QStringLiteral("&#92;"));
  // CRLF is replaced before lone CR and LF, so "a\r\nb" becomes "a b" with one blank instead of
  // two.
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  s.replace(u'\r', u' ');
  s.replace(u'\n', u' ');
  return s;
}

// Gives a bare literal that both the standard cart's settings object and the ASP cart's VBScript
// assignments read as a boolean.
QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// The "currency.db" row of the store's currency, if there is one.
std::optional<TableRecord> CurrencyRow(TdmSiteProducer &producer) {
  kelvo::Table *t = producer.Tables().tblCurrencies;
  // Without the currency table, or with it not active, there is no row, and the CurrencySymbol and
  // CountryCurrency tags come out empty.
  if (!t || !t->Active()) return std::nullopt;
  // Read from the file (the table's rows may have been loaded before the reference rows were written).
  const QList<TableRecord> rows = t->Query(
      kelvo::TableFilter::Equals(QStringLiteral("CurrencyID"), producer.Store().CompanyInfo()->CurrencyUnit()), {});
  // When no row has the company's currency unit, the result is the same empty tag text. When
  // several rows match, the first is used.
  if (rows.isEmpty()) return std::nullopt;
  return rows.first();
}

// Has one value per way a tag is filled. Every plain translatable label shares FixedText and is
// told apart by the text in its TagEntry and, for the few that get extra handling, by the tag's
// name.
enum class CartTag {
  TitleColor, TitleFontColor, CellColor, CellFontColor, MerchantID, ActionURL, Country, AcceptInternational,
  ShowExTax, ShowIncTax, ShowTaxAmount, ShowTaxPercent, CurrencySymbol, CountryCurrency, Version,
  CurrencyPlacement, DecimalSeparator, ThousandSeparator, CurrencyDecimals, ShoppingCartInstructions,
  InvalidQuantityScript, FixedText
};

// Entries other than FixedText leave text null. ppCartHTMLTag reads it only in the FixedText case.
struct TagEntry {
  CartTag tag;
  const char *text = nullptr; // the translatable text of a FixedText tag
};

const QHash<QString, TagEntry> &Vocabulary() {
  // Built once on the first call and shared by every later lookup. Keys are the names written
  // between "<#" and ">" in the templates and must match exactly, so "inctax" and "exctax" stay
  // lower case.
  static const QHash<QString, TagEntry> tags{
      {"TitleColor", {CartTag::TitleColor}},
      {"TitleFontColor", {CartTag::TitleFontColor}},
      {"CellColor", {CartTag::CellColor}},
      {"CellFontColor", {CartTag::CellFontColor}},
      {"MerchantID", {CartTag::MerchantID}},
      {"ActionURL", {CartTag::ActionURL}},
      {"Country", {CartTag::Country}},
      {"AcceptInternational", {CartTag::AcceptInternational}},
      {"ShowExTax", {CartTag::ShowExTax}},
      {"ShowIncTax", {CartTag::ShowIncTax}},
      {"ShowTaxAmount", {CartTag::ShowTaxAmount}},
      {"ShowTaxPercent", {CartTag::ShowTaxPercent}},
      {"CurrencySymbol", {CartTag::CurrencySymbol}},
      {"CountryCurrency", {CartTag::CountryCurrency}},
      {"Version", {CartTag::Version}},
      // The store's money format, for the amounts the cart page's script shows.
      {"CurrencyPlacement", {CartTag::CurrencyPlacement}},
      {"DecimalSeparator", {CartTag::DecimalSeparator}},
      {"ThousandSeparator", {CartTag::ThousandSeparator}},
      {"CurrencyDecimals", {CartTag::CurrencyDecimals}},
      {"ShoppingCartInstructions", {CartTag::ShoppingCartInstructions}},
      // The message for a quantity that is not a whole number: as HTML, and as a script string.
      {"InvalidQuantity", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Please enter the quantity as a whole number, such as 1 or 2.")}},
      {"InvalidQuantityScript", {CartTag::InvalidQuantityScript}},
      {"ShoppingCartContents", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Shopping Cart Contents")}},
      {"Quantity", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Quantity")}},
      {"ProductName", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Product%sName")}},
      {"ProductID", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Product%sID")}},
      {"Price", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Price")}},
      {"TaxAmount", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Tax %s Amount")}},
      {"Domestic", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Domestic")}},
      {"International", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "International")}},
      {"SubTotal", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Sub-Total")}},
      {"inctax", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "inc. tax")}},
      {"exctax", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "exc. tax")}},
      {"FreightChargesNotIncluded", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Freight charges not included")}},
      {"RecalculateSubTotal", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Recalculate Sub Total")}},
      {"ProceedtoCheckout", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "Proceed to check out")}},
      {"NoProductsInShoppingCart", {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "no products in the shopping cart")}},
      {"DomesticOrderSubTotal",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the domestic order sub-total. It excludes freight and any promotional discounts. It applies to purchases within")}},
      {"InternationalOrderSubTotal",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the international order sub-total. It excludes freight and any promotional discounts. It applies to purchases outside of")}},
      {"DomesticTaxRate",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the domestic tax rate. It will be applied when your order is delivered within")}},
      {"InternationalTaxRate",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the international tax rate. It will be applied when your order is delivered outside of")}},
      {"DomesticPrice",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the domestic tax inclusive price. It is the price per unit that will be charged when the order is delivered within")}},
      {"InternationalPrice",
       {CartTag::FixedText, QT_TRANSLATE_NOOP("TSiteCartProducer", "This is the international tax inclusive price. It is the price per unit that will be charged when the order is delivered outside of")}},
  };
  return tags;
}

} // namespace

// Each template is copied into its producer's HTMLDoc once here. The Produce calls below read
// those copies instead of rebuilding the templates for every page.
TSiteCartProducer::TSiteCartProducer() {
  ppStandardCart.HTMLDoc = StandardCartTemplate();
  ppASPCart.HTMLDoc = ASPCartTemplate();
  ppProductHeaderScript.HTMLDoc = ProductHeaderScriptTemplate();
  ppCartHeaderScript.HTMLDoc = CartHeaderScriptTemplate();
}

QString TSiteCartProducer::ActionURL() {
  using namespace kelvo::net;
  // Read from the settings on each call, so every ActionURL tag reflects the hosting server set at
  // that moment.
  return CheckoutActionUrl(HostingServerFromSettings(QString::fromLatin1(kTallyBriskSettingsKey), TSchemeRule::StarSelectsHttp));
}

void TSiteCartProducer::ppCartHTMLTag(TdmSiteProducer &producer, const QString &tagName, QString &out) {
  // Cleared first, so a name that is not in Vocabulary is replaced by nothing, and so is a
  // currency tag without a currency row.
  out.clear();
  const auto it = Vocabulary().constFind(tagName);
  if (it == Vocabulary().constEnd()) return;
  TTallyshop_2 &store = producer.Store();
  // Both the shopping-cart and checkout objects are dereferenced for every tag, so the store must
  // hold them before any cart text is produced.
  const TShoppingCart &cart = *store.ShoppingCart();
  const TCheckoutProcess &checkout = *store.CheckoutProcess();
  const TMoneyFormat money = kelvo::CurrentMoneyFormat();
  switch (it->tag) {
  case CartTag::TitleColor: out = ColorToHtml(cart.TitleColor()); break;
  case CartTag::TitleFontColor: out = ColorToHtml(cart.TitleFontColor()); break;
  case CartTag::CellColor: out = ColorToHtml(cart.CellColor()); break;
  case CartTag::CellFontColor: out = ColorToHtml(cart.CellFontColor()); break;
  // Values that end up between quotes or in page text pass through CartText. Colours, flags and
  // numbers are written without it.
  case CartTag::MerchantID: out = CartText(store.CompanyInfo()->RegistrationID()); break;
  case CartTag::ActionURL: out = CartText(ActionURL()); break;
  case CartTag::Country: out = CartText(producer.CountryName(store.CompanyInfo()->Country())); break;
  case CartTag::AcceptInternational: out = Bool(checkout.InternationalOrders()); break;
  case CartTag::ShowExTax: out = Bool(checkout.PriceExcTax()); break;
  case CartTag::ShowIncTax: out = Bool(checkout.PriceIncTax()); break;
  case CartTag::ShowTaxAmount: out = Bool(checkout.TaxAmount()); break;
  case CartTag::ShowTaxPercent: out = Bool(checkout.TaxPercent()); break;
  case CartTag::CurrencySymbol: {
    if (const auto row = CurrencyRow(producer)) out = CartText(row->Value(QStringLiteral("Symbol")).toString());
    break;
  }
  case CartTag::CountryCurrency: {
    const auto row = CurrencyRow(producer);
    if (!row) break;
    const QString abbreviation = row->Value(QStringLiteral("Abbreviation")).toString();
    const QString symbol = row->Value(QStringLiteral("Symbol")).toString();
    // A space separates the two parts only when both exist. "USD" and "$" give "USD $", while an
    // empty abbreviation gives just "$". The text then reads "All prices are in <Name> (USD $)".
    const QString second = abbreviation.isEmpty() || symbol.isEmpty() ? abbreviation + symbol : abbreviation + u' ' + symbol;
    out = CartText(tr("All prices are in") + QStringLiteral(" %1 (%2)").arg(row->Value(QStringLiteral("Name")).toString(), second));
    break;
  }
  case CartTag::Version: out = CartText(kelvo::net::VersionText()); break;
  case CartTag::CurrencyPlacement: out = QString::number(money.CurrencyFormat); break;
  // A missing decimal separator falls back to ".", and a missing thousands separator to no
  // separator at all.
  case CartTag::DecimalSeparator: out = CartText(money.DecimalSeparator.isNull() ? QStringLiteral(".") : QString(money.DecimalSeparator)); break;
  case CartTag::ThousandSeparator: out = CartText(money.ThousandSeparator.isNull() ? QString() : QString(money.ThousandSeparator)); break;
  case CartTag::CurrencyDecimals: out = QString::number(money.CurrencyDecimals); break;
  case CartTag::ShoppingCartInstructions: {
    // The sentence is escaped before its %s markers are filled, so the inserted tags and link stay
    // markup. Each %s takes the next part in order: line break, bold start, bold end, link start,
    // link end. A translation with fewer markers leaves the remaining parts out, and one with more
    // keeps the extra "%s" as text.
    QString text = CartText(tr("Listed below is the contents of your shopping cart. %s To process your order, click the %s Proceed to check out %s button or %s Click here %s to continue shopping. You can remove a product simply by entering zero (0) for quantity."));
    const QStringList parts{QStringLiteral("<br>"), QStringLiteral("<strong>"), QStringLiteral("</strong>"),
                            QStringLiteral("<a href=") + CartText(store.LeadingPagename()) +
                                QStringLiteral(" target=_top onClick='parent.history.back()'>"),
                            QStringLiteral("</a>")};
    for (const QString &part : parts) {
      const qsizetype at = text.indexOf(QStringLiteral("%s"));
      if (at < 0) break;
      text.replace(at, 2, part);
    }
    out = text;
    break;
  }
  case CartTag::InvalidQuantityScript:
    // This value lands inside a quoted JavaScript string of the product header script, so it goes
    // through EscapeScriptText instead of CartText. It uses the same source text as the
    // InvalidQuantity entry, so both share one translation.
    out = EscapeScriptText(tr("Please enter the quantity as a whole number, such as 1 or 2."));
    break;
  case CartTag::FixedText:
    out = CartText(tr(it->text));
    if (tagName == u"DomesticPrice" || tagName == u"InternationalPrice") out += QStringLiteral("&nbsp;");
    // Turns "Product%sName" into "Product<br>Name", a two-line column heading. The ASP cart's
    // Label function turns that <br> back into a blank for its data-label attributes.
    if (tagName == u"ProductName" || tagName == u"ProductID" || tagName == u"TaxAmount")
      out.replace(QStringLiteral("%s"), QStringLiteral("<br>"));
    break;
  }
}

QString TSiteCartProducer::CartScript(TdmSiteProducer &producer) {
  // A value of 1 selects the ASP cart. Any other value produces the standard cart.
  const bool asp = producer.Store().ShoppingCart()->SelectedCart() == 1;
  const auto handler = [this, &producer](const QString &tag, const QStringList &, QString &out) { ppCartHTMLTag(producer, tag, out); };
  if (asp) return TPageProducer::Produce(ppASPCart.HTMLDoc, handler);
  // The header script comes first, so the SCRIPT element loading viewcart.js precedes the form
  // that calls writeCartPage.
  return TPageProducer::Produce(ppCartHeaderScript.HTMLDoc, handler) + TPageProducer::Produce(ppStandardCart.HTMLDoc, handler);
}

QString TSiteCartProducer::ProductHeaderScript(TdmSiteProducer &producer) {
  const auto handler = [this, &producer](const QString &tag, const QStringList &, QString &out) { ppCartHTMLTag(producer, tag, out); };
  return TPageProducer::Produce(ppProductHeaderScript.HTMLDoc, handler);
}

// The same list drives WriteCartFiles, so a name added here is copied into every standard-cart
// site.
QStringList TSiteCartProducer::StandardCartFiles() {
  return {QStringLiteral("addproduct.js"), QStringLiteral("viewcart.js")};
}

void TSiteCartProducer::WriteCartFiles(TdmSiteProducer &producer, const QString &siteFolder) {
  // Returns before copying anything, since the ASP page carries its own script.
  if (producer.Store().ShoppingCart()->SelectedCart() == 1) return; // the ASP cart keeps everything in its page
  const QString source = kelvo::ProgramFolder() + QStringLiteral("Themes/_Common/javascript/");
  for (const QString &name : StandardCartFiles()) {
    // A file the producer reports as preserved keeps the copy already in the site and is not
    // overwritten.
    if (producer.IsPreserved(name)) continue;
    producer.CopySiteFile(source + name, AddPathSeparator(siteFolder) + name);
  }
}

// Returns the site cart producer as the general TCartProducer type, owned by the caller.
std::unique_ptr<TCartProducer> MakeSiteCartProducer() { return std::make_unique<TSiteCartProducer>(); }
