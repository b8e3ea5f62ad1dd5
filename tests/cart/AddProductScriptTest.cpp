// The standard cart's script "addproduct.js", run in a JavaScript engine with a browser-like cookie jar.
#include "TestEnvironment.h"

#include <QFile>
#include <QJSEngine>
#include <gtest/gtest.h>

namespace {

// A document whose cookie behaves as a browser's does for one page: writing "name=value" sets one cookie,
// reading gives "name=value; ..." of all of them, and a cookie longer than 4096 bytes is dropped.
const char *kBrowser = R"JS(
var jar = {};
var document = {
  get cookie() { var a = []; for (var k in jar) a.push(k + "=" + jar[k]); return a.join("; "); },
  set cookie(text) {
    var pair = String(text).split(";")[0];
    var eq = pair.indexOf("=");
    if (pair.length > 4096) return;
    jar[pair.substring(0, eq)] = pair.substring(eq + 1);
  }
};
var window = { location: { href: "" } };
var navigator = { appName: "Netscape" };
var written = [];
document.write = function (text) { written.push(text); };
// The cart page's settings as the page gives them (names as the cart tags produce them).
function settings(extra) {
  var s = { acceptInternational: false, showExTax: true, showIncTax: true, showTaxAmount: false, showTaxPercent: true,
            titleColor: "000080", titleFontColor: "ffffff", cellColor: "c0c0c0", cellFontColor: "000000",
            merchantID: "1001", version: "tallybrisk*4.2*1028", country: "Australia", currencySymbol: "\u20ac",
            currencyPlacement: 0, decimalSeparator: ".", thousandSeparator: ",", currencyDecimals: 2,
            texts: { shoppingCartContents: "Shopping Cart Contents", shoppingCartInstructions: "Listed below",
                     countryCurrency: "All prices are in Euro", quantity: "Quantity", productName: "Product<br>Name",
                     productID: "Product<br>ID", price: "Price", taxAmount: "Tax <br> Amount", domestic: "Domestic",
                     international: "International", subTotal: "Sub-Total", inctax: "inc. tax", exctax: "exc. tax",
                     freightChargesNotIncluded: "Freight charges not included", recalculateSubTotal: "Recalculate Sub Total",
                     noProductsInShoppingCart: "no products in the shopping cart", domesticOrderSubTotal: "DOS",
                     internationalOrderSubTotal: "IOS", domesticTaxRate: "DTR", internationalTaxRate: "ITR",
                     domesticPrice: "DP", internationalPrice: "IP" } };
  for (var k in extra || {}) s[k] = extra[k];
  return s;
}
function cartPage(extra, ie) { return cartPageHtml(settings(extra), readCart(), !!ie); }
// The value of a named field of the page.
function field(html, name) {
  var m = new RegExp('name="' + name + '"[^>]*value="([^"]*)"').exec(html);
  return m ? m[1] : null;
}
var alerts = [];
function alert(text) { alerts.push(text); }
function productForm(qty, code, name, price, custom) {
  var e = { qty: { value: qty }, pid: { value: code }, pde: { value: name }, pdp: { value: price },
            fpi1: { value: "1.00" }, fpi2: { value: "2.00" }, fpi3: { value: "3.00" }, puw: { value: "0.50" },
            pdpxtax: { value: price }, dtax: { value: "0.10" }, itax: { value: "0.00" }, mid: { value: "1001" } };
  custom = custom || [];
  e.CF_FieldCount = { value: String(custom.length) };
  for (var k = 0; k < custom.length; k++) {
    e["CF_Field" + k + "Name"] = { value: custom[k][0] };
    e["CF_Field" + k + "Value"] = custom[k][1] === true || custom[k][1] === false
        ? { type: "checkbox", checked: custom[k][1] } : { value: custom[k][1] };
  }
  return { elements: e };
}
function add(qty, code, name, price, custom) {
  window.location.href = "";
  return addProductToCart(productForm(qty, code, name, price, custom));
}
function summary() {
  return readCart().map(function (l) { return l[0] + "x" + l[1] + ":" + l[2] + (l[10] ? "[" + l[10] + "]" : ""); }).join(", ");
}
)JS";

