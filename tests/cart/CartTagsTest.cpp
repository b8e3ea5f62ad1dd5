// The cart producers: the cart tag vocabulary, the checkout address, the ASP cart page's text, and the
// standard cart's pages and files in a generated site.
#include "FileHelpers.h"
#include "MoneyFormat.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TPageCodec.h"
#include "TSampleCatalogue.h"
#include "language/TTranslationLoader.h"
#include "cart/TSiteCartProducer.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "../sitegen/QtPrinters.h"
#include "net/THostingServer.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Registry key under the current user where the checkout host settings are read and written by
// these tests.
const char *kSettings = "\\Software\\Kelvo\\TallyBrisk\\Settings";

// A null value deletes the registry value, and any other value is written as text. An empty string
// is therefore stored rather than deleted, which the ActionURL cases depend on.
void SetServerName(const QVariant &value, const char *name = "servername") {
  if (value.isNull())
    DeleteRegistryValue(TRegistryRoot::CurrentUser, kSettings, name);
  else
    WriteRegistryValue(TRegistryRoot::CurrentUser, kSettings, name, TRegistryValueType::Text, value);
}

// Builds a sample catalogue in a new temporary folder with known store settings and a site
// producer over it; each test reads cart tags through the producer's cart producer.
class CartTags : public ::testing::Test {
protected:
  void SetUp() override {
    // The trailing separator lets file names be appended to the folder directly.
    folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("ct")));
    cat = std::make_unique<TSampleCatalogue>(folder);
    TTallyshop_2 &s = cat->Store();
    // Comes back out as the MerchantID tag and in the checkout form's action.
    s.CompanyInfo()->SetRegistrationID(QStringLiteral("1001"));
    // Country 14 and currency 7 are tied to the rows added below, which give the Country and
    // currency tags their texts.
    s.CompanyInfo()->SetCountry(14);
    s.CompanyInfo()->SetCurrencyUnit(7);
    s.ShoppingCart()->SetTitleColor(0x00332211); // TColor is BGR: red 11, green 22, blue 33
    // White: the CellColor tag gives ffffff.
    s.ShoppingCart()->SetCellColor(0x00FFFFFF);
    // The apostrophe in the name tests the escaping of the Country tag.
    cat->AddCountry(14, 1033, QStringLiteral("Côte d'Ivoire"));
    cat->AddCurrency(7, QStringLiteral("Australian Dollar"), QStringLiteral("A$"), QStringLiteral("AUD"));
    // Built after the store is set up; it holds the catalogue's tables and store, so cat must
    // outlive it, and the members are destroyed in reverse order of declaration, producer first.
    producer = std::make_unique<TdmSiteProducer>(cat->Tables(), cat->Store(), folder);
    // Clears any servername left in the registry so that ActionURL starts from its default host.
    SetServerName(QVariant());
  }
  void TearDown() override {
    // Registry values outlive the test process, so both host settings are removed for later tests
    // and runs.
    SetServerName(QVariant());
    SetServerName(QVariant(), "DefaultServerName");
  }
  // The static_cast depends on the cart producer being a TSiteCartProducer, which the first test
  // checks.
  TSiteCartProducer &Cart() { return *static_cast<TSiteCartProducer *>(producer->CartProducer()); }
  QString Tag(const char *name) {
    // The preset shows whether ppCartHTMLTag writes its output: the unknown tags below expect an
    // empty result, not 'unset'.
    QString out = QStringLiteral("unset");
    Cart().ppCartHTMLTag(*producer, QString::fromUtf8(name), out);
    return out;
  }
  QString folder;
  std::unique_ptr<TSampleCatalogue> cat;
  std::unique_ptr<TdmSiteProducer> producer;
};

} // namespace

TEST_F(CartTags, EveryNewSiteProducerHasTheStoreCart) {
  ASSERT_NE(producer->CartProducer(), nullptr);
  // The dynamic_cast checks the actual type that the static_cast in Cart() assumes.
  EXPECT_NE(dynamic_cast<TSiteCartProducer *>(producer->CartProducer()), nullptr);
}

