// The settings layer under the Administration window: the edited copy, Apply with the window's
// normalisations, the server markers, the rules of each value, and every page's values through the file.
#include "ProgramFolder.h"
#include "TAdminPages.h"
#include "TAdminSettings.h"
#include "TButtonPictures.h"
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TThemesManager.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace kelvo::admin;

namespace {

// The program folder and a null second value, the context every test here gives the settings
// layer.
TAdminSettings::TContext context() { return {kelvo::ProgramFolder(), nullptr}; }

// Everything after the first '=' of the setting's line, so a value that itself holds '=' stays
// whole.
QString valueOf(TAdminSettings &s, const QString &path) { return s.Line(path).section('=', 1); }

// Set, then the stored text; "refused" when the value was refused (and the setting then unchanged).
TEST(AdminSettings, EachValueIsNormalisedOrRefusedAsTheControlsDo) {
  // Numbers are checked against the ranges of their controls. Thumbnail width goes up to 200 and
  // height must reach 50. Large image sizes run from 1 to 9999, and borders from 0 to 20. The
  // freight taxes are rounded to two decimals (12.345 becomes 12.35) and may not exceed 100. The
  // promotion percentage is rounded to three decimals (7.12345 becomes 7.123).
  const struct {
    const char *path;
    // Inputs and stored values use the form of a settings line, where backslash-n and backslash-r
    // stand for line breaks. Keywords end up joined by backslash-r with the empty entry dropped.
    // Tree titles lose quotes, apostrophes, slashes and backslashes but keep the blanks around
    // them.
    QString input;
    // Choices are refused when they are not in their list. This covers unknown cards, languages,
    // layouts, icon sets and button files, a registration ID with a letter, and an e-mail address
    // whose domain has no dot. An empty e-mail address and a registration ID with leading zeros
    // are kept as typed.
    QString stored; // "refused": refused with OutOfRange
  } cases[] = {
      {"LeadingPagename", "INDEX.HTML", "index.html"},
      {"LeadingPagename", "Default.htm", "default.htm"},
      {"LeadingPagename", "my page.htm", "index.htm"},
      {"LeadingPagename", "a/b.htm", "index.htm"},
      {"LeadingPagename", ".", "index.htm"},
      {"LeadingPagename", "..", "index.htm"},
      {"LeadingPagename", "", "index.htm"},
      {"MetaTags.MetaKeyWords", "tea\\ngreen\\r\\n\\noolong", "tea\\rgreen\\roolong"},
      {"Theme.TreeLayout.Title", "Bob's \\\"Tea\\\" / Coffee \\\\ more", "Bobs Tea  Coffee  more"},
      {"ShoppingCart.ListAcceptedCC", "visa\\nMastercard", "MasterCard\\nVisa"},
      {"ShoppingCart.ListAcceptedCC", "Visa\\nDiscovery", "refused"},
      {"ServerLanguage", "1028", "1028"},
      {"ServerLanguage", "2052", "refused"},
      {"Language", "3081", "3081"},
      {"Language", "12345", "refused"},
      {"ThumbnailImage.Width", "200", "200"},
      {"ThumbnailImage.Width", "201", "refused"},
      {"ThumbnailImage.Height", "49", "refused"},
      {"ThumbnailImage.JPGFileCompression", "5", "refused"},
      {"LargeImage.Width", "9999", "9999"},
      {"LargeImage.Width", "10000", "refused"},
      {"LargeImage.Height", "0", "refused"},
      {"LargeImage.ThicknessBorder", "20", "20"},
      {"LargeImage.ThicknessBorder", "21", "refused"},
      {"ThumbnailImage.ThicknessBorder", "-1", "refused"},
      {"Theme.Frame1.Height", "10000", "refused"},
      {"Theme.TreeLayout.FontSize", "4", "refused"},
      {"Theme.OffThemeButton.Angle", "360", "refused"},
      {"Theme.ProductBriefLayout.ProductsPerPageCount", "0", "refused"},
      {"Theme.ProductDetailedLayout.Layout", "3", "refused"},
      {"Freight.FreightMode", "6", "refused"},
      {"Freight.Local", "-1", "refused"},
      {"Taxation.DomesticFreightTax", "12.345", "12.35"},
      {"Taxation.InternationalFreightTax", "100.01", "refused"},
      {"Promotion.Percentage", "7.12345", "7.123"},
      {"Promotion.PromotionType", "0", "refused"},
      {"ShoppingCart.SelectedCart", "2", "refused"},
      {"CompanyInfo.WeightMeasurement", "3", "refused"},
      {"CompanyInfo.RegistrationID", "004217", "004217"},
      {"CompanyInfo.RegistrationID", "42a", "refused"},
      {"CompanyInfo.Email", "tea@shop.example", "tea@shop.example"},
      {"CompanyInfo.Email", "tea.shop@example", "refused"},
      {"CompanyInfo.Email", "", ""},
      {"Theme.ProductBriefLayout.Layout", "standard", "standard"},
      {"Theme.ProductBriefLayout.Layout", "no such layout", "refused"},
      {"Theme.TreeLayout.TreeIcons", "Blue", "Blue"},
      {"Theme.TreeLayout.TreeIcons", "Purple", "refused"},
      {"Theme.OffThemeButton.Filename", "ocean_off.gif", "ocean_off.gif"},
      {"Theme.OffThemeButton.Filename", "nothere.gif", "refused"},
      {"Theme.BuyButton.FileName", "buynow.gif", "buynow.gif"},
  };
  // Each case uses a fresh store and settings copy. A refused case is therefore compared with the
  // default value, and no case depends on another.
  for (const auto &c : cases) {
    TTallyshop_2 store;
    TAdminSettings s(store, context());
    const QString before = valueOf(s, c.path);
    QString error;
    const TSetResult r = s.Set(c.path, c.input, &error);
    // A refused value must come with OutOfRange, an error text, and the old value still in place.
    if (c.stored == "refused") {
      EXPECT_EQ(r, TSetResult::OutOfRange) << c.path << "=" << c.input.toStdString();
      EXPECT_FALSE(error.isEmpty()) << c.path;
      EXPECT_EQ(valueOf(s, c.path), before) << c.path;
    } else {
      ASSERT_EQ(r, TSetResult::Ok) << c.path << "=" << c.input.toStdString() << ": " << error.toStdString();
      EXPECT_EQ(valueOf(s, c.path), c.stored) << c.path << "=" << c.input.toStdString();
    }
  }
}

TEST(AdminSettings, UnknownPathsWrongKindsAndSecretsAreRefusedByKind) {
  // Refusals are told apart by kind: an unknown path, a value that cannot be read as the setting's
  // type, a secret given to Set, and a non-secret given to SetSecret. None of them reaches the
  // store, so the FTP password stays empty.
  TTallyshop_2 store;
  TAdminSettings s(store, context());
  QString error;
  EXPECT_EQ(s.Set("LargeImage.Depth", "3", &error), TSetResult::UnknownPath);
  EXPECT_EQ(s.Set("LargeImage.Width", "wide", &error), TSetResult::WrongType);
  EXPECT_EQ(s.Set("ISP.Password", "hunter2", &error), TSetResult::Secret);
  EXPECT_EQ(s.Set("ShoppingCart.Silkera_Password", "x", &error), TSetResult::Secret);
  EXPECT_EQ(s.SetSecret("WWWTitle", "x", &error), TSetResult::NotSecret);
  EXPECT_EQ(s.SetSecret("Nope", "x", &error), TSetResult::UnknownPath);
  EXPECT_TRUE(store.ISP()->Password().isEmpty());
}

TEST(AdminSettings, SecretsAreStoredButNeverListed) {
  TTallyshop_2 store;
  TAdminSettings s(store, context());
  // An unset secret is listed with an empty value, and a set one with "(set)".
  EXPECT_EQ(s.Line("ISP.Password"), "ISP.Password=");
  ASSERT_EQ(s.SetSecret("ISP.Password", "pa&ss=w0rd"), TSetResult::Ok);
  ASSERT_EQ(s.SetSecret("ShoppingCart.Silkera_Password", "gateway-secret"), TSetResult::Ok);
  // Apply is what moves both secrets into the store.
  s.Apply();
  // The FTP password is kept scrambled, the gateway password as the file format keeps it.
  EXPECT_NE(store.ISP()->Password(), "pa&ss=w0rd");
  EXPECT_EQ(TTallyEncrypt().UnscrambleText(store.ISP()->Password()), "pa&ss=w0rd");
  EXPECT_EQ(store.ShoppingCart()->Silkera_Password(), "gateway-secret");
  // Neither secret's text nor the scrambled form of the FTP password appears anywhere in the
  // listed lines.
  const QString all = s.Lines().join('\n');
  EXPECT_TRUE(s.Lines().contains("ISP.Password=(set)"));
  EXPECT_TRUE(s.Lines().contains("ShoppingCart.Silkera_Password=(set)"));
  EXPECT_FALSE(all.contains("pa&ss")) << all.toStdString();
  EXPECT_FALSE(all.contains("gateway-secret"));
  EXPECT_FALSE(all.contains(store.ISP()->Password()));
}

TEST(AdminSettings, TheStoreChangesOnlyOnApply) {
  TTallyshop_2 store;
  store.SetWWWTitle("Old title");
  {
    // This settings copy is destroyed without Apply, as Cancel would do. The edits exist only in
    // Edited(), and the store keeps its title and its default large width of 640.
    TAdminSettings s(store, context());
    ASSERT_EQ(s.Set("WWWTitle", "New title"), TSetResult::Ok);
    ASSERT_EQ(s.Set("LargeImage.Width", "800"), TSetResult::Ok);
    EXPECT_EQ(s.Edited().WWWTitle(), "New title");
    EXPECT_EQ(store.WWWTitle(), "Old title");
    EXPECT_EQ(store.LargeImage()->Width(), 640);
  } // closed without applying: Cancel
  EXPECT_EQ(store.WWWTitle(), "Old title");

  TAdminSettings s(store, context());
  // A second copy on the same store, applied once and then edited and applied again. Each Apply
  // carries the latest value into the store.
  ASSERT_EQ(s.Set("WWWTitle", "New title"), TSetResult::Ok);
  s.Apply();
  EXPECT_EQ(store.WWWTitle(), "New title");
  // Apply again after more edits: the second edit arrives too, the copy stays usable.
  ASSERT_EQ(s.Set("WWWTitle", "Third"), TSetResult::Ok);
  s.Apply();
  EXPECT_EQ(store.WWWTitle(), "Third");
}

TEST(AdminSettings, ChoosingAThemeThenCancelLeavesTheStoresTheme) {
  // The environment is prepared so that the themes manager finds at least two themes in the
  // program folder.
  kelvo::test::PrepareTestEnvironment();
  TThemesManager themes(kelvo::ProgramFolder());
  ASSERT_GE(themes.Count(), 2);
  TTallyshop_2 store;
  // The store starts as an exact copy of theme 0.
  store.Theme()->CopyFrom(*themes.Theme(0));
  const QString original = store.Theme()->Name();
  {
    TAdminSettings s(store, context());
    // ChooseTheme copies the whole theme, buy button included, into the edited copy only. Leaving
    // the block without Apply keeps the store equal to theme 0 in every property.
    s.ChooseTheme(*themes.Theme(1));
    EXPECT_EQ(s.Edited().Theme()->Name(), themes.Theme(1)->Name());
    EXPECT_EQ(s.Edited().Theme()->BuyButton()->FileName(), themes.Theme(1)->BuyButton()->FileName());
  }
  EXPECT_EQ(store.Theme()->Name(), original);
  EXPECT_TRUE(TStreamObject::SameProperties(*store.Theme(), *themes.Theme(0)));

  TAdminSettings s(store, context());
  // Theme.Name is matched without case. Applying it copies every property of theme 1 into the
  // store, and an unknown name is refused.
  ASSERT_EQ(s.Set("Theme.Name", themes.Theme(1)->Name().toUpper()), TSetResult::Ok);
  s.Apply();
  QString difference;
  EXPECT_TRUE(TStreamObject::SameProperties(*store.Theme(), *themes.Theme(1), &difference)) << difference.toStdString();
  EXPECT_EQ(s.Set("Theme.Name", "No Such Theme"), TSetResult::OutOfRange);
}

TEST(AdminSettings, ServerMarkersFollowChangesAndBecomeTheStoreFlags) {
  TTallyshop_2 store;
  // All seven server flags are cleared, then shopping cart and workflow are marked dirty. The
  // markers of a new settings copy must therefore show exactly those two pages.
  for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p) SetServerFlag(store, p, false);
  store.SetSrvShoppingCartDirty(true);
  store.SetSrvWorkflowDirty(true);
  TAdminSettings s(store, context());
  // Markers start from the flags.
  for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p)
    EXPECT_EQ(s.Marker(p), p == pgShoppingCart || p == pgWorkflow) << PageSourceCaption(p);

  // Each case sets one value on a fresh store with all flags clear and expects only its page's
  // marker to be set. Page -1 stands for values such as the quantity box and the title, which mark
  // no server page.
  const struct {
    const char *path;
    const char *value;
    int page; // -1: no server page
  } cases[] = {
      {"CompanyInfo.City", "Taipei", pgMerchantRegistration}, {"ServerLanguage", "1028", pgMerchantRegistration},
      {"Taxation.DomesticFreightTax", "5", pgTaxation},        {"Freight.FreightMode", "3", pgFreight},
      {"Promotion.Active", "True", pgPromotions},              {"CheckoutProcess.LocalOrders", "False", pgCheckoutProcess},
      {"ShoppingCart.DisplayQtyBox", "False", -1},             {"WWWTitle", "x", -1},
  };
  for (const auto &c : cases) {
    TTallyshop_2 fresh;
    for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p) SetServerFlag(fresh, p, false);
    TAdminSettings t(fresh, context());
    ASSERT_EQ(t.Set(c.path, c.value), TSetResult::Ok) << c.path;
    for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p)
      EXPECT_EQ(t.Marker(p), p == c.page) << c.path << " page " << PageSourceCaption(p);
    // Setting the same value again changes nothing.
    t.SetMarker(c.page, false);
    ASSERT_EQ(t.Set(c.path, c.value), TSetResult::Ok);
    EXPECT_FALSE(t.Marker(c.page)) << c.path;
  }

  // Markers changed by hand become the store's flags on Apply. Taxation turns dirty, shopping cart
  // turns clean, workflow keeps its flag from the start, and freight stays clean.
  s.SetMarker(pgTaxation, true);
  s.SetMarker(pgShoppingCart, false);
  s.Apply();
  EXPECT_TRUE(store.SrvTaxationDirty());
  EXPECT_FALSE(store.SrvShoppingCartDirty());
  EXPECT_TRUE(store.SrvWorkflowDirty());
  EXPECT_FALSE(store.SrvFreightDirty());
}

