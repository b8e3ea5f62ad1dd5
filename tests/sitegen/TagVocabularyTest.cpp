// The tag vocabulary of the page producer, one tag at a time, over a catalogue's current category and product.
#include "FileHelpers.h"
#include "MoneyFormat.h"
#include "RegistryStore.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

// Returns fixed markers so the tests can see where the producer places the cart's output without
// building real scripts.
class Cart : public TCartProducer {
public:
  QString CartScript(TdmSiteProducer &) override { return QStringLiteral("<cart>"); }
  QString ProductHeaderScript(TdmSiteProducer &) override { return QStringLiteral("<product-script>"); }
};

class TagVocabularyTest : public ::testing::Test {
protected:
  // Builds one category and one product whose values make each tag's output easy to predict:
  // quotes, "&" and "<" to check escaping, colours whose three bytes differ, and three kinds of
  // custom field.
  void SetUp() override {
    // Resets the global money format so that prices come out as "$100.00" no matter what a
    // previous test set.
    kelvo::SetMoneyFormat(TMoneyFormat{});
    folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("t")));
    cat = std::make_unique<TSampleCatalogue>(folder);
    TTallyshop_2 &s = cat->Store();
    s.SetWWWTitle(QStringLiteral("Tom's \"Pizza\""));
    s.CompanyInfo()->SetRegistrationID(QStringLiteral("12345"));
    s.CompanyInfo()->SetCountry(14);
    s.MetaTags()->SetMetaDescription(QStringLiteral("Fresh <pizza>"));
    s.MetaTags()->SetMetaKeyWords(QStringLiteral("pizza\r\npasta"));
    TTheme &t = *s.Theme();
    // The expected strings show the three colour bytes written in reverse order: 0x0000FF becomes
    // "ff0000" in Link= and LinksColor, and 0x112233 becomes "332211" in FrameColor1.
    t.SetLinkColor(0x0000FF);
    t.SetVisitedLinkColor(0x00FF00);
    t.SetActiveLinkColor(0xFF0000);
    t.Frame1()->SetColor(0x112233);
    // Frame 1 has a height and frame 2 a width, and both come out through the FrameNWH tags. The
    // border value 3 appears in both Frame1Border and Frame1Spacing.
    t.Frame1()->SetHeight(96);
    t.Frame1()->SetBorder(3);
    t.Frame1()->SetShowBorder(true);
    t.Frame1()->SetNoScroll(true);
    t.Frame1()->SetNoResize(true);
    t.Frame2()->SetWidth(220);
    t.Frame2()->SetBorder(0);
    t.Frame2()->SetShowBorder(false);
    t.Frame2()->SetNoScroll(false);
    t.Frame2()->SetNoResize(false);
    t.Frame3()->SetNoScroll(false);
    t.BuyButton()->SetFileName(QStringLiteral("buynow.gif"));
    // A width of 96 with the percentage flag set comes out as "96%" in ProductLayoutWidth.
    t.ProductBriefLayout()->SetWidth(96);
    t.ProductBriefLayout()->SetWidthPercentage(true);
    t.ProductBriefLayout()->SetBorder(false);
    t.ProductBriefLayout()->SetCellColor1(0x0A0B0C);
    t.ProductDetailedLayout()->SetLayout(0);
    t.ProductDetailedLayout()->SetBorder(true);
    t.ProductDetailedLayout()->SetCellColor2(0xABCDEF);
    s.ThumbnailImage()->SetWidth(120);
    cat->AddCountry(14, 1033, QStringLiteral("Australia"));
    // Sets a domestic rate of 10 and an international rate of 0, so PriceTaxInfo shows two prices:
    // 100 + 10% = $110.00 and $100.00.
    cat->AddTax(QStringLiteral("GST"), 10, 0);
    // The category name is escaped ("&amp;"), but the description is passed through with its
    // markup.
    category = cat->AddCategory(QStringLiteral("Pizza & Pasta"), 0, 0, {}, false, QStringLiteral("<i>Hot</i>"));
    // The brief description is a whole HTML document with a local file image.
    // ProductBriefDescription keeps only the trimmed body and rewrites the image to images/a.gif.
    product = cat->AddProduct(category, QStringLiteral("12\" Pizza"), QStringLiteral("P<1>"), 100, true,
                              QStringLiteral("GST"), QStringLiteral("<html><BODY bgcolor=red> Short <img src=\"file:///home/me/pics/a.gif\"> </body></html>"),
                              QStringLiteral("Long text"));
    cat->SetProductField(product, QStringLiteral("PerUnitWeight"), 1.5);
    // The inventory of 7.4 is shown as "7", while the weight and freight values keep two decimals.
    cat->SetProductField(product, QStringLiteral("Inventory"), 7.4);
    cat->SetProductField(product, QStringLiteral("PerUnitShippingCharge1"), 2);
    cat->SetProductField(product, QStringLiteral("PerUnitShippingCharge2"), 3);
    cat->SetProductField(product, QStringLiteral("PerUnitShippingCharge3"), 4.5);
    cat->SetProductField(product, QStringLiteral("BackOrderable"), true);
    // Images of kind 0 fill DetailedOne and DetailedThree, and DetailedTwo carries the long text
    // between them. The kind 1 image is the SmallImage, whose alt text is the file name until a
    // detail page URL is set; after that it is the escaped caption.
    cat->AddImage(product, 0, QStringLiteral("big1.jpg"), QStringLiteral("Big one"));
    cat->AddImage(product, 0, QStringLiteral("big2.jpg"), QStringLiteral("Big two"));
    cat->AddImage(product, 1, QStringLiteral("thumb.jpg"), QStringLiteral("Small \"one\""));
    // The expected HTML in CustomFieldsAreNumberedFromZero shows kind 0 as a text box of size 20,
    // kind 3 as a select list with "L" selected, and kind 2 as a checkbox labelled "Wrap it".
    const int f0 = cat->AddCustomField(0, QStringLiteral("Name"), {}, 20, 0, QStringLiteral("a\"b"));
    const int f1 = cat->AddCustomField(3, QStringLiteral("Size"), {}, 0, 1, QStringLiteral("L"), QStringLiteral("S\r\nM\r\nL"));
    const int f2 = cat->AddCustomField(2, QStringLiteral("Gift"), QStringLiteral("Wrap it"));
    cat->LinkCustomField(product, f0);
    cat->LinkCustomField(product, f1);
    cat->LinkCustomField(product, f2);
    // The producer reads the current category and product rows, so both are positioned before it
    // is built.
    cat->GotoProduct(product);
    cat->Tables().SiteGenerationActive = true;
    cat->Tables().tblCategories->Locate(QStringLiteral("CategoryID"), category);
    cat->GotoProduct(product);
    producer = std::make_unique<TdmSiteProducer>(cat->Tables(), cat->Store(), folder);
    // Without a cart producer, the CartScript and ProductHeaderScript tags would have nothing to
    // return.
    producer->SetCartProducer(std::make_unique<Cart>());
  }
  // Runs a template through the producer with the store's current settings and the current rows.
  QString P(const char *templ) { return producer->ProduceText(QString::fromUtf8(templ)); }
  QString folder;
  std::unique_ptr<TSampleCatalogue> cat;
  std::unique_ptr<TdmSiteProducer> producer;
  int category = 0, product = 0;
};

} // namespace