TEST_F(CartTags, Vocabulary) {
  struct Case {
    const char *tag;
    QString expected;
  };
  const QString version = kelvo::net::VersionText();
  // The expected texts come from SetUp: TitleColor reverses the BGR bytes into 112233, the
  // Country's apostrophe becomes &#39;, and CountryCurrency combines the currency's name, code and
  // symbol.
  const Case cases[] = {
      {"TitleColor", "112233"},
      {"TitleFontColor", "ffffff"},
      {"CellColor", "ffffff"},
      {"CellFontColor", "000000"},
      {"MerchantID", "1001"},
      {"ActionURL", "https://secure.tallyshop.example/Tallystoreserver/GetOrderInfoFwd.asp"},
      {"Country", "Côte d&#39;Ivoire"},
      {"AcceptInternational", "true"},
      {"ShowExTax", "true"},
      {"ShowIncTax", "false"},
      {"ShowTaxAmount", "false"},
      {"ShowTaxPercent", "true"},
      {"CurrencySymbol", "A$"},
      {"CountryCurrency", "All prices are in Australian Dollar (AUD A$)"},
      {"Version", version},
      {"ShoppingCartContents", "Shopping Cart Contents"},
      {"ShoppingCartInstructions",
       "Listed below is the contents of your shopping cart. <br> To process your order, click the <strong> Proceed to "
       "check out </strong> button or <a href=index.htm target=_top onClick='parent.history.back()'> Click here </a> to "
       "continue shopping. You can remove a product simply by entering zero (0) for quantity."},
      {"Quantity", "Quantity"},
      {"ProductName", "Product<br>Name"},
      {"ProductID", "Product<br>ID"},
      {"Price", "Price"},
      {"TaxAmount", "Tax <br> Amount"},
      {"Domestic", "Domestic"},
      {"International", "International"},
      {"SubTotal", "Sub-Total"},
      {"inctax", "inc. tax"},
      {"exctax", "exc. tax"},
      {"FreightChargesNotIncluded", "Freight charges not included"},
      {"RecalculateSubTotal", "Recalculate Sub Total"},
      {"ProceedtoCheckout", "Proceed to check out"},
      {"NoProductsInShoppingCart", "no products in the shopping cart"},
      {"DomesticOrderSubTotal", "This is the domestic order sub-total. It excludes freight and any promotional discounts. It applies to purchases within"},
      {"InternationalOrderSubTotal", "This is the international order sub-total. It excludes freight and any promotional discounts. It applies to purchases outside of"},
      {"DomesticTaxRate", "This is the domestic tax rate. It will be applied when your order is delivered within"},
      {"InternationalTaxRate", "This is the international tax rate. It will be applied when your order is delivered outside of"},
      {"DomesticPrice", "This is the domestic tax inclusive price. It is the price per unit that will be charged when the order is delivered within&nbsp;"},
      {"InternationalPrice", "This is the international tax inclusive price. It is the price per unit that will be charged when the order is delivered outside of&nbsp;"},
      {"InvalidQuantity", "Please enter the quantity as a whole number, such as 1 or 2."},
      {"InvalidQuantityScript", "Please enter the quantity as a whole number, such as 1 or 2."},
      // Exact letter case; unknown tags give nothing.
      {"merchantid", ""},
      {"SUBTOTAL", ""},
      {"NoSuchTag", ""},
  };
  // Each tag is asked for separately; the tag name is added to the failure message.
  for (const Case &c : cases) EXPECT_EQ(Tag(c.tag), c.expected) << c.tag;
}

TEST_F(CartTags, SwitchesFollowTheCheckoutSettings) {
  // Changes the checkout settings through the store itself, so the tags read them from there on
  // their next call.
  TCheckoutProcess &c = *cat->Store().CheckoutProcess();
  c.SetInternationalOrders(false);
  c.SetPriceExcTax(false);
  c.SetPriceIncTax(true);
  c.SetTaxAmount(true);
  c.SetTaxPercent(false);
  EXPECT_EQ(Tag("AcceptInternational"), "false");
  EXPECT_EQ(Tag("ShowExTax"), "false");
  EXPECT_EQ(Tag("ShowIncTax"), "true");
  EXPECT_EQ(Tag("ShowTaxAmount"), "true");
  EXPECT_EQ(Tag("ShowTaxPercent"), "false");
}