TEST(AdminSettings, ApplyNormalisesWhatTheStoreHeld) {
  // Values stored outside the controls' rules are brought within them by Apply. The page name with
  // a blank becomes index.htm and server language 2052 becomes 3081. The keywords get CR
  // separators without the empty last entry, and the cards are spelled and sorted. The border of
  // 500 is cut to the maximum 20, and the apostrophe is removed from the title.
  TTallyshop_2 store;
  store.SetLeadingPagename("Start Page.htm");
  store.SetServerLanguage(2052);
  store.MetaTags()->SetMetaKeyWords("tea\r\ngreen\n");
  store.ShoppingCart()->SetListAcceptedCC({"Visa", "Mastercard"});
  store.LargeImage()->SetThicknessBorder(500);
  store.Theme()->TreeLayout()->SetTitle("Bob's");
  TAdminSettings s(store, context());
  s.Apply();
  EXPECT_EQ(store.LeadingPagename(), "index.htm");
  EXPECT_EQ(store.ServerLanguage(), 3081);
  EXPECT_EQ(store.MetaTags()->MetaKeyWords(), "tea\rgreen");
  EXPECT_EQ(store.ShoppingCart()->ListAcceptedCC(), QStringList({"MasterCard", "Visa"}));
  EXPECT_EQ(store.LargeImage()->ThicknessBorder(), 20);
  EXPECT_EQ(store.Theme()->TreeLayout()->Title(), "Bobs");
}