// Each test gets a fresh fixture and so a fresh engine, which means the cookie jar, the alerts and
// every var a test declares start empty again. The cart scripts are evaluated before kBrowser, so
// their functions find document, window and alert only when they are called, as globals of the
// same engine.
class AddProductScript : public ::testing::Test {
protected:
  // A failed ASSERT here returns from SetUp, and gtest then skips the test body instead of running
  // it against an engine without the scripts.
  void SetUp() override {
    QFile f(kelvo::test::SourceDir() + "/data/Themes/_Common/javascript/addproduct.js");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    check(js_.evaluate(QString::fromUtf8(f.readAll()), "addproduct.js"));
    QFile page(kelvo::test::SourceDir() + "/data/Themes/_Common/javascript/viewcart.js");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    check(js_.evaluate(QString::fromUtf8(page.readAll()), "viewcart.js"));
    check(js_.evaluate(kBrowser, "browser.js"));
  }
  // Evaluation is in the global scope, so a var declared in one call (such as h or box) is still
  // there for later calls in the same test.
  QJSValue run(const QString &code) { return check(js_.evaluate(code)); }
  QString text(const QString &code) { return run(code).toString(); }
  // An uncaught script exception comes back as an Error value rather than a C++ throw; the check
  // is non-fatal, so the test goes on and reports the message with the error's lineNumber
  // property. The value is returned unchanged so that run and text can chain on it.
  QJSValue check(const QJSValue &v) {
    EXPECT_FALSE(v.isError()) << v.toString().toStdString() << " line " << v.property("lineNumber").toInt();
    return v;
  }
  // Owned by the fixture and destroyed with it after each test.
  QJSEngine js_;
};

TEST_F(AddProductScript, AddingReplacesTheQuantityOfTheSameProduct) {
  // add clears window.location.href first, so the href checked next can only come from
  // addProductToCart; returning false is what cancels a form's onSubmit.
  EXPECT_FALSE(run("add('2', 'T1', 'Green Tea', '10.00')").toBool()); // the form is not sent
  EXPECT_EQ(text("window.location.href"), "viewcart.htm");
  // A second product goes after the first; the lines keep the order in which each code was first
  // added.
  run("add('1', 'C1', 'Cup', '4.50')");
  // Adding T1 again replaces its quantity 2 with 5 rather than summing to 7, and T1 stays the
  // first line.
  run("add('5', 'T1', 'Green Tea', '10.00')");
  EXPECT_EQ(text("summary()"), "5xT1:Green Tea, 1xC1:Cup");
  // The record carries the product page's fields in their places.
  EXPECT_EQ(text("readCart()[1].join('|')"), "1|C1|Cup|4.50|1.00|2.00|3.00|0.50|4.50|||0.10|0.00|1001| ");
  // Quantity 0 keeps the record (the cart page hides it); a quantity that is not a number or is negative is 0.
  run("add('0', 'C1', 'Cup', '4.50')");
  // The Cup line stays in the cart with quantity 0 instead of being removed.
  EXPECT_EQ(text("summary()"), "5xT1:Green Tea, 0xC1:Cup");
  // 'abc' for an existing product sets that line to 0, and the line keeps its place.
  run("add('abc', 'T1', 'Green Tea', '10.00')");
  // A negative quantity for a new product still appends a line, with quantity 0.
  run("add('-3', 'X', 'Other', '1.00')");
  EXPECT_EQ(text("summary()"), "0xT1:Green Tea, 0xC1:Cup, 0xX:Other");
}