TEST_F(CartTags, WithoutACurrencyRowThereIsNoSymbolAndNoCurrencyText) {
  // 99 has no currency row in the sample catalogue.
  cat->Store().CompanyInfo()->SetCurrencyUnit(99);
  EXPECT_EQ(Tag("CurrencySymbol"), "");
  EXPECT_EQ(Tag("CountryCurrency"), "");
}

TEST_F(CartTags, TextsAreSafeInMarkupAndInScriptStrings) {
  // A registration identifier and a leading page name cannot break the form or the page's script.
  cat->Store().CompanyInfo()->SetRegistrationID(QStringLiteral("1\"<x>'\\\n"));
  const QString mid = Tag("MerchantID");
  for (const QChar c : {u'"', u'<', u'>', u'\'', u'\\', u'\n'}) EXPECT_FALSE(mid.contains(c)) << mid.toStdString();
  EXPECT_EQ(mid, "1&quot;&lt;x&gt;&#39;&#92; ");
}

TEST_F(CartTags, MoneyFormatTagsGiveTheStoresFormat) {
  // The money format is global, so the test keeps the current one and puts it back at the end; the
  // checks are non-fatal, so the restore runs even when one fails.
  const TMoneyFormat saved = kelvo::CurrentMoneyFormat();
  TMoneyFormat f;
  f.CurrencyFormat = 3;
  f.DecimalSeparator = u',';
  f.ThousandSeparator = u'.';
  f.CurrencyDecimals = 2;
  kelvo::SetMoneyFormat(f);
  EXPECT_EQ(Tag("CurrencyPlacement"), "3");
  EXPECT_EQ(Tag("DecimalSeparator"), ",");
  EXPECT_EQ(Tag("ThousandSeparator"), ".");
  EXPECT_EQ(Tag("CurrencyDecimals"), "2");
  kelvo::SetMoneyFormat(saved);
}