TEST(AdminSettings, TheMerchantIdFromTheServerReachesStoreAndCopy) {
  TTallyshop_2 store;
  TAdminSettings s(store, context());
  ASSERT_EQ(s.Set("WWWTitle", "typed"), TSetResult::Ok);
  // TakeRegistrationID writes the ID into the store at once without applying the pending title. It
  // must also reach the copy, since the later Apply does not overwrite it with the old empty
  // value.
  s.TakeRegistrationID("5150");
  EXPECT_EQ(store.CompanyInfo()->RegistrationID(), "5150");
  EXPECT_EQ(store.WWWTitle(), ""); // nothing else applied
  s.Apply();                       // a later Apply keeps it
  EXPECT_EQ(store.CompanyInfo()->RegistrationID(), "5150");
}

// Values of every page go into the store, through the catalogue file and back unchanged.
TEST(AdminSettings, EveryPagesValuesRoundTripThroughTheCatalogueFile) {
  // The button picture is saved as GIF, or as PNG data under the same .gif name when saving as GIF
  // fails, so the Filename value below names a real picture.
  const QString folder = kelvo::test::MakeTempFolder("roundtrip");
  const QString picture = folder + "/mybutton.gif";
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(picture, "GIF") || image.save(picture, "PNG"));
  // One list of assignments per Administration page, in the PATH=VALUE form of the settings lines.
  // Backslash-n stands for a line break in the multi-line values.
  const QList<QPair<const char *, QStringList>> pages = {
      {"Select a Theme", {"Theme.Name=Garden"}},
      {"Theme Properties",
       {"Theme.LinkColor=#102030", "Theme.ActiveLinkColor=clRed", "Theme.VisitedLinkColor=clPurple",
        "Theme.Frame1.Border=2", "Theme.Frame1.Height=120", "Theme.Frame1.Color=#FAFAF0", "Theme.Frame1.ShowBorder=True",
        "Theme.Frame1.NoResize=False", "Theme.Frame1.NoScroll=True", "Theme.Frame2.Border=3", "Theme.Frame2.Width=210",
        "Theme.Frame2.Color=clSilver", "Theme.Frame2.ShowBorder=False", "Theme.Frame2.NoResize=True",
        "Theme.Frame2.NoScroll=False", "Theme.Frame3.Color=#EEEEEE", "Theme.Frame3.NoScroll=True"}},
      {"Category Properties",
       {"Theme.TreeLayout.Title=Our Teas", "Theme.TreeLayout.FontColor=clNavy", "Theme.TreeLayout.HighlightColor=clRed",
        "Theme.TreeLayout.FontSize=3", "Theme.TreeLayout.FontName=DejaVu Sans", "Theme.TreeLayout.TreeIcons=Blue",
        "Theme.TreeLayout.ShowBGGraphic=True"}},
      {"Theme Buttons",
       {QStringLiteral("Theme.OffThemeButton.Filename=%1").arg(picture), "Theme.OffThemeButton.xCenter=30",
        "Theme.OffThemeButton.yCenter=10", "Theme.OffThemeButton.Font.Name=DejaVu Serif",
        "Theme.OffThemeButton.Font.Size=11", "Theme.OffThemeButton.Font.Color=clWhite",
        "Theme.OffThemeButton.Font.Style=fsBold,fsUnderline", "Theme.OffThemeButton.Angle=15",
        "Theme.OffThemeButton.AntiAlias=True", "Theme.OffThemeButton.Alignment=taRightJustify",
        "Theme.OnThemeButton.Filename=garden_on.gif", "Theme.OnThemeButton.Alignment=taLeftJustify",
        "Theme.BuyButton.FileName=addtocart.gif"}},
      {"Brief Product Layout",
       {"Theme.ProductBriefLayout.Layout=gallery", "Theme.ProductBriefLayout.ProductsPerPageCount=25",
        "Theme.ProductBriefLayout.Border=False", "Theme.ProductBriefLayout.CellColor1=#010203",
        "Theme.ProductBriefLayout.CellColor4=clYellow", "Theme.ProductBriefLayout.TextColor=clGreen",
        "Theme.ProductBriefLayout.Width=80", "Theme.ProductBriefLayout.WidthPercentage=True",
        "ShoppingCart.DisplayIntPrice=False", "ShoppingCart.DisplayQtyBox=False"}},
      {"Detailed Product Layout",
       {"Theme.ProductDetailedLayout.ShowDetailedPages=False", "Theme.ProductDetailedLayout.Border=False",
        "Theme.ProductDetailedLayout.Layout=2", "Theme.ProductDetailedLayout.CellColor2=#445566",
        "Theme.ProductDetailedLayout.TextColor=clMaroon"}},
      {"Meta Tags", {"MetaTags.MetaKeyWords=green tea\\noolong", "MetaTags.MetaDescription=Fine teas\\nsince 1999"}},
      {"Properties", {"WWWTitle=Tea House", "LeadingPagename=Default.HTML"}},
      {"Thumbnail Image",
       {"ThumbnailImage.Width=150", "ThumbnailImage.Height=100", "ThumbnailImage.FileFormat=GIF",
        "ThumbnailImage.KeepAspectRato=False", "ThumbnailImage.JPGFileCompression=85",
        "ThumbnailImage.ColorBorder=#336699", "ThumbnailImage.ThicknessBorder=3"}},
      {"Large Image",
       {"LargeImage.Width=9999", "LargeImage.Height=9999", "LargeImage.FileFormat=JPG",
        "LargeImage.JPGFileCompression=90", "LargeImage.ColorBorder=clWhite", "LargeImage.ThicknessBorder=0",
        "LargeImage.KeepAspectRato=True"}},
      {"Customer Management", {"OrderFile=/home/merchant/cm/order 1/Shop.ord"}},
      {"Merchant Registration",
       {"CompanyInfo.BusinessName=Tea House Ltd", "CompanyInfo.BusinessType=Company", "CompanyInfo.ContactName=Mei Lin",
        "CompanyInfo.Address=12 Leaf Road\\nFloor 3", "CompanyInfo.City=Taipei", "CompanyInfo.Country=210",
        "CompanyInfo.State=3", "CompanyInfo.ZipCode=100", "CompanyInfo.Phone=+886 2 1234",
        "CompanyInfo.Email=mei@tea.example", "CompanyInfo.MainURL=https://tea.example",
        "CompanyInfo.WebsiteName=Tea House", "CompanyInfo.RegistrationID=4711", "CompanyInfo.CurrencyUnit=47",
        "CompanyInfo.WeightMeasurement=1", "ServerLanguage=1028"}},
      {"Shopping Cart",
       {"ShoppingCart.SelectedCart=1", "ShoppingCart.AcceptCreditCardManual=False",
        "ShoppingCart.AcceptCreditCardSilkera=True", "ShoppingCart.AcceptAccount=True", "ShoppingCart.AcceptCheque=False",
        "ShoppingCart.AcceptCOD=True", "ShoppingCart.AcceptMoneyOrder=True", "ShoppingCart.Silkera_MerchantID=M1",
        "ShoppingCart.Silkera_AuthID=A9", "ShoppingCart.ListAcceptedCC=Visa\\nDiners Club",
        "ShoppingCart.ListAcceptedPA=ACC-1\\nACC-2", "ShoppingCart.CreditCardInstruction=Card please",
        "ShoppingCart.AccountInstruction=Quote your number", "ShoppingCart.ChequeInstruction=Payable to us",
        "ShoppingCart.CODInstruction=Cash only", "ShoppingCart.MoneyOrderInstruction=Post office",
        "ShoppingCart.TitleColor=#203040", "ShoppingCart.TitleFontColor=clYellow", "ShoppingCart.CellColor=clWhite",
        "ShoppingCart.CellFontColor=clNavy"}},
      {"Taxation", {"Taxation.DomesticFreightTax=5.5", "Taxation.InternationalFreightTax=12"}},
      {"Freight", {"Freight.FreightMode=3", "Freight.Local=2.5", "Freight.Domestic=5", "Freight.International=25"}},
      {"Promotions",
       {"Promotion.PromotionName=Spring", "Promotion.PromotionDescription=Ten percent\\noff", "Promotion.Active=True",
        "Promotion.PromotionType=2", "Promotion.Expirydate=2030-04-30T23:59:00", "Promotion.SpendMoreThanAmount=50",
        "Promotion.Percentage=10", "Promotion.Amount=5", "Promotion.PurchaseMoreThanItems=3"}},
      {"Checkout Process",
       {"CheckoutProcess.AdditionalInstructions=<b>Gift note</b>", "CheckoutProcess.MerchantDescription=<p>Hi</p>\\n<p>there</p>",
        "CheckoutProcess.BGColor=#FFFFEE", "CheckoutProcess.LocalOrders=True", "CheckoutProcess.DomesticOrders=False",
        "CheckoutProcess.InternationalOrders=False", "CheckoutProcess.PriceIncTax=True", "CheckoutProcess.TaxAmount=True",
        "CheckoutProcess.TaxPercent=False", "CheckoutProcess.PriceExcTax=False"}},
  };
  TTallyshop_2 store;
  TAdminSettings s(store, context());
  // Each assignment is split at its first '=': section(0, 0) gives the path and section(1) gives
  // everything after it. Every Set must succeed, and the page and error are printed otherwise.
  for (const auto &[page, assignments] : pages)
    for (const QString &a : assignments) {
      QString error;
      ASSERT_EQ(s.Set(a.section('=', 0, 0), a.section('=', 1), &error), TSetResult::Ok)
          << page << ": " << a.toStdString() << " " << error.toStdString();
    }
  // Apply, save, and load into a new store, then compare every property, and finally the full
  // listing of a settings copy made on the loaded store.
  s.Apply();
  const QString file = folder + "/Shop.tally";
  QString error;
  ASSERT_TRUE(store.SaveSettings(file, &error)) << error.toStdString();
  TTallyshop_2 loaded;
  ASSERT_TRUE(loaded.LoadSettings(file, &error)) << error.toStdString();
  QString difference;
  EXPECT_TRUE(TStreamObject::SameProperties(store, loaded, &difference)) << difference.toStdString();
  TAdminSettings again(loaded, context());
  EXPECT_EQ(again.Lines(), s.Lines());
  // What each page set is what was read back (normalised where the page normalises).
  EXPECT_EQ(valueOf(again, "LeadingPagename"), "default.html");
  EXPECT_EQ(valueOf(again, "MetaTags.MetaKeyWords"), "green tea\\roolong");
  EXPECT_EQ(valueOf(again, "ShoppingCart.ListAcceptedCC"), "Diners Club\\nVisa");
  EXPECT_EQ(valueOf(again, "Theme.Name"), "Garden");
  EXPECT_EQ(valueOf(again, "Theme.OffThemeButton.Filename"), "mybutton.gif");
  EXPECT_EQ(valueOf(again, "Promotion.Expirydate"), "2030-04-30T23:59:00");
  EXPECT_EQ(valueOf(again, "Theme.OffThemeButton.Font.Style"), "fsBold,fsUnderline");
  // A large image of 9999x9999 comes back as keeping the original size.
  EXPECT_TRUE(loaded.LargeImage()->KeepsOriginalSize());
}

} // namespace