// The table pairs each typed text with the kept quantity and whether an alert is raised, both when
// adding and when changing the cart page's box.
TEST_F(AddProductScript, QuantitiesThatAreNotWholeNumbersAreToldAndTakenAsZero) {
  // The script takes its alert text from this page global, which the expected alert checks below.
  run("var CART_INVALID_QUANTITY = 'Whole numbers only'");
  struct Case {
    const char *typed;
    const char *kept; // the cart's quantity
    bool told;        // the shopper sees the message
  } cases[] = {{"2.5", "0", true},   {"2,5", "0", true}, {"1e2", "0", true},      {"3abc", "0", true},
               {"-1", "0", true},    {"", "0", true},    {"12345678", "0", true}, {" 4 ", "4", false},
               {"0", "0", false},    {"7", "7", false}};
  // Each case starts with an empty jar, so readCart()[0] is the record this case just added.
  // Digits alone are not enough: '12345678' is refused, while ' 4 ' with surrounding blanks is
  // taken as 4.
  for (const Case &c : cases) {
    // Adding from a product page.
    run("alerts = []; jar = {}");
    // The typed text goes into a single-quoted script literal; none of the cases contains a quote.
    run(QString("add('%1', 'T1', 'Green Tea', '10.00')").arg(c.typed));
    EXPECT_EQ(text("readCart()[0][0]"), c.kept) << "add " << c.typed;
    EXPECT_EQ(text("alerts.join('|')"), c.told ? "Whole numbers only" : "") << "add " << c.typed;
    // A refused quantity still sends the shopper on to viewcart.htm, with the line kept at 0.
    EXPECT_EQ(text("window.location.href"), "viewcart.htm") << c.typed;
    // Changing the quantity box on the cart page.
    run("add('5', 'T1', 'Green Tea', '10.00'); alerts = []");
    // changeProd takes the line's index and the input box itself, and it writes the kept quantity
    // back into the box, which the next two checks read.
    run(QString("var box = { value: '%1' }; changeProd(0, box)").arg(c.typed));
    EXPECT_EQ(text("readCart()[0][0]"), c.kept) << "change " << c.typed;
    EXPECT_EQ(text("box.value"), c.kept) << "change " << c.typed;
    // Each refused change raises exactly one alert, counted rather than compared, after the add
    // before it had its alerts cleared.
    EXPECT_EQ(run("alerts.length").toInt(), c.told ? 1 : 0) << "change " << c.typed;
  }
  // Without the page's text the message is the English one.
  run("delete CART_INVALID_QUANTITY; CART_INVALID_QUANTITY = undefined; alerts = []; add('2.5', 'T1', 'Green Tea', '10.00')");
  // With CART_INVALID_QUANTITY undefined, the script falls back to its built-in English message.
  EXPECT_EQ(text("alerts[0]"), "Please enter the quantity as a whole number, such as 1 or 2.");
}

// Lookups compare whole product codes, not substrings of the stored cookie text.
TEST_F(AddProductScript, ProductsAreFoundByTheirWholeCode) {
  // "A1" is part of "A10" and of the name of "B": each stays its own line.
  run("add('1', 'A10', 'Ten', '1.00')");
  // The name holds '|A1|', so a search for A1 inside the packed record text would wrongly hit this
  // line.
  run("add('2', 'B', 'see |A1| here', '1.00')");
  run("add('3', 'A1', 'One', '1.00')");
  // Only the second A1 add replaces a quantity: 3 becomes 4, and A10 and B are left untouched.
  run("add('4', 'A1', 'One', '1.00')");
  EXPECT_EQ(text("summary()"), "1xA10:Ten, 2xB:see |A1| here, 4xA1:One");
}

TEST_F(AddProductScript, SeparatorsInNamesAndEmptyCodesKeepTheCartWhole) {
  // Both the code and the name hold ';' and '|', characters that would split the cookie or the
  // record if they were stored raw.
  run("add('1', 'P;1', 'Salt | Pepper; large', '2.00')");
  // Products with an empty code are told apart by their names, so the two empty-code lines below
  // stay separate.
  run("add('2', '', 'No code A', '3.00')");
  run("add('3', '', 'No code B', '4.00')");
  // This matches the empty-code line named 'No code A', so its 2 becomes 5 and no fourth line
  // appears.
  run("add('5', '', 'No code A', '3.00')");
  EXPECT_EQ(text("summary()"), "1xP;1:Salt | Pepper; large, 5x:No code A, 3x:No code B");
  EXPECT_EQ(run("readCart().length").toInt(), 3);
  // Field 3 is the price; finding 2.00 there shows the separators in the name did not shift the
  // fields.
  EXPECT_EQ(text("readCart()[0][3]"), "2.00");
  // A "+" in a name or code is the page's own text, not a form-encoded blank.
  run("add('1', 'C++', 'C++ Primer', '5.00')");
  // Index 3 is the fourth line, after the three lines above.
  EXPECT_EQ(text("readCart()[3][1] + '|' + readCart()[3][2]"), "C++|C++ Primer");
  run("add('2', 'C++', 'C++ Primer', '5.00')");
  // The second C++ add replaces the quantity, so the count stays 4.
  EXPECT_EQ(run("readCart().length").toInt(), 4);
  // Drops the C++ line so that the next product lands at index 3 again; the length guard keeps a
  // repeated run from cutting further.
  run("readCart().length == 4 && writeCart(readCart().slice(0, 3))");
  // Non-ASCII names survive the cookie.
  run(QString::fromUtf8("add('1', 'Z', '\xE7\xB6\xA0\xE8\x8C\xB6', '1.00')"));
  EXPECT_EQ(text("readCart()[3][2]"), QString::fromUtf8("\xE7\xB6\xA0\xE8\x8C\xB6"));
  // The cookie value itself holds no character a cookie may not hold.
  const QString raw = text("jar.Products");
  // A cookie value may not contain ';', a blank or ',', so the script must encode them.
  EXPECT_FALSE(raw.contains(';') || raw.contains(' ') || raw.contains(','));
}

