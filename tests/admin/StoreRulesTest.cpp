// The small rules of the Administration window's controls.
#include "TAdminPages.h"
#include "TCompanyCheck.h"
#include "TCompanyInfo.h"
#include "TPaymentMethods.h"
#include "TPromotion.h"
#include "TShoppingCart.h"
#include "TStoreRules.h"
#include "ResizeImageToFile.h"
#include "TImageScaler.h"
#include "TPictureFile.h"
#include <QImage>
#include "TLayoutLists.h"
#include "ProgramFolder.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include "TTallyshop_2.h"

#include <gtest/gtest.h>

using namespace kelvo::admin;

namespace {

TEST(StoreRules, LargeImageChoicesFollowTheStoredSize) {
  // Each preset choice maps to a width and height pair: 360x240, 480x360, 640x480, 800x600, and
  // 9999x9999 for the original size. Any other pair is custom, including 480x240, which matches a
  // preset on one side only.
  const struct {
    int w, h;
    TLargeImageChoice choice;
  } cases[] = {{360, 240, liSize360}, {480, 360, liSize480},       {640, 480, liSize640},   {800, 600, liSize800},
               {9999, 9999, liOriginalSize}, {500, 400, liCustomSize}, {480, 240, liCustomSize}, {9999, 1, liCustomSize}};
  for (const auto &c : cases) {
    EXPECT_EQ(LargeImageChoiceFor(c.w, c.h), c.choice) << c.w << "x" << c.h;
    // Preset choices also turn back into their exact size. Custom has no size of its own and
    // yields 480x360.
    if (c.choice != liCustomSize) {
      EXPECT_EQ(LargeImageChoiceSize(c.choice), QSize(c.w, c.h));
    }
  }
  EXPECT_EQ(LargeImageChoiceSize(liCustomSize), QSize(480, 360));
}

TEST(StoreRules, KeepOriginalSizeNeverScales) {
  TTallyshop_2 store;
  TProductImage &large = *store.LargeImage();
  // The 9999x9999 size of the original-size choice is what marks the large image as keeping its
  // size.
  const QSize keep = LargeImageChoiceSize(liOriginalSize);
  large.SetWidth(keep.width());
  large.SetHeight(keep.height());
  // Whatever keep-aspect says, the picture keeps its own size (small or large), never stretched to 9999.
  for (bool keepAspect : {true, false}) {
    large.SetKeepAspectRato(keepAspect);
    EXPECT_TRUE(large.KeepsOriginalSize());
    // TargetSize returns each source size unchanged under either keep-aspect setting, including a
    // source wider than 9999 and a 1x1 source.
    for (const QSize source : {QSize(300, 200), QSize(12000, 400), QSize(1, 1)})
      EXPECT_EQ(TImageScaler::TargetSize(source, large.Width(), large.Height(), large.KeepAspectRato()), source)
          << source.width() << "x" << source.height() << " keep-aspect " << keepAspect;
    // A picture written with the setting has the source's size.
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TSourcePicture picture;
    picture.image = image;
    picture.fullSize = image.size();
    // A 37x23 picture passed through ScaledPicture with these settings stays 37x23.
    EXPECT_EQ(ScaledPicture(picture, large).size(), QSize(37, 23));
  }
  // Other sizes scale as before.
  large.SetHeight(600);
  EXPECT_FALSE(large.KeepsOriginalSize());
  // With keep-aspect, 1000x500 in a 300x300 box is scaled by the smaller factor 0.3 to 300x150.
  // Without keep-aspect the picture is stretched to fill the box.
  EXPECT_EQ(TImageScaler::TargetSize(QSize(1000, 500), 300, 300, true), QSize(300, 150));
  EXPECT_EQ(TImageScaler::TargetSize(QSize(1000, 500), 300, 300, false), QSize(300, 300));
}

TEST(StoreRules, MetaKeywordsAreJoinedByCarriageReturnsAndCut) {
  // Empty keywords are dropped, and splitting accepts CRLF, CR or LF as separators.
  EXPECT_EQ(JoinMetaKeywords({"tea", "oolong"}), "tea\roolong");
  EXPECT_EQ(JoinMetaKeywords({"", "tea", ""}), "tea");
  EXPECT_EQ(SplitMetaKeywords("a\r\nb\rc\nd"), QStringList({"a", "b", "c", "d"}));
  QStringList many;
  // Two thousand words joined must be cut to exactly kMaxMetaKeywordsLength characters. The first
  // words stay whole and no separator is left at the front.
  for (int i = 0; i < 2000; ++i) many << QStringLiteral("word%1").arg(i);
  const QString joined = JoinMetaKeywords(many);
  EXPECT_EQ(joined.size(), kMaxMetaKeywordsLength);
  EXPECT_TRUE(joined.startsWith("word0\rword1\r"));
  EXPECT_FALSE(joined.startsWith('\r'));
}

TEST(StoreRules, LeadingPageNames) {
  // Typed names are lower-cased, and a .php extension is kept. A name with a blank, "@" or a
  // backslash, or one that is ".", ".." or empty, falls back to index.htm.
  const struct {
    const char *typed;
    const char *stored;
  } cases[] = {{"index.htm", "index.htm"},   {"INDEX.HTML", "index.html"}, {"Home Page.htm", "index.htm"},
               {"shop@home.htm", "index.htm"}, {"a\\b.htm", "index.htm"},  {".", "index.htm"},
               {"..", "index.htm"},          {"", "index.htm"},          {"start.php", "start.php"}};
  for (const auto &c : cases) EXPECT_EQ(NormaliseLeadingPageName(c.typed), c.stored) << c.typed;
}

TEST(StoreRules, BriefLayoutNamesShowBlanksAndStoreUnderscores) {
  // Blanks shown to the user become underscores when stored, and underscores turn back into blanks
  // when shown.
  EXPECT_EQ(BriefLayoutShownName("two_column_list"), "two column list");
  EXPECT_EQ(BriefLayoutStoredName("two column list"), "two_column_list");
  // The list is made of the preview bitmaps of the shared products folder; other files do not count.
  const QString program = kelvo::test::MakeTempFolder("program") + "/";
  const QString products = program + "Themes/_Common/Products/";
  QDir().mkpath(products);
  for (const char *file : {"two_column.bmp", "basic.BMP", "basic.tbl", "notes.txt"}) QFile(products + file).open(QIODevice::WriteOnly);
  // Tree icon sets are the subfolders of treeicons, leaving out folders whose names start with a
  // dot.
  QDir().mkpath(program + "Themes/_Common/treeicons/Red");
  QDir().mkpath(program + "Themes/_Common/treeicons/.hidden");
  EXPECT_EQ(BriefLayouts(program), QStringList({"basic", "two column"}));
  // The preview is the bitmap of the stored name, and an unknown layout gives an empty path.
  EXPECT_EQ(BriefLayoutPreview(program, "two column"), products + "two_column.bmp");
  EXPECT_EQ(BriefLayoutPreview(program, "none"), "");
  EXPECT_EQ(TreeIconSets(program), QStringList({"Red"}));
  // The shipped layouts each have their preview.
  EXPECT_EQ(BriefLayouts(kelvo::ProgramFolder()), QStringList({"compact", "gallery", "standard"}));
}

TEST(StoreRules, PromotionWritesOnlyTheChosenTypesValues) {
  // StorePromotion writes only the values the given type uses, taken from the four given in the
  // order percentage, spend-more amount, amount, item count. The other values are left as they
  // were: type 2 stores 10 and 50 and leaves amount and items at 0.
  TPromotion p;
  StorePromotion(p, 2, {10, 50, 99, 99});
  EXPECT_EQ(p.PromotionType(), 2);
  EXPECT_DOUBLE_EQ(p.Percentage(), 10);
  EXPECT_DOUBLE_EQ(p.SpendMoreThanAmount(), 50);
  EXPECT_DOUBLE_EQ(p.Amount(), 0);
  EXPECT_EQ(p.PurchaseMoreThanItems(), 0);
  // Type 3 uses the spend-more amount and the amount.
  StorePromotion(p, 3, {77, 60, 5, 88});
  EXPECT_EQ(p.PromotionType(), 3);
  EXPECT_DOUBLE_EQ(p.Percentage(), 10); // type 3 has no percentage: kept
  EXPECT_DOUBLE_EQ(p.SpendMoreThanAmount(), 60);
  EXPECT_DOUBLE_EQ(p.Amount(), 5);
  // Type 5 uses the amount and the item count, and the spend-more amount from type 3 stays at 60.
  StorePromotion(p, 5, {1, 2, 3, 4});
  EXPECT_DOUBLE_EQ(p.Amount(), 3);
  EXPECT_EQ(p.PurchaseMoreThanItems(), 4);
  EXPECT_DOUBLE_EQ(p.SpendMoreThanAmount(), 60);
}

TEST(StoreRules, CardsAreKeptByCode) {
  // Card names are matched without case and returned in their stored spelling, and an unknown card
  // gives an empty code. CardCodes drops unknown cards and duplicates and sorts the rest.
  EXPECT_EQ(CardCode("Mastercard"), "MasterCard");
  EXPECT_EQ(CardCode("mastercard"), "MasterCard");
  EXPECT_EQ(CardCode("Japanese Credit Bureau Card"), "Japanese Credit Bureau Card");
  EXPECT_EQ(CardCode("Maestro"), "");
  EXPECT_EQ(CardCodes({"Visa", "Maestro", "American Express", "visa"}), QStringList({"American Express", "Visa"}));
  EXPECT_EQ(CardTypes().size(), 8);
}

TEST(StoreRules, PaymentCodesAndAcceptFlags) {
  TShoppingCart cart;
  // Credit cards have two accepted codes, manual and gateway. Each code is set and read back, and
  // pcNotAccepted then turns the method off again.
  const struct {
    TPaymentMethod method;
    int code;
  } cases[] = {{pmCreditCard, pcCreditCardManual}, {pmCreditCard, pcCreditCardGateway}, {pmAccount, pcAccount},
               {pmCheque, pcCheque},               {pmMoneyOrder, pcMoneyOrder},        {pmCashOnDelivery, pcCashOnDelivery}};
  for (const auto &c : cases) {
    SetAcceptedCode(cart, c.method, c.code);
    EXPECT_EQ(AcceptedCode(cart, c.method), c.code) << c.method;
    SetAcceptedCode(cart, c.method, pcNotAccepted);
    EXPECT_EQ(AcceptedCode(cart, c.method), pcNotAccepted) << c.method;
  }
  // Setting the gateway code turns the manual flag off and the gateway flag on.
  SetAcceptedCode(cart, pmCreditCard, pcCreditCardGateway);
  EXPECT_FALSE(cart.AcceptCreditCardManual());
  EXPECT_TRUE(cart.AcceptCreditCardSilkera());
}

TEST(StoreRules, CompanyFieldsAreCheckedInOrder) {
  TCompanyInfo c;
  // MissingCompanyField returns the label of the first empty required field in the window's order,
  // or empty when all are filled. State is required only when the country has states and none is
  // chosen.
  const auto missing = [&](bool hasStates = false, bool stateChosen = false) {
    return MissingCompanyField(c, hasStates, stateChosen);
  };
  EXPECT_EQ(missing(), "Contact Name");
  c.SetContactName("Mei");
  c.SetBusinessName("Tea");
  c.SetBusinessType("Company");
  c.SetAddress("1 Road");
  EXPECT_EQ(missing(), "City");
  c.SetCity("Taipei");
  EXPECT_EQ(missing(true, false), "State / County");
  EXPECT_EQ(missing(false, false), "Country");
  // With the country set and a state chosen, the phone number is next.
  c.SetCountry(210);
  EXPECT_EQ(missing(true, true), "Phone Number");
  c.SetPhone("1");
  c.SetZipCode("100");
  c.SetEmail("a@b.c");
  // An empty main URL is reported as URL.
  c.SetMainURL("");
  EXPECT_EQ(missing(), "URL");
  c.SetMainURL("http://tea.example");
  c.SetWebsiteName("Tea");
  EXPECT_EQ(missing(), "Currency Unit");
  c.SetCurrencyUnit(47);
  // Weight measurement 3 is reported as missing, while 0 is accepted.
  c.SetWeightMeasurement(3);
  EXPECT_EQ(missing(), "Weight Measurement");
  c.SetWeightMeasurement(0);
  EXPECT_EQ(missing(), "");
  EXPECT_EQ(MissingFieldMessage("City"), "The required field City is empty");
}

TEST(StoreRules, ServerPagesFlagsAndUploadGroups) {
  // The seven server pages start at page 12.
  EXPECT_EQ(kFirstServerPage, 12);
  EXPECT_EQ(kServerPageCount, 7);
  EXPECT_EQ(PageSourceCaption(pgMerchantRegistration), std::string("Merchant Registration"));
  EXPECT_EQ(PageByCaption("Freight"), pgFreight);
  EXPECT_EQ(FirstPageOf(grServerSettings), pgMerchantRegistration);
  EXPECT_EQ(FirstPageOf(grLocalSettings), pgProperties);
  TTallyshop_2 store;
  // Each page's server flag can be cleared, but setting it only sticks on server pages. Exactly
  // the server pages have upload groups.
  for (int p = 0; p < kPageCount; ++p) {
    SetServerFlag(store, p, false);
    EXPECT_FALSE(ServerFlag(store, p));
    SetServerFlag(store, p, true);
    EXPECT_EQ(ServerFlag(store, p), IsServerPage(p)) << p;
    EXPECT_EQ(UploadGroups(p).isEmpty(), !IsServerPage(p)) << p;
  }
  // The checkout page uploads company information and tax, in that order.
  EXPECT_EQ(UploadGroups(pgCheckoutProcess), QList<TUploadGroup>({TUploadGroup::CompanyInformation, TUploadGroup::Tax}));
}

} // namespace