TEST_F(TagVocabularyTest, PageAndStoreTags) {
  struct Case {
    const char *tag;
    const char *expected;
  } cases[] = {
      {"<#Charset>", "iso-8859-1"}, // the catalogue's language (English) decides
      {"<#CodePage>", ""},
      {"<#WWWTitle>", "Tom&#39;s &quot;Pizza&quot;"},
      {"<#wwwtitle>", "Tom&#39;s &quot;Pizza&quot;"},
      {"<#MerchantID>", "12345"},
      {"<#MetaDescription>", "<META name=\"description\" content=\"Fresh &lt;pizza&gt;\">"},
      {"<#MetaKeywords>", "<META name=\"keywords\" content=\"pizza,\npasta\">"},
      {"<#links>", "Link=\"ff0000\" vlink=\"00ff00\" alink=\"0000ff\""},
      {"<#LinksColor>", "ff0000"}, {"<#VisitedLinksColor>", "00ff00"}, {"<#ActiveLinksColor>", "0000ff"},
      {"<#FrameColor1>", "332211"}, {"<#FrameColor3>", "ffffff"},
      {"<#BuyButton>", "buynow.gif"},
      {"<#KelvoLogoButton>", "tallybut.gif"},
      {"<#KelvoLogoCaption>", "Generated by Kelvo Tallyshop Brisk"},
      {"<#TreeJavaScript>", ""},
      {"<#HeaderScript>", "<SCRIPT language=JAVASCRIPT   SRC=\"addproduct.js\"></SCRIPT>"},
      {"<#Form>", "<form method=\"GET\" action=\"viewcart.htm\" name=\"form_1\" onSubmit=\"return addProductToCart(this)\">"},
      {"<#CartScript>", "<cart>"},
      {"<#ProductHeaderScript>", "<product-script>"},
      {"<#NoSuchTag>", ""},
      {"<#Frame1WH>", "96"}, {"<#frame1wh>", ""}, {"<#Frame2WH>", "220"},
      {"<#Frame1Border>", "3"}, {"<#Frame1Spacing>", "3"}, {"<#Frame2Border>", "0"}, {"<#Frame2Spacing>", "0"},
      {"<#Frame1ShowBorder>", "1"}, {"<#Frame2ShowBorder>", "0"},
      {"<#Frame1NoScroll>", "scrolling=\"NO\""}, {"<#Frame2NoScroll>", ""}, {"<#Frame3NoScroll>", ""},
      {"<#Frame1NoResize>", "NoResize"}, {"<#Frame2NoResize>", ""}, {"<#NoResize1>", "*"}, {"<#NoResize2>", ""},
      {"<#FRAME2WH>", ""},
  };
  // Most tags match in any case, but <#frame1wh> and <#FRAME2WH> give nothing, so the frame size
  // tags match only in their exact case.
  for (const Case &c : cases) EXPECT_EQ(P(c.tag), QString::fromUtf8(c.expected)) << c.tag;
  // With the default tree kind, Treeview yields a whole HTML page and TreeJavaScript is empty.
  // Kind 0 changes the first to a script call and fills the second with nodes whose names are
  // escaped.
  EXPECT_TRUE(P("<#Treeview>").startsWith(QStringLiteral("<html>")));
  producer->TreeKind = 0;
  EXPECT_EQ(P("<#Treeview>"), QStringLiteral("<SCRIPT>top.initializeTree();</SCRIPT>"));
  EXPECT_TRUE(P("<#TreeJavaScript>").contains(QStringLiteral("folderNode('Pizza &amp; Pasta',1,")));
  WriteRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                     QStringLiteral("HomeURL"), TRegistryValueType::Text, QStringLiteral("shop.example/?a=1&b=2"));
  EXPECT_EQ(P("<#KelvoLogoURL>"), QStringLiteral("http://shop.example/?a=1&amp;b=2"));
  // A different store language changes both the logo button file and the charset.
  cat->Store().SetLanguage(1028);
  EXPECT_EQ(P("<#KelvoLogoButton>"), QStringLiteral("tallybut_cht.gif"));
  EXPECT_EQ(P("<#Charset>"), QStringLiteral("BIG5"));
  // After the selected cart changes, CodePage emits a server directive, HeaderScript becomes
  // empty, and the form posts to viewcart.asp instead of using GET.
  cat->Store().ShoppingCart()->SetSelectedCart(1);
  EXPECT_EQ(P("<#CodePage>"), QStringLiteral("<%@ Language=VBScript CODEPAGE=950 %>"));
  EXPECT_EQ(P("<#HeaderScript>"), QString());
  EXPECT_EQ(P("<#Form>"), QStringLiteral("<form method=\"POST\" action=\"viewcart.asp\">"));
  producer->BodyLines = QStringList{QStringLiteral("a"), QStringLiteral("b")};
  // Each body line is followed by "\r\n", including the last one.
  EXPECT_EQ(P("<#Body>"), QStringLiteral("a\r\nb\r\n"));
}