// Each custom field is given as a name and a value; true or false makes a checkbox instead of a
// text box.
TEST_F(AddProductScript, CustomFieldChoicesAreCarried) {
  // The third field has an empty name, and the line built from this add does not show its value.
  run("add('1', 'S', 'Shirt', '9.00', [['Size', 'L'], ['Gift wrap', true], ['', 'ignored']])");
  run("add('2', 'S', 'Shirt', '9.00', [['Size', 'M'], ['Gift wrap', false]])");
  run("add('3', 'S', 'Shirt', '9.00', [['Size', 'L'], ['Gift wrap', true]])");
  // The custom values are joined with a newline into field 10 and take part in matching. L with
  // gift wrap ('on') and M without (an empty value) are two lines, and the third add matches the
  // first, so its quantity 1 becomes 3.
  EXPECT_EQ(text("summary()"), "3xS:Shirt[L\non], 2xS:Shirt[M\n]");
  // Field 9 holds the field names joined the same way.
  EXPECT_EQ(text("readCart()[0][9]"), "Size\nGift wrap");
}

TEST_F(AddProductScript, AFullCartRefusesTheProductAndKeepsWhatItHas) {
  // Adds distinct products with long names until the first alert, or 200 tries, to fill the
  // cookie.
  run("for (var i = 0; i < 200 && alerts.length == 0; i++) add('1', 'CODE' + i, 'A product with a long name ' + i, '10.00')");
  // Exactly one refusal: the loop stops at it, and it must have happened before 200.
  ASSERT_EQ(run("alerts.length").toInt(), 1);
  const int kept = run("readCart().length").toInt();
  EXPECT_GT(kept, 10);
  // add cleared the href and a refused product does not navigate, so the shopper stays on the
  // product page.
  EXPECT_EQ(text("window.location.href"), ""); // stays on the product page
  // kBrowser drops any cookie over 4096 bytes, so the script has to refuse below that limit; here
  // the whole 'Products=' pair stays within 4000.
  EXPECT_LE(text("'Products=' + jar.Products").size(), 4000);
  // Changing a quantity of a full cart still works.
  run("changeProd(0, { value: '7' })");
  EXPECT_EQ(text("readCart()[0][0]"), "7");
  EXPECT_EQ(run("readCart().length").toInt(), kept);
}

TEST_F(AddProductScript, ChangeProdAndHelpers) {
  run("add('1', 'A', 'Apple', '1.00'); add('2', 'B', 'Bean', '2.00')");
  // Index 1 is the second line, Bean.
  run("changeProd(1, { value: '9' })");
  // With the code 'A' given in place of an index, the expected summary shows Apple set to 0 by the
  // unreadable 'x'.
  run("changeProd('A', { value: 'x' })");
  run("changeProd(5, { value: '3' })"); // no such line: nothing changes
  EXPECT_EQ(text("summary()"), "0xA:Apple, 9xB:Bean");
  // plusToSpace turns each '+' into a blank, the form-encoding reading that the C++ case above
  // must not get.
  EXPECT_EQ(text("plusToSpace('Green+Tea+1')"), "Green Tea 1");
  struct Case {
    const char *call;
    const char *expected;
  };
  // formatNum rounds 0.005 up to 0.01 and 1234.567 to 1234.57 with no thousands separator, pads to
  // the given decimals (0.1 to 0.100), and turns a non-number into 0.00.
  const Case cases[] = {{"formatNum(2.5, 2)", "2.50"},     {"formatNum(0.005, 2)", "0.01"}, {"formatNum(0, 2)", "0.00"},
                        {"formatNum(1234.567, 2)", "1234.57"}, {"formatNum(7, 0)", "7"},     {"formatNum(0.1, 3)", "0.100"},
                        {"formatNum('abc', 2)", "0.00"},   {"formatNum(-1.5, 2)", "-1.50"}};
  for (const auto &c : cases) EXPECT_EQ(text(c.call), c.expected) << c.call;
}

} // namespace