// ActionURL is static and reads only the registry, so no fixture is needed.
TEST(ActionURL, HostSettingAndScheme) {
  struct Case {
    QVariant serverName;
    QVariant defaultHost;
    const char *expected;
  };
  // An empty servername counts as unset, and a host keeps its port. An asterisk selects plain http
  // and is removed wherever it appears, as 'host*.example:81*' gives host.example:81.
  // DefaultServerName is used only when servername is unset.
  const Case cases[] = {
      {QVariant(), QVariant(), "https://secure.tallyshop.example/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QString(""), QVariant(), "https://secure.tallyshop.example/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QString("shop.example.net"), QVariant(), "https://shop.example.net/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QString("127.0.0.1:8443"), QVariant(), "https://127.0.0.1:8443/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QString("*127.0.0.1:8080"), QVariant(), "http://127.0.0.1:8080/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QString("host*.example:81*"), QVariant(), "http://host.example:81/Tallystoreserver/GetOrderInfoFwd.asp"},
      {QVariant(), QString("checkout.example.org"), "https://checkout.example.org/Tallystoreserver/GetOrderInfoFwd.asp"},
  };
  // Both values are set on every case, so nothing carries over from the case before.
  for (const Case &c : cases) {
    SetServerName(c.serverName);
    SetServerName(c.defaultHost, "DefaultServerName");
    EXPECT_EQ(TSiteCartProducer::ActionURL(), QString::fromLatin1(c.expected)) << c.serverName.toString().toStdString();
  }
  // Clears both values so that later tests start from the default host.
  SetServerName(QVariant());
  SetServerName(QVariant(), "DefaultServerName");
}

TEST_F(CartTags, ASPCartPageText) {
  // Cart 1 selects the ASP cart, whose script is the VBScript page checked here.
  cat->Store().ShoppingCart()->SetSelectedCart(1);
  // The asterisk makes the checkout form post over plain http to this host and port.
  SetServerName(QStringLiteral("*127.0.0.1:8080"));
  const QString page = Cart().CartScript(*producer);
  // '<#' opens a cart tag; none may be left unreplaced in the page.
  EXPECT_FALSE(page.contains(QStringLiteral("<#")));
  // Switches and the checkout form.
  for (const char *part : {
           "AcceptInternational = true\n", "ShowExTax = true\n", "ShowIncTax = false\n", "ShowTaxAmount = false\n",
           "ShowTaxPercent = true\n",
           "IsIE = InStr(Request.ServerVariables(\"HTTP_USER_AGENT\"), \"MSIE\") > 0",
           "document.ordercart.action = \"viewcart.asp\";",
           "<form name=\"ordercart\" method=\"POST\" action=\"http://127.0.0.1:8080/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=1001\" accept-charset=\"UTF-8\">",
           // The count, the recalculation from the page itself, the product post.
           "If IsEmpty(Session(\"ProductCount\")) Or Not IsNumeric(Session(\"ProductCount\")) Or CStr(Session(\"ProductCount\")) = \"\" Then Session(\"ProductCount\") = 0",
           "If Right(Request.ServerVariables(\"HTTP_REFERER\"), 12) = \"viewcart.asp\" Then",
           "q = WholeQuantity(Request.Form(\"quantity\" & (n - 1)))",
           "Session(\"Products_\" & found & \"_\" & key) = CStr(Request.Form(key))",
           "Session(\"Products_\" & found & \"_qty\") = q",
           "If Num(Session(\"Products_\" & n & \"_qty\")) <= 0 Then",
           "Session(\"MerchantID\") = CStr(Request.Form(\"mid\"))",
           // The checkout fields of every line.
           "name=\"\"quantity\" & i & \"\"\" size=\"\"4\"\"", "name=\"\"prodweight\" & i", "name=\"\"domestictax\" & i",
           "name=\"\"internationaltax\" & i", "name=\"\"localdelivery\" & i", "name=\"\"interstatedelivery\" & i",
           "name=\"\"internationaldelivery\" & i", "name=\"\"unitprice\" & i", "name=\"\"prodname\" & i",
           "name=\"\"prodcode\" & i", "name=\"\"MerchantID\" & i",
           "name=\"\"Products_\" & n & \"_CF\" & r & \"_Field\"\"", "name=\"\"Products_\" & n & \"_CF\" & r & \"_Value\"\"",
           "<td colspan=\"\"7\"\"><i><font face=\"\"Verdana, Arial\"\" size=\"\"2\"\"",
           "\"<tr><td colspan=\"\"\" & (4 + OptionalColumns) & \"\"\" height=\"\"1\"\" bgcolor=\"\"000000\"\"></td></tr>\"",
           // Once: the merchant, the count and the version.
           "<input type=\"hidden\" name=\"MerchantID\" value=\"<%=Server.HTMLEncode(CStr(Session(\"MerchantID\")))%>\">",
           "<input type=\"hidden\" name=\"ProductCount\" value=\"<%=Session(\"ProductCount\")%>\">",
           "<input type=\"submit\" value=\"Recalculate Sub Total\" onClick=\"return recalculate()\">",
           "<input type=\"submit\" value=\"Proceed to check out &gt;&gt;\">\n</form>",
           "Money = \"A$\" & FormatNumber(value, 2)",
           // The money format for the checkout.
           "<input type=\"hidden\" name=\"CurrencySymbol\" value=\"A$\">",
           "<input type=\"hidden\" name=\"CurrencyPlacement\" value=\"0\">",
           "<input type=\"hidden\" name=\"DecimalSeparator\" value=\".\">",
           "<input type=\"hidden\" name=\"CurrencyDecimals\" value=\"2\">",
           // A phone shows every line as a list of values labelled with their column headings.
           "<table border=\"0\" cellpadding=\"3\" cellspacing=\"1\" width=\"100%\" id=\"carttable\">",
           "Label = \" data-label=\"\"\" & Replace(heading, \"<br>\", \" \") & \"\"\"\"",
           "\"<tr bgcolor=\"\"#ffffff\"\" class=\"\"cartline\"\">\"",
           "\"<td\" & Label(\"Quantity\") & \"><font",
           "\"<td\" & Label(\"Product<br>Name\") & \"><font",
           "Label(\"Price (exc. tax)\" & MoneyNote)",
           "If AcceptInternational Then MoneyNote = \" (Domestic / International)\" Else MoneyNote = \"\"",
           "<tr class=\"carttotals\">",
           "FormatNumber(rates(0) * 100, 2) & \"%)\"",
       })
    EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
  // The Version field carries the program's version text, the same one the Version tag gives.
  EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"hidden\" name=\"Version\" value=\"") + kelvo::net::VersionText() + "\">"));
  // The unit price without tax and the standard cart's custom-field text are not part of this cart's form.
  EXPECT_FALSE(page.contains(QStringLiteral("unitpriceextax")));
  EXPECT_FALSE(page.contains(QStringLiteral("\"customfields")));
}

