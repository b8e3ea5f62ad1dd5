// Settings by path: the list of every setting, and value texts of every kind read and written.
#include "TSettingsPaths.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvo::admin;

namespace {

// Paths are gathered in the order AllSettings returns them. Duplicates show up as a size gap: if
// "WWWTitle" were listed twice, the QSet would hold one path fewer than the list.
TEST(SettingsPaths, EverySettingOnceInDeclarationOrder) {
  TTallyshop_2 store;
  const QList<TSettingRef> all = AllSettings(store);
  QStringList paths;
  for (const TSettingRef &r : all) paths << r.path;
  EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), paths.size()) << "duplicate paths";
  // Root properties bare, in declaration order, then the settings objects' properties by path.
  EXPECT_EQ(paths.first(), "BuiltWebsitePath");
  // Order is checked pair by pair with indexOf. Bare root properties come before the dotted ones,
  // and within Theme the plain properties come before those of its nested objects.
  EXPECT_LT(paths.indexOf("WWWTitle"), paths.indexOf("LeadingPagename"));
  EXPECT_LT(paths.indexOf("LeadingPagename"), paths.indexOf("CompanyInfo.ContactName"));
  EXPECT_LT(paths.indexOf("Theme.Name"), paths.indexOf("Theme.OffThemeButton.Filename"));
  EXPECT_LT(paths.indexOf("Theme.BuyButton.URL"), paths.indexOf("ThumbnailImage.Width"));
  EXPECT_EQ(paths.last(), "MetaTags.MetaKeyWords");
  // Leaves at every depth must be present: one segment under a settings object, and two segments
  // under Theme's buttons and fonts.
  for (const char *p : {"LargeImage.Width", "ISP.HostName", "ISP.Password", "Theme.OffThemeButton.Font.Name",
                        "Theme.OnThemeButton.Font.Style", "Theme.Frame3.FrameHTML", "ShoppingCart.ListAcceptedCC",
                        "Promotion.Expirydate", "CurrencyInfo.DecimalSptr", "Theme.BuyButton.Picture"})
    EXPECT_TRUE(paths.contains(p)) << p;
  // No path names a settings object itself.
  for (const char *p : {"Theme", "CompanyInfo", "Theme.TreeLayout", "Theme.OffThemeButton.Font"})
    EXPECT_FALSE(paths.contains(p)) << p;
}

// FindSetting matches each segment of the path without regard to letter case. It returns the
// setting's own spelling in path, so "largeimage.WIDTH" comes back as "LargeImage.Width".
TEST(SettingsPaths, FoundInAnyLetterCaseUnderTheirOwnSpelling) {
  TTallyshop_2 store;
  const struct {
    const char *asked;
    const char *canonical;
  } cases[] = {{"wwwtitle", "WWWTitle"},
               {"largeimage.WIDTH", "LargeImage.Width"},
               {"theme.offthemebutton.font.size", "Theme.OffThemeButton.Font.Size"},
               {"Theme.TreeLayout.TreeIcons", "Theme.TreeLayout.TreeIcons"}};
  for (const auto &c : cases) {
    const TSettingRef r = FindSetting(store, c.asked);
    ASSERT_TRUE(r.IsValid()) << c.asked;
    EXPECT_EQ(r.path, c.canonical);
  }
  // Refused inputs: the empty text, unknown names, paths that stop at a settings object, paths
  // that go past a leaf, an unknown font field, and empty segments from a leading or doubled dot.
  for (const char *bad : {"", "Nope", "Theme", "LargeImage", "LargeImage.Width.X", "Theme.OffThemeButton.Font",
                          "Theme.OffThemeButton.Font.Weight", "WWWTitle.X", ".WWWTitle", "LargeImage..Width"})
    EXPECT_FALSE(FindSetting(store, bad).IsValid()) << bad;
}