TEST_F(AddProductScript, CartPageLinesTotalsAndCheckoutFields) {
  // X is added with quantity 0, so the page must leave it out.
  run("add('2', 'T1', 'Green Tea', '10.00'); add('1', 'C1', 'Cup', '4.50'); add('0', 'X', 'Gone', '1.00')");
  // The quantity becomes 3, the figure the totals below are based on.
  run("add('3', 'T1', 'Green Tea', '10.00')"); // replaces the quantity
  // cartPage() uses the default settings and no Internet Explorer layout.
  run("var h = cartPage()");
  // A line of quantity 0 is left out; the others are lines 0 and 1 with their cookie positions.
  EXPECT_EQ(text("field(h, 'ProductCount')"), "2");
  EXPECT_EQ(text("field(h, 'quantity0')"), "3");
  // The page's lines keep the cookie positions in their changeProd calls, so a hidden line would
  // shift nothing.
  EXPECT_TRUE(run("h.indexOf('onChange=\"changeProd(0, this)\"') >= 0 && h.indexOf('onChange=\"changeProd(1, this)\"') >= 0").toBool());
  // field gives null when no element has that name, which text() turns into 'null'.
  EXPECT_EQ(text("field(h, 'quantity2')"), "null");
  EXPECT_TRUE(run("h.indexOf('Gone') < 0").toBool());
  struct Case {
    const char *field;
    const char *value;
  } fields[] = {{"prodname0", "Green Tea"}, {"prodcode0", "T1"}, {"unitprice0", "10.00"}, {"unitpriceextax0", "10.00"},
                {"domestictax0", "0.10"}, {"internationaltax0", "0.00"}, {"localdelivery0", "1.00"},
                {"interstatedelivery0", "2.00"}, {"internationaldelivery0", "3.00"}, {"prodweight0", "0.50"},
                {"customfields0", ""}, {"prodname1", "Cup"}, {"quantity1", "1"}, {"MerchantID", "1001"},
                {"Version", "tallybrisk*4.2*1028"},
                // The money format, so that the checkout shows amounts as this page does.
                {"CurrencySymbol", "\u20ac"}, {"CurrencyPlacement", "0"}, {"DecimalSeparator", "."},
                {"ThousandSeparator", ","}, {"CurrencyDecimals", "2"}};
  // Each checkout field comes from a product form input: unitpriceextax from pdpxtax, the three
  // delivery fields from fpi1 to fpi3, prodweight from puw, and the two taxes from dtax and itax.
  for (const Case &c : fields)
    EXPECT_EQ(text(QString("field(h, '%1')").arg(c.field)), QString::fromUtf8(c.value)) << c.field;
  // Prices, tax as a percentage, price with tax, sub-totals and the total, all with the store's symbol.
  for (const char *shown : {"\u20ac10.00", "(10.00%)", "\u20ac11.00", "\u20ac33.00", "\u20ac4.95", "\u20ac37.95"})
    EXPECT_TRUE(run(QString("h.indexOf('%1') >= 0").arg(shown)).toBool()) << shown;
  // With tax at 0.10, Green Tea's 10.00 is 11.00 with tax and 33.00 for three; the Cup's 4.50 is
  // 4.95; the total is 33.00 + 4.95 = 37.95. [^] also matches newlines, so the total may come
  // anywhere after the carttotal element.
  EXPECT_TRUE(run("/id=\"carttotal\"[^]*\u20ac37.95/.test(h)").toBool());
  EXPECT_TRUE(run("h.indexOf('$') < 0").toBool()); // no literal dollar in place of the store's symbol
  // The recalculation link only reloads the page.
  EXPECT_TRUE(run("h.indexOf('<a href=\"viewcart.htm\">Recalculate Sub Total</a>') >= 0").toBool());
  // writeCartPage writes the same page.
  run("writeCartPage(settings())");
  // writeCartPage sends its page through document.write, which kBrowser collects in written; it
  // must equal the default cartPage() text.
  EXPECT_EQ(text("written[0] == h"), "true");
}