TEST_F(CartTags, StandardCartPageAndFilesInAGeneratedSite) {
  // A host with no asterisk gives https, as in the form action checked below.
  SetServerName(QStringLiteral("127.0.0.1:8443"));
  // A 10% domestic rate with no international tax gives the product page's dtax of 0.10.
  cat->AddTax(QStringLiteral("GST"), 10, 0);
  const int c = cat->AddCategory(QStringLiteral("Tea"));
  // The quotes in the product name have to survive the generated product page.
  cat->AddProduct(c, QStringLiteral("Green \"Tea\""), QStringLiteral("T1"), 12.5, true, QStringLiteral("GST"));
  // 12.5% and 8.25% become the rates 0.125 and 0.0825 checked at the end.
  cat->AddTax(QStringLiteral("Sales"), 12.5, 8.25);
  cat->AddProduct(c, QStringLiteral("Cup"), QStringLiteral("C1"), 4, true, QStringLiteral("Sales"));
  cat->AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
  // A second producer over the same catalogue builds the whole site into the store's built-website
  // folder.
  TdmSiteProducer run(cat->Tables(), cat->Store(), folder);
  ASSERT_TRUE(run.GenerateSite(true));
  const QString site = AddPathSeparator(cat->Store().BuiltWebsitePath());
  // The scripts are copied as shipped.
  for (const char *name : {"addproduct.js", "viewcart.js"}) {
    // The program folder's copy of each script must reach the site byte for byte.
    QFile shipped(kelvo::ProgramFolder() + "Themes/_Common/javascript/" + name), copied(site + name);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(shipped.readAll(), copied.readAll()) << name;
  }
  QString charset;
  // The charset read from the page's own declaration is checked next.
  const QString cart = TPageCodec::ReadTemplateFile(site + "viewcart.htm", &charset);
  EXPECT_EQ(charset.toUpper(), "ISO-8859-1"); // the catalogue's language (English) decides
  for (const char *part : {"<SCRIPT language=JAVASCRIPT   SRC=\"addproduct.js\"></SCRIPT>",
                           "<SCRIPT language=JAVASCRIPT SRC=\"viewcart.js\"></SCRIPT>",
                           "<form name=\"ordercart\" method=\"POST\" action=\"https://127.0.0.1:8443/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=1001\" accept-charset=\"UTF-8\">",
                           "writeCartPage({", "acceptInternational: true,", "showTaxPercent: true,", "merchantID: \"1001\",",
                           "currencySymbol: \"A$\",", "productName: \"Product<br>Name\",",
                           "<input type=\"submit\" value=\"Proceed to check out &gt;&gt;\">"})
    EXPECT_TRUE(cart.contains(QString::fromUtf8(part))) << part;
  // No cart tag may be left unreplaced in the generated page.
  EXPECT_FALSE(cart.contains(QStringLiteral("<#")));
  EXPECT_TRUE(cart.startsWith(QStringLiteral("<html>")));
  // The product pages send the form to the cart page through the cart script.
  const QString list = TPageCodec::ReadTemplateFile(site + QStringLiteral("prod%1.htm").arg(c));
  EXPECT_TRUE(list.contains(QStringLiteral("onSubmit=\"return addProductToCart(this)\"")));
  EXPECT_TRUE(list.contains(QStringLiteral("<input type=\"hidden\" name=\"dtax\" value=\"0.10\">")));
  // The price 12.5 is written with two decimals.
  EXPECT_TRUE(list.contains(QStringLiteral("<input type=\"hidden\" name=\"pdp\" value=\"12.50\">")));
  // Tax rates keep the decimals they need.
  EXPECT_TRUE(list.contains(QStringLiteral("<input type=\"hidden\" name=\"dtax\" value=\"0.125\">")));
  // Rates keep as many decimals as they have: three for 0.125 and four for 0.0825.
  EXPECT_TRUE(list.contains(QStringLiteral("<input type=\"hidden\" name=\"itax\" value=\"0.0825\">")));
}