TEST_F(TagVocabularyTest, CategoryAndProductTags) {
  struct Case {
    const char *tag;
    const char *expected;
  } cases[] = {
      {"<#CategoryName>", "Pizza &amp; Pasta"},
      {"<#CategoryDescription>", "<i>Hot</i>"},
      {"<#ProductLayoutWidth>", "96%"},
      {"<#CellColor1>", "0c0b0a"},
      {"<#ProductLayoutBorder>", "0"},
      {"<#ProductName>", "12&quot; Pizza"},
      {"<#ProductName size=3 x=\"y\">", "12&quot; Pizza"},
      {"<#ProductCode>", "P&lt;1&gt;"},
      {"<#PriceExTax>", "100.00"},
      {"<#DisplayPrice>", "$100.00"}, {"<#DisplayPriceExTax>", "$100.00"},
      {"<#PerUnitWeight>", "1.50"},
      {"<#Inventory>", "7"},
      {"<#LocalFreight>", "2.00"}, {"<#InterstateFreight>", "3.00"}, {"<#InternationalFreight>", "4.50"},
      {"<#Backorderable>", "Yes"},
      {"<#ID>", "#ID"},
      {"<#Quantity>", "<b>QTY: </b> <input type=\"text\" name=\"qty\" maxlength=\"15\" size=\"5\" value=\"1\">"},
      {"<#ProductBriefDescription>", "Short <img src=\"images/a.gif\">"},
      {"<#SmallImage>", "<img src=\"images/thumb.jpg\" alt=\"thumb.jpg\" align=\"center\" border=\"0\">"},
      {"<#ThumbnailWidth>", "120"},
      {"<#MoreInfo>", ""},
      {"<#DetailedOne>", "<img src=\"images/big1.jpg\" alt=\"Big one\" align=\"center\" vspace=\"5\" hspace=\"5\" border=\"0\"><br>"},
      {"<#DetailedTwo>", "Long text"},
      {"<#DetailedThree>", "<img src=\"images/big2.jpg\" alt=\"Big two\" align=\"center\" vspace=\"5\" hspace=\"5\" border=\"0\"><br>"},
      {"<#DetailedColor2>", "efcdab"},
      {"<#DetailedBorder>", "1"},
      {"<#Prior>", ""}, {"<#Next>", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(P(c.tag), QString::fromUtf8(c.expected)) << c.tag;
  // Prior, Next and MoreInfo stay empty until these URLs are set. Back and Next then open in the
  // frame named "content".
  producer->PriorPageUrl = QStringLiteral("prod1.htm");
  producer->NextPageUrl = QStringLiteral("prod1c.htm");
  producer->DetailPageUrl = QStringLiteral("detailed4.htm");
  EXPECT_EQ(P("<#Prior>"), QStringLiteral("<a href=\"prod1.htm\" Target=\"content\">Back</a>"));
  EXPECT_EQ(P("<#Next>"), QStringLiteral("<a href=\"prod1c.htm\" Target=\"content\"> Next</a>"));
  EXPECT_EQ(P("<#MoreInfo>"), QStringLiteral("<a href=\"detailed4.htm\">More Info</a>"));
  EXPECT_EQ(P("<#SmallImage>"), QStringLiteral("<a href=\"detailed4.htm\"><img src=\"images/thumb.jpg\" alt=\"Small &quot;one&quot;\" align=\"center\" border=\"0\" ></a>"));
  // Without the quantity box, a hidden field still sends a quantity of 1.
  cat->Store().ShoppingCart()->SetDisplayQtyBox(false);
  EXPECT_EQ(P("<#Quantity>"), QStringLiteral("<br><input type=\"hidden\" name=\"qty\" value=\"1\">"));
}

TEST_F(TagVocabularyTest, PriceTaxInfoAndHiddenFields) {
  // Domestic 10 %, international 0 %, international prices shown.
  EXPECT_EQ(P("<#PriceTaxInfo>"), QStringLiteral("<b>Price:</b><br><b>$110.00</b><br>(inc GST within Australia)</b>"
                                                 "<br><br><b>$100.00</b><br>(International Orders)"));
  // A comma as the store's decimal separator: shown numbers take it, the hidden values for the cart scripts
  // keep ".".
  cat->Store().CurrencyInfo()->SetDecimalSptr(u',');
  // Changing the decimal separator changes the shown numbers, but the hidden fields below keep
  // ".". The tax rates are sent as fractions: 10 becomes "0.10".
  EXPECT_EQ(P("<#PriceExTax>"), QStringLiteral("100,00"));
  EXPECT_EQ(P("<#CommonProductTags>"),
            QStringLiteral("<input type=\"hidden\" name=\"pid\" value=\"P&lt;1&gt;\">\r\n"
                           "<input type=\"hidden\" name=\"pde\" value=\"12&quot; Pizza\">\r\n"
                           "<input type=\"hidden\" name=\"pdp\" value=\"100.00\">\r\n"
                           "<input type=\"hidden\" name=\"fpi1\" value=\"2.00\">\r\n"
                           "<input type=\"hidden\" name=\"fpi2\" value=\"3.00\">\r\n"
                           "<input type=\"hidden\" name=\"fpi3\" value=\"4.50\">\r\n"
                           "<input type=\"hidden\" name=\"mid\" value=\"12345\">\r\n"
                           "<input type=\"hidden\" name=\"puw\" value=\"1.50\">\r\n"
                           "<input type=\"hidden\" name=\"dtax\" value=\"0.10\">\r\n"
                           "<input type=\"hidden\" name=\"itax\" value=\"0.00\">\r\n"
                           "<input type=\"hidden\" name=\"pdpxtax\" value=\"100.00\">"));
  // Both rates 10: only the first price and the note with the tax name.
  cat->AddTax(QStringLiteral("VAT"), 10, 10);
  cat->SetProductField(product, QStringLiteral("TaxName"), QStringLiteral("VAT"));
  // The product row is read again so that the changed tax name takes effect.
  cat->GotoProduct(product);
  EXPECT_EQ(P("<#PriceTaxInfo>"), QStringLiteral("<b>Price:</b><br><b>$110,00</b><br>(inc VAT)</b>"));
}

TEST_F(TagVocabularyTest, CustomFieldsAreNumberedFromZero) {
  // The fields are numbered 0, 1 and 2 in their hidden names, and a final hidden field gives the
  // count of 3.
  const QString html = P("<#CustomFields>");
  EXPECT_EQ(html,
            QStringLiteral(
                "<b>Name: </b><input type=\"hidden\" name=\"CF_Field0Name\" value=\"Name\">"
                "<input type=\"text\" size=\"20\" name=\"CF_Field0Value\" value=\"a&quot;b\"><br>"
                "<b>Size: </b><input type=\"hidden\" name=\"CF_Field1Name\" value=\"Size\">"
                "<select name=\"CF_Field1Value\" size=\"1\">\r\n<option>S</option>\r\n<option>M</option>\r\n"
                "<option selected>L</option>\r\n</select>\r\n<br>"
                "<b>Gift: </b><input type=\"hidden\" name=\"CF_Field2Name\" value=\"Gift\">"
                "<input type=\"checkbox\" name=\"CF_Field2Value\"> Wrap it<br>"
                "<input type=\"hidden\" name=\"CF_FieldCount\" value=\"3\">"));
}

TEST(SiteProducerHelpers, ExtractBodyAndLocalImages) {
  // Text without a body element is returned unchanged. With one, only the body's content is kept,
  // trimmed of its surrounding whitespace.
  EXPECT_EQ(TdmSiteProducer::ExtractBodyHtml(QStringLiteral("no body <b>x</b>")), QStringLiteral("no body <b>x</b>"));
  EXPECT_EQ(TdmSiteProducer::ExtractBodyHtml(QStringLiteral("<html><body>\n text \n</body></html>")), QStringLiteral("text"));
  // Local file sources become "images/" plus the bare file name, whether the path uses backslashes
  // or slashes.
  EXPECT_EQ(TdmSiteProducer::FixLocalImageSources(
                QStringLiteral("<img src=\"file:///C:\\pics\\a.gif\"><img src=\"file://b/c.png\">")),
            QStringLiteral("<img src=\"images/a.gif\"><img src=\"images/c.png\">"));
  // A single pass would turn "aaaa" into "aa"; the result "a" shows that replacing continues until
  // no match is left.
  EXPECT_EQ(TdmSiteProducer::ReplaceAll(QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("a")), QStringLiteral("a"));
  EXPECT_EQ(TdmSiteProducer::TargetName(0), QStringLiteral("content"));
  EXPECT_EQ(TdmSiteProducer::TargetName(1), QStringLiteral("_top"));
  EXPECT_EQ(TdmSiteProducer::TargetName(2), QStringLiteral("_blank"));
  // Only the values 0 to 2 have a target name; 3 gives an empty string.
  EXPECT_EQ(TdmSiteProducer::TargetName(3), QString());
}