TEST_F(AddProductScript, CartPageColumnsAndInternationalAmounts) {
  run("add('2', 'T1', 'Green Tea', '10.00')");
  // Every optional column off: four columns, and no cell that would span zero columns.
  run("var h = cartPage({ showExTax: false, showIncTax: false, showTaxPercent: false })");
  EXPECT_TRUE(run("h.indexOf('colspan=\"0\"') < 0").toBool());
  EXPECT_TRUE(run("h.indexOf('colspan=\"4\"') >= 0").toBool());
  // The headings row is found by the title colour from settings(); the lazy match ends at its own
  // </tr>, and its cells are counted.
  EXPECT_EQ(run("(h.match(/<tr bgcolor=\"#000080\">[^]*?<\\/tr>/)[0].match(/<td/g) || []).length").toInt(), 4);
  // With international orders every money cell holds the domestic and the international amount.
  run("h = cartPage({ acceptInternational: true, showTaxAmount: true })");
  EXPECT_TRUE(run("h.indexOf('(Domestic)<br>(International)') >= 0").toBool());
  EXPECT_TRUE(run("h.indexOf('\u20ac22.00<br>\u20ac20.00') >= 0").toBool());
  // The tax amount cell shows each amount with its rate: 1.00 at 10.00% and 0.00 at 0.00%.
  EXPECT_TRUE(run("h.indexOf('\u20ac1.00 (10.00%)<br>\u20ac0.00 (0.00%)') >= 0").toBool());
  EXPECT_TRUE(run("h.indexOf('Domestic Sub-Total<br>International Sub-Total') >= 0").toBool());
  EXPECT_TRUE(run("h.indexOf('colspan=\"3\" align=\"right\"><font face=\"Verdana, Arial\" size=\"2\">Domestic') >= 0").toBool());
  // Explanations only for Internet Explorer.
  EXPECT_TRUE(run("h.indexOf('cartexplain') < 0").toBool());
  // The second argument asks for the Internet Explorer layout.
  run("h = cartPage({ acceptInternational: true }, true)");
  EXPECT_TRUE(run("h.indexOf('<div id=\"cartexplain5\"') >= 0 && h.indexOf('showExplanation(event, \\'cartexplain4\\')') >= 0").toBool());
  // The international explanation is the IOS text followed by the country from settings().
  EXPECT_TRUE(run("h.indexOf('IOS Australia') >= 0").toBool());
}

TEST_F(AddProductScript, CartLineCellsCarryTheirHeadings) {
  // Narrow screens hide the headings row and show each cell of a line with its heading (plain text).
  run("add('2', 'T1', 'Green Tea', '10.00')");
  // Takes the first line of class cartline and collects its data-label values; slice(12, -1)
  // strips the 12 characters of 'data-label="' and the closing quote.
  const QString labels = "(h.match(/<tr [^>]*class=\"cartline\">[^]*?<\\/tr>/)[0].match(/data-label=\"[^\"]*\"/g) || [])"
                         ".map(function (a) { return a.slice(12, -1); }).join('|')";
  struct Case {
    const char *settings;
    const char *labels;
  };
  // Headings lose their <br> and gain a note on which prices they show. In the last case the
  // heading's markup is removed, while '&amp;' stays as written and a double quote becomes &quot;
  // so that it cannot end the attribute.
  const Case cases[] = {
      {"{}", "Quantity|Product Name|Product ID|Price (exc. tax)|Tax Amount|Price (inc. tax)|Sub-Total (inc. tax)"},
      {"{ showExTax: false, showIncTax: false, showTaxPercent: false }", "Quantity|Product Name|Product ID|Sub-Total (inc. tax)"},
      {"{ acceptInternational: true, showExTax: false, showIncTax: false }",
       "Quantity|Product Name|Product ID|Tax Amount (Domestic / International)|Sub-Total (inc. tax) (Domestic / International)"},
      {"{ texts: Object.assign(settings().texts, { quantity: '<b>Qty &amp; \"n\"</b>' }) }",
       "Qty &amp; &quot;n&quot;|Product Name|Product ID|Price (exc. tax)|Tax Amount|Price (inc. tax)|Sub-Total (inc. tax)"},
  };
  for (const Case &c : cases) {
    // var redeclares h for each case; settings() builds a new object on every call, so
    // Object.assign does not leak into later cases.
    run(QString("var h = cartPage(%1)").arg(c.settings));
    EXPECT_EQ(text(labels), QString::fromUtf8(c.labels)) << c.settings;
    // The headings row comes first (narrow screens hide it); the totals row is named.
    EXPECT_TRUE(run("/^<table [^>]*id=\"carttable\">\\n<tr bgcolor=\"#000080\">/m.test(h) && /<tr class=\"carttotals\">/.test(h)").toBool());
  }
}