TEST_F(CartTags, ASPCartSiteHasNoCartScripts) {
  // The ASP cart gives its own viewcart.asp page instead of the standard cart's scripts.
  cat->Store().ShoppingCart()->SetSelectedCart(1);
  cat->AddCategory(QStringLiteral("Tea"));
  TdmSiteProducer run(cat->Tables(), cat->Store(), folder);
  ASSERT_TRUE(run.GenerateSite(true));
  const QString site = AddPathSeparator(cat->Store().BuiltWebsitePath());
  EXPECT_TRUE(QFile::exists(site + "viewcart.asp"));
  EXPECT_FALSE(QFile::exists(site + "viewcart.js"));
  const QString page = TPageCodec::ReadTemplateFile(site + "viewcart.asp");
  // The page opens with the VBScript directive at code page 1252, before the html tag.
  EXPECT_TRUE(page.startsWith(QStringLiteral("<%@ Language=VBScript CODEPAGE=1252 %><html>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Session(\"ProductCount\") = ProductCount")));
  EXPECT_FALSE(page.contains(QStringLiteral("viewcart.js")));
}

TEST_F(CartTags, TextsFollowTheLanguage) {
  // 1028 and 1033 are Windows language identifiers; the tags are read while 1028 is applied.
  ASSERT_TRUE(TTranslationLoader::Apply(1028));
  const QString contents = Tag("ShoppingCartContents");
  const QString name = Tag("ProductName");
  const QString instructions = Tag("ShoppingCartInstructions");
  const QString invalid = Tag("InvalidQuantityScript");
  // English is applied again before any check, so a failed check cannot leave the other language
  // for later tests.
  TTranslationLoader::Apply(1033);
  EXPECT_EQ(contents, QString::fromUtf8("購物車內容"));
  EXPECT_EQ(name, QString::fromUtf8("產品<br>名稱"));
  EXPECT_EQ(invalid, QString::fromUtf8("請以整數輸入數量，例如 1 或 2。"));
  EXPECT_TRUE(instructions.contains(QStringLiteral("<a href=index.htm target=_top onClick='parent.history.back()'>")));
  // Any placeholder in the translated instructions must have been filled in.
  EXPECT_FALSE(instructions.contains(QStringLiteral("%s")));
  // After going back to 1033, the same tag gives the English text again.
  EXPECT_EQ(Tag("ShoppingCartContents"), "Shopping Cart Contents");
}

TEST_F(CartTags, QuantitiesThatAreNotWholeNumbersAreToldInBothCarts) {
  // The product pages and the standard cart page carry the message for the cart script.
  EXPECT_TRUE(Cart().ProductHeaderScript(*producer).contains(
      QStringLiteral("var CART_INVALID_QUANTITY = \"Please enter the quantity as a whole number, such as 1 or 2.\";")));
  // The ASP cart takes a posted or typed quantity only as digits (never cut "2.5" to 2) and says so above the cart.
  cat->Store().ShoppingCart()->SetSelectedCart(1);
  // Cart 1 is the ASP cart; its page must check typed and stored quantities digit by digit.
  const QString asp = Cart().CartScript(*producer);
  for (const char *part : {"Function WholeQuantity(value)", "If c < \"0\" Or c > \"9\" Then Exit Function",
                           "q = WholeQuantity(Request.Form(\"quantity\" & (n - 1)))",
                           "q = WholeQuantity(Session(\"Products_\" & found & \"_qty\"))",
                           "<% If InvalidQuantity Then %><p><font color=\"#cc0000\"><b>Please enter the quantity as a whole number, such as 1 or 2.</b>"})
    EXPECT_TRUE(asp.contains(QString::fromUtf8(part))) << part;
  // No CLng conversion of the quantity, so a typed value is never passed through a numeric
  // conversion that could turn it into a whole number.
  EXPECT_FALSE(asp.contains(QStringLiteral("CLng(q)")));
}