// Each kind: a text is read, assigned, and written back as the canonical text.
TEST(SettingsPaths, ValuesOfEveryKindRoundTrip) {
  // Each case is parsed, assigned and formatted again. An empty canonical means the text must come
  // back unchanged. For "CheckoutProcess.MerchantDescription" both are empty, so the empty value
  // itself must round-trip.
  TTallyshop_2 store;
  const struct {
    const char *path;
    QString text;
    QString canonical; // empty: same as text
  } cases[] = {
      {"WWWTitle", "Tea \\\\ Co\\nline two\\ttab", ""},
      {"LargeImage.Width", "800", ""},
      {"Theme.OffThemeButton.Angle", "-45", ""},
      {"CurrencyInfo.CurrencyDcls", "2", ""},
      {"NavAsImage", "false", "False"},
      {"NavAsImage", "1", "True"},
      {"Taxation.DomesticFreightTax", "12.5", ""},
      {"Freight.Local", "4.12346", "4.1235"},
      {"Promotion.Expirydate", "2031-12-24T18:30:00", ""},
      {"Promotion.Expirydate", "2031-12-24", "2031-12-24T00:00:00"},
      {"ShoppingCart.TitleColor", "clNavy", ""},
      {"ShoppingCart.TitleColor", "#800000", "clMaroon"},
      {"ShoppingCart.TitleColor", "#000080", "clNavy"},
      {"ShoppingCart.TitleColor", "#123456", ""},
      {"ShoppingCart.TitleColor", "#abcdef", "#ABCDEF"},
      {"ShoppingCart.TitleColor", "red", "clRed"},
      {"Theme.OffThemeButton.Font.Color", "clWindowText", ""},
      {"ThumbnailImage.FileFormat", "gif", "GIF"},
      {"Theme.OnThemeButton.Alignment", "taCenter", ""},
      {"Theme.Frame2.Orientation", "Vertical", ""},
      {"Theme.Description", "first\\nsecond \\\\ back", ""},
      {"CheckoutProcess.MerchantDescription", "", ""},
      {"CurrencyInfo.DecimalSptr", ",", ""},
      {"Theme.OffThemeButton.Font.Style", "fsItalic,fsBold", "fsBold,fsItalic"},
      {"Theme.OffThemeButton.Font.Style", "", ""},
      {"Theme.OffThemeButton.Font.Name", "Georgia", ""},
      {"Theme.OffThemeButton.Font.Size", "12", ""},
  };
  // All cases share one store, so a later case on the same path overwrites an earlier one. The
  // checks after the loop see the last value assigned to each path.
  for (const auto &c : cases) {
    const TSettingRef r = FindSetting(store, c.path);
    ASSERT_TRUE(r.IsValid()) << c.path;
    QVariant v;
    QString error;
    // The message is printed only when parsing fails. A passing case then writes the parsed
    // QVariant into the store through AssignSetting.
    ASSERT_TRUE(ParseSetting(r, c.text, &v, &error)) << c.path << " " << error.toStdString();
    AssignSetting(r, v);
    // Worked cases: "4.12346" comes back rounded to "4.1235". "#800000" has a colour name and
    // comes back as "clMaroon", while "#123456" has none and stays hex. "fsItalic,fsBold" is
    // written back as "fsBold,fsItalic". A bare date gets a midnight time.
    EXPECT_EQ(FormatSetting(r), c.canonical.isEmpty() ? c.text : c.canonical) << c.path;
  }
  // The escapes stand for the real characters in the store.
  EXPECT_EQ(store.WWWTitle(), "Tea \\ Co\nline two\ttab");
  // The "\n" escape in the Description text splits it into two list entries, and "\\" becomes one
  // backslash.
  EXPECT_EQ(store.Theme()->Description(), QStringList({"first", "second \\ back"}));
  EXPECT_EQ(store.Theme()->OffThemeButton()->Font().Size(), 12);
  EXPECT_EQ(store.Theme()->OffThemeButton()->Font().Name, "Georgia");
}

// A refused text must make ParseSetting return false and fill error. The setting must also format
// as it did before, so a failed parse never reaches the store.
TEST(SettingsPaths, TextsOfTheWrongKindAreRefused) {
  TTallyshop_2 store;
  const struct {
    const char *path;
    const char *text;
  } cases[] = {
      {"LargeImage.Width", "wide"},        {"LargeImage.Width", "3000000000"}, {"Theme.OffThemeButton.Angle", "40000"},
      {"CurrencyInfo.CurrencyDcls", "300"}, {"CurrencyInfo.CurrencyDcls", "-1"}, {"NavAsImage", "maybe"},
      {"Freight.Local", "4,50"},           {"Freight.Local", "nan"},           {"Promotion.Expirydate", "tomorrow"},
      {"ShoppingCart.TitleColor", "#12345"}, {"ShoppingCart.TitleColor", "clMauve"},
      {"ThumbnailImage.FileFormat", "PNG"}, {"CurrencyInfo.DecimalSptr", "ab"}, {"CurrencyInfo.DecimalSptr", ""},
      {"Theme.OffThemeButton.Font.Style", "fsHeavy"}, {"Theme.BuyButton.Picture", "/no/such/picture.gif"},
  };
  for (const auto &c : cases) {
    const TSettingRef r = FindSetting(store, c.path);
    ASSERT_TRUE(r.IsValid()) << c.path;
    // The value is captured before parsing so the comparison after it shows the failed parse left
    // the setting as it was.
    const QString before = FormatSetting(r);
    QVariant v;
    QString error;
    EXPECT_FALSE(ParseSetting(r, c.text, &v, &error)) << c.path << "=" << c.text;
    EXPECT_FALSE(error.isEmpty()) << c.path;
    EXPECT_EQ(FormatSetting(r), before);
  }
}

// A real 4 x 3 PNG is written to a temporary folder, because a picture setting is parsed from a
// file path. A missing path is refused in the wrong-kind test.
TEST(SettingsPaths, PicturesAreSetFromAFileAndRemovedWithAnEmptyText) {
  TTallyshop_2 store;
  const QString file = kelvo::test::MakeTempFolder("pic") + "/b.png";
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(file));
  const TSettingRef r = FindSetting(store, "Theme.BuyButton.Picture");
  QVariant v;
  ASSERT_TRUE(ParseSetting(r, file, &v, nullptr));
  AssignSetting(r, v);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The formatted picture is "<graphic class>, <n> bytes", where n is the size of the file on
  // disk. For example a file of 120 bytes gives "PNG, 120 bytes" if the class is PNG.
  EXPECT_EQ(FormatSetting(r), QStringLiteral("%1, %2 bytes").arg(store.Theme()->BuyButton()->Picture().GraphicClass).arg(f.size()));
  EXPECT_EQ(store.Theme()->BuyButton()->Picture().ToImage().size(), QSize(4, 3));
  // An empty text parses without error to an empty picture. Assigning it clears the stored
  // picture, which then formats as the empty text.
  ASSERT_TRUE(ParseSetting(r, "", &v, nullptr));
  AssignSetting(r, v);
  EXPECT_TRUE(store.Theme()->BuyButton()->Picture().IsEmpty());
  EXPECT_EQ(FormatSetting(r), "");
}

} // namespace