TEST_F(AddProductScript, CartPageEmptyEscapedAndCustomFields) {
  // With the default settings the empty-cart message spans seven columns, as many as the default
  // case of the headings test lists.
  run("var h = cartPage()");
  EXPECT_TRUE(run("h.indexOf('<td colspan=\"7\"><font face=\"Verdana, Arial\" size=\"2\" color=\"#000000\">no products in the shopping cart') >= 0").toBool());
  EXPECT_EQ(text("field(h, 'ProductCount')"), "0");
  // The name holds markup, an apostrophe and double quotes, and the code an ampersand; all of them
  // must be escaped on the page.
  run("add('1', 'A&B', '<b>Tom\\'s \"Pizza\"</b>', '9.00', [['Size', 'L'], ['Note', 'a<b>']])");
  run("h = cartPage()");
  EXPECT_EQ(text("field(h, 'prodname0')"), "&lt;b&gt;Tom&#39;s &quot;Pizza&quot;&lt;/b&gt;");
  EXPECT_EQ(text("field(h, 'prodcode0')"), "A&amp;B");
  // The name's <b> must not reach the page as markup anywhere, not only in the field.
  EXPECT_TRUE(run("h.indexOf('<b>Tom') < 0").toBool());
  // Custom fields become 'Name: Value' lines joined by newlines, with each value escaped.
  EXPECT_EQ(text("field(h, 'customfields0')"), "Size: L\nNote: a&lt;b&gt;");
  // On the page, each field name is shown in bold before a non-breaking space and its value.
  EXPECT_TRUE(run("h.indexOf('<b>Size:</b>&nbsp;L') >= 0").toBool());
}

// The placements as used here: 0 puts the symbol first, 1 after the amount, 2 first with a blank,
// 3 after with a blank. With zero decimals 1234.5 rounds to 1,235; a minus sign goes before the
// symbol.
TEST_F(AddProductScript, CartMoneyUsesTheStoresFormat) {
  struct Case {
    const char *format;
    double value;
    const char *expected;
  } cases[] = {
      {"{}", 1234.5, "\u20ac1,234.50"},
      {"{ currencyPlacement: 3, decimalSeparator: ',', thousandSeparator: '.' }", 1234567.891, "1.234.567,89 \u20ac"},
      {"{ currencyPlacement: 1, thousandSeparator: '' }", 1234.5, "1234.50\u20ac"},
      {"{ currencyPlacement: 2, currencySymbol: 'NT$', currencyDecimals: 0 }", 1234.5, "NT$ 1,235"},
      {"{ currencySymbol: '' }", 0.005, "0.01"},
      {"{}", -2.5, "-\u20ac2.50"},
  };
  // Twelve significant digits keep 1234567.891 whole in the script text, where six would give
  // 1.23457e+06.
  for (const Case &c : cases)
    EXPECT_EQ(text(QString("cartMoney(settings(%1), %2)").arg(c.format).arg(c.value, 0, 'g', 12)), QString(c.expected).replace("\\u20ac", QChar(0x20AC)))
        << c.format;
}
