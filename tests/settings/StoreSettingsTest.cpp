/*
 * Checks the store settings tree rooted at TTallyshop_2: its constructor defaults, saving and
 * loading through the catalogue file, and the byte layout that TObjectStream writes. Tests build
 * expected byte runs with S and Str and search the written stream for them, so they depend on how
 * names, class names and values are prefixed. Reading settings changes the process-wide money
 * format, which the fixture saves and restores around each test. Several tests write an object,
 * edit the bytes, and read them into a fresh or pre-filled object to see what reading keeps, skips
 * or rejects.
 */
#include "MoneyFormat.h"
#include "TObjectStream.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A fresh folder below the test root, with a trailing separator.
QString Folder(const QString &hint) { return kelvo::test::MakeTempFolder(hint) + '/'; }

// S puts one length byte before the text; the size is cast to char, so it holds only for texts of
// up to 255 bytes.
QByteArray S(const QByteArray &text) { return QByteArray(1, char(text.size())) + text; }
// Str puts the byte 6 before a length-prefixed text, the form in which string values and entry
// names are searched for below.
QByteArray Str(const QByteArray &text) { return QByteArray(1, 6) + S(text); }

// Gives every published property of a tree a value different from its constructor's, from the property list.
void FillEveryProperty(TStreamObject &o, int &seed) {
  // The seed grows by one per property, nested ones included, so each text set below differs from
  // every other.
  for (const TPropInfo &p : o.ClassInfo().Properties()) {
    ++seed;
    // Object properties have no value of their own, so old stays empty for them and the recursion
    // below handles their children.
    const QVariant old = p.Kind == TPropKind::Object ? QVariant() : p.Get(o);
    switch (p.Kind) {
    // continue skips the comparison at the end, since the sub-object's own properties were already
    // checked in the recursive call.
    case TPropKind::Object: FillEveryProperty(*p.SubObject(o), seed); continue;
    case TPropKind::Text: p.Set(o, QStringLiteral("%1 value %2").arg(QString::fromLatin1(p.Name)).arg(seed)); break;
    case TPropKind::Integer: p.Set(o, qint64(old.toLongLong() + 100000 + seed)); break;
    case TPropKind::Short: p.Set(o, qint64(old.toLongLong() - 300 - seed)); break;
    // The modulo keeps the value in the byte range: an old value of 255 with seed 4 gives 260 %
    // 256 = 4.
    case TPropKind::Byte: p.Set(o, qint64((old.toLongLong() + 1 + seed) % 256)); break;
    case TPropKind::Word: p.Set(o, qint64((old.toLongLong() + 1000 + seed) % 65536)); break;
    case TPropKind::Boolean: p.Set(o, !old.toBool()); break;
    // Toggles between '#' and '*', so whatever the old character was, the new one differs.
    case TPropKind::Char: p.Set(o, QVariant::fromValue(QChar(old.value<QChar>().unicode() == '#' ? '*' : '#'))); break;
    case TPropKind::Real:
    case TPropKind::Date: p.Set(o, old.toDouble() + seed + 0.125); break;
    // The added 0.1234 stays within the four decimals money keeps, so the setter's rounding cannot
    // undo the change.
    case TPropKind::Money: p.Set(o, old.toDouble() + seed + 0.1234); break;
    // Adds a multiple of 0x010203 and masks to 24 bits; with seed 2 on black this gives 0x020406.
    case TPropKind::Colour: p.Set(o, qint64((old.toLongLong() + 0x010203 * seed) & 0xFFFFFF)); break;
    // Steps to the next enum value and wraps to the first: with three names, 2 becomes 0.
    case TPropKind::Enum: p.Set(o, qint64((old.toLongLong() + 1) % p.EnumNames.size())); break;
    case TPropKind::List: p.Set(o, QStringList{"line " + QString::number(seed), QString::fromUtf8("第二行"), ""}); break;
    case TPropKind::Font: {
      TFont f = old.value<TFont>();
      f.Name = "Georgia";
      f.SetSize(12);
      f.Color = clTeal;
      f.Style = TFontStyle::fsItalic;
      p.Set(o, QVariant::fromValue(f));
      break;
    }
    case TPropKind::Picture: {
      TPicture pic;
      pic.GraphicClass = "TGIFImage";
      pic.Data = "GIF89a" + QByteArray::number(seed);
      p.Set(o, QVariant::fromValue(pic));
      break;
    }
    }
    // Names the class and property when a setter rejected or ignored the new value, so the
    // round-trip test below really covers every property.
    EXPECT_NE(p.Get(o), old) << o.ClassName().toStdString() << "." << p.Name.toStdString();
  }
}

// Loading settings sets the global money format, so each test puts back the format it found to
// keep later tests independent of it.
class StoreSettings : public ::testing::Test {
protected:
  void SetUp() override { m_saved = kelvo::CurrentMoneyFormat(); }
  void TearDown() override { kelvo::SetMoneyFormat(m_saved); }
  TMoneyFormat m_saved;
};

TEST_F(StoreSettings, ConstructorDefaults) {
  TTallyshop_2 shop;
  EXPECT_TRUE(shop.BuiltWebsitePath().isEmpty());
  EXPECT_TRUE(shop.SrvRegistrationDirty() && shop.SrvShoppingCartDirty() && shop.SrvTaxationDirty() &&
              shop.SrvFreightDirty() && shop.SrvPromotionDirty() && shop.SrvWorkflowDirty() &&
              shop.SrvCheckoutProcessDirty());
  EXPECT_TRUE(shop.NavAsImage());
  EXPECT_EQ(shop.LeadingPagename(), "index.htm");
  EXPECT_EQ(shop.Language(), 1033); // the test runs in the C locale
  EXPECT_EQ(shop.CompanyInfo()->Country(), -1);
  EXPECT_EQ(shop.CompanyInfo()->CurrencyUnit(), -1);
  EXPECT_EQ(shop.CompanyInfo()->MainURL(), "http://");
  EXPECT_EQ(shop.ThumbnailImage()->Width(), 120);
  EXPECT_EQ(shop.ThumbnailImage()->Height(), 80);
  EXPECT_EQ(shop.LargeImage()->Width(), 640);
  EXPECT_EQ(shop.LargeImage()->Height(), 480);
  EXPECT_EQ(shop.LargeImage()->FileFormat(), TImageFileFormat::JPG);
  EXPECT_TRUE(shop.LargeImage()->KeepAspectRato());
  EXPECT_EQ(shop.LargeImage()->JPGFileCompression(), 65);
  EXPECT_EQ(shop.LargeImage()->ThicknessBorder(), 1);
  EXPECT_EQ(shop.ISP()->Port(), 21);
  EXPECT_EQ(shop.ISP()->ConnectionRetries(), 3);
  EXPECT_EQ(shop.ISP()->ConnectionTimeout(), 30);
  EXPECT_EQ(shop.Freight()->FreightMode(), 1);
  // The default expiry date is expected at the moment of construction, so it is compared with the
  // current time allowing a minute of slack.
  EXPECT_NEAR(kelvo::FromDateTime(shop.Promotion()->Expirydate()).toSecsSinceEpoch(),
              QDateTime::currentSecsSinceEpoch(), 60);
  EXPECT_EQ(shop.CheckoutProcess()->BGColor(), clWhite);
  EXPECT_TRUE(shop.CheckoutProcess()->TaxPercent());
  EXPECT_FALSE(shop.CheckoutProcess()->PriceIncTax());
  EXPECT_EQ(shop.ShoppingCart()->ListAcceptedCC(), QStringList({"Visa", "Mastercard"}));
  EXPECT_EQ(shop.ShoppingCart()->TitleColor(), clNavy);
  EXPECT_EQ(shop.ShoppingCart()->CellColor(), clSilver);
  EXPECT_TRUE(shop.ShoppingCart()->AcceptCheque());
  EXPECT_FALSE(shop.ShoppingCart()->AcceptCOD());
  EXPECT_EQ(shop.Theme()->ProductBriefLayout()->Width(), 460);
  EXPECT_EQ(shop.Theme()->ProductBriefLayout()->ProductsPerPageCount(), 10);
  EXPECT_EQ(shop.Theme()->ProductDetailedLayout()->CellColor3(), clWhite);
  EXPECT_TRUE(shop.Theme()->Frame1()->NoResize());
  EXPECT_EQ(shop.CurrencyInfo()->CurrencyType(), "$US");
  // The currency string follows whatever money format is current when the shop is built, not a
  // fixed text.
  EXPECT_EQ(shop.CurrencyInfo()->CurrencyStr(), kelvo::CurrentMoneyFormat().CurrencyString);
}

// Every property holds a non-default value here, so none is left out as a default when saving and
// the comparison covers the whole tree.
TEST_F(StoreSettings, EveryClassRoundTripsThroughTheCatalogueFile) {
  TTallyshop_2 shop;
  int seed = 0;
  FillEveryProperty(shop, seed);
  const QString file = Folder("roundtrip") + "Shop.tally";
  QString error;
  ASSERT_TRUE(shop.SaveSettings(file, &error)) << error.toStdString();
  TTallyshop_2 back;
  ASSERT_TRUE(back.LoadSettings(file, &error)) << error.toStdString();
  QString difference;
  EXPECT_TRUE(TStreamObject::SameProperties(shop, back, &difference)) << difference.toStdString();
  // Writing what was read gives the same bytes.
  EXPECT_EQ(TObjectStream::Write(back), TObjectStream::Write(shop));
}

TEST_F(StoreSettings, NestedEntriesComeInDeclarationOrder) {
  const QByteArray bytes = TObjectStream::Write(TTallyshop_2());
  const char *order[][2] = {
      {"CompanyInfo", "TCompanyInfo"}, {"Theme", "TTheme"}, {"OffThemeButton", "TThemeButton"},
      {"OnThemeButton", "TThemeButton"}, {"TreeLayout", "TTreeLayout"}, {"ProductBriefLayout", "TProductBriefLayout"},
      {"ProductDetailedLayout", "TProductDetailedLayout"}, {"Frame1", "TFrame"}, {"Frame2", "TFrame"},
      {"Frame3", "TFrame"}, {"BuyButton", "TGeneralButton"}, {"ThumbnailImage", "TProductImage"},
      {"LargeImage", "TProductImage"}, {"ISP", "TISP"}, {"Taxation", "TTaxation"}, {"Freight", "TFreight"},
      {"Promotion", "TPromotion"}, {"CurrencyInfo", "TCurrencyInfo"}, {"CheckoutProcess", "TCheckoutProcess"},
      {"ShoppingCart", "TShoppingCart"}, {"MetaTags", "TMetaTags"}};
  // at starts at 0 and ASSERT_GT needs found > at, so the first entry cannot sit at offset 0,
  // where the root header is.
  qsizetype at = 0;
  for (const auto &entry : order) {
    // Each entry is the property name, the class name as a string value, then the class name and
    // an empty object name; each must be found after the previous one, which fixes their order.
    const qsizetype found = bytes.indexOf(Str(entry[0]) + Str(entry[1]) + S(entry[1]) + S(""), at);
    ASSERT_GT(found, at) << entry[0];
    at = found;
  }
  const QByteArray end = Str("*** Component End ***");
  EXPECT_EQ(bytes.count(end), 22); // 21 settings objects and the root
  EXPECT_TRUE(bytes.endsWith(end + end)) << "MetaTags, then the root";
  // The stream opens with the TPF0 signature, the root class name and an empty object name.
  EXPECT_TRUE(bytes.startsWith("TPF0" + S("TTallyshop_2") + S("")));
}

TEST_F(StoreSettings, DeclaredDefaultsAndEmptyValuesAreNotWritten) {
  TTallyshop_2 shop;
  QByteArray bytes = TObjectStream::Write(shop);
  for (const char *name : {"Port", "ProductsPerPageCount", "ShowBorder", "NoResize", "FileFormat", "PromotionID",
                           "WWWTitle", "BuiltWebsitePath", "Local", "Percentage", "Image.Data", "FrameHTML.Strings"})
    EXPECT_FALSE(bytes.contains(S(name))) << name;
  // Without a declared default, integers and booleans are written even when zero or false.
  for (const char *name : {"FreightMode", "PromotionType", "Width", "Border", "NoScroll", "ExpandLevel1", "Height"})
    EXPECT_TRUE(bytes.contains(S(name))) << name;
  // The two default lines follow the property name and a byte 1, and a zero byte ends the list.
  EXPECT_TRUE(bytes.contains(S("ListAcceptedCC.Strings") + "\x01" + Str("Visa") + Str("Mastercard") + '\0'));
  // Colours with a named constant are written by that name, as is the enum FileFormat further
  // down.
  EXPECT_TRUE(bytes.contains(S("TitleColor") + "\x07" + S("clNavy")));

  shop.ISP()->SetPort(2121);
  shop.Theme()->Frame2()->SetShowBorder(true);
  shop.LargeImage()->SetFileFormat(TImageFileFormat::GIF);
  bytes = TObjectStream::Write(shop);
  // 2121 is 0x0849, so its two bytes follow the one-byte prefix low byte first.
  EXPECT_TRUE(bytes.contains(S("Port") + QByteArray("\x03\x49\x08", 3)));
  // Once ShowBorder differs from its default it is written, as the name followed by a single byte.
  EXPECT_TRUE(bytes.contains(S("ShowBorder") + "\x09"));
  EXPECT_TRUE(bytes.contains(S("FileFormat") + "\x07" + S("GIF")));

  // Port 21 and an empty title are not written; reading gives them back from the constructor.
  TTallyshop_2 plain;
  plain.ISP()->SetPort(21);
  TTallyshop_2 back;
  back.SetWWWTitle("stale");
  // Reading only assigns what the stream holds, so values left out as defaults are never reset on
  // the target object.
  ASSERT_TRUE(TObjectStream::Read(TObjectStream::Write(plain), back));
  EXPECT_EQ(back.ISP()->Port(), 21);
  EXPECT_EQ(back.WWWTitle(), "stale") << "not in the file, so the object keeps what it had";
  TTallyshop_2 fresh;
  ASSERT_TRUE(TObjectStream::Read(TObjectStream::Write(plain), fresh));
  EXPECT_TRUE(fresh.WWWTitle().isEmpty());
}

TEST_F(StoreSettings, FileEndingAfterTheRootRecordLoads) {
  TTallyshop_2 shop;
  shop.SetWWWTitle("Short file");
  shop.ISP()->SetHostName("ftp.example.com");
  const QByteArray bytes = TObjectStream::Write(shop);
  // The first nested entry follows the root's own properties, so cutting there drops every nested
  // entry and both end markers.
  const qsizetype rootEnd = bytes.indexOf(Str("CompanyInfo"));
  ASSERT_GT(rootEnd, 0);
  TTallyshop_2 back;
  ASSERT_TRUE(TObjectStream::Read(bytes.left(rootEnd), back));
  EXPECT_EQ(back.WWWTitle(), "Short file");
  // The ISP entry was cut off, so its host name stays at the constructor's empty value and the
  // whole ISP equals a fresh one.
  EXPECT_TRUE(back.ISP()->HostName().isEmpty());
  EXPECT_TRUE(TStreamObject::SameProperties(*back.ISP(), *TTallyshop_2().ISP()));
}

TEST_F(StoreSettings, UnknownNestedClassIsSkippedAndUnknownRootPropertyFails) {
  TTallyshop_2 shop;
  shop.LargeImage()->SetWidth(800);
  shop.MetaTags()->SetMetaKeyWords("tea");
  QByteArray bytes = TObjectStream::Write(shop);
  const qsizetype at = bytes.indexOf(Str("LargeImage"));
  ASSERT_GT(at, 0);
  // Inserts, just before the LargeImage entry, a whole entry of a class the reader does not know,
  // with two properties and its own end marker.
  bytes.insert(at, Str("Newsletter") + Str("TNewsletter") + S("TNewsletter") + S("") + S("Sender") + Str("me") +
                       S("Weekly") + "\x09" + QByteArray(2, 0) + Str("*** Component End ***"));
  TTallyshop_2 back;
  QString error;
  // The reader skips the unknown entry and carries on, so the entries after it are still read.
  ASSERT_TRUE(TObjectStream::Read(bytes, back, &error)) << error.toStdString();
  EXPECT_EQ(back.LargeImage()->Width(), 800);
  EXPECT_EQ(back.MetaTags()->MetaKeyWords(), "tea");

  QByteArray newer = TObjectStream::Write(shop);
  // 4 + 13 + 1 skips the TPF0 signature, S("TTallyshop_2") (1 + 12 bytes) and the empty name, so
  // the unknown property comes first among the root's.
  newer.insert(4 + 13 + 1, S("FutureOption") + "\x09");
  EXPECT_FALSE(TObjectStream::Read(newer, back, &error));
  EXPECT_TRUE(error.contains("FutureOption"));
  EXPECT_FALSE(TObjectStream::Read(TObjectStream::Write(TCompanyInfo()), back, &error)) << "another root class";
}

TEST_F(StoreSettings, ReadingTheCurrencyAppliesTheMoneyFormat) {
  TTallyshop_2 shop;
  shop.CurrencyInfo()->SetCurrencyStr("NT$");
  shop.CurrencyInfo()->SetCurrencyDcls(0);
  shop.CurrencyInfo()->SetCurrencyFmt(2);
  shop.CurrencyInfo()->SetThousandSptr(',');
  shop.CurrencyInfo()->SetDecimalSptr('.');
  // The setters already update the global format: with no decimals and format 2 the result is the
  // unit, a space, then the grouped number.
  EXPECT_EQ(kelvo::FormatMoney(1234), "NT$ 1,234");
  const QByteArray bytes = TObjectStream::Write(shop);
  EXPECT_TRUE(bytes.contains(S("ThousandSptr") + Str(",")));
  EXPECT_TRUE(bytes.contains(S("CurrencyFmt") + QByteArray("\x02\x02", 2)));

  // Resets to the default format first, so the last check can only pass if reading the stream
  // applied the currency again.
  kelvo::SetMoneyFormat(TMoneyFormat());
  EXPECT_EQ(kelvo::FormatMoney(1234), "$1,234.00");
  TTallyshop_2 back;
  ASSERT_TRUE(TObjectStream::Read(bytes, back));
  EXPECT_EQ(kelvo::FormatMoney(1234), "NT$ 1,234");
}

TEST_F(StoreSettings, CurrencyLabelFollowsTheCountry) {
  const struct {
    const char *country;
    const char *label;
  } cases[] = {{"United States", "$US"}, {"United Kingdom", "\xC2\xA3UK"}, {"Australia", "$AUD"},
               {"New Zealand", "$NZ"},   {"Germany", "\xE2\x82\xAC" "Euro"}, {"", "\xE2\x82\xAC" "Euro"}};
  // An empty country name falls back to the same label as Germany.
  for (const auto &c : cases) EXPECT_EQ(TCurrencyInfo::CurrencyTypeForCountry(c.country), QString::fromUtf8(c.label));
  const QByteArray saved = qgetenv("LC_ALL");
  // A default-constructed TCurrencyInfo takes its label from the locale, set here through LC_ALL
  // before construction.
  qputenv("LC_ALL", "en_AU.UTF-8");
  EXPECT_EQ(TCurrencyInfo().CurrencyType(), "$AUD");
  qputenv("LC_ALL", saved);
}

TEST_F(StoreSettings, AssignmentsOfTheRoot) {
  TTallyshop_2 shop;
  shop.SetBuiltWebsitePath("/tmp/site");
  // The setter appends a separator only when the path lacks one, so setting it with or without one
  // gives the same value.
  EXPECT_EQ(shop.BuiltWebsitePath(), "/tmp/site/");
  shop.SetBuiltWebsitePath("/tmp/site/");
  EXPECT_EQ(shop.BuiltWebsitePath(), "/tmp/site/");
  auto isp = std::make_unique<TISP>();
  TISP *raw = isp.get();
  raw->SetLogin("me");
  // SetISP takes ownership: the object the unique pointer held becomes the shop's ISP, so raw
  // stays valid.
  shop.SetISP(std::move(isp));
  EXPECT_EQ(shop.ISP(), raw) << "assigning replaces the object";
  shop.SetFreight(nullptr);
  // Assigning null leaves a usable Freight object in place rather than a null one.
  EXPECT_NE(shop.Freight(), nullptr);
}

TEST_F(StoreSettings, MoneyIsKeptToFourDecimals) {
  TTallyshop_2 shop;
  shop.Freight()->SetLocal(1.234567);
  // 1.234567 is rounded, not cut, to four decimals: the fifth decimal 5 turns 1.2345 into 1.2346.
  EXPECT_DOUBLE_EQ(shop.Freight()->Local(), 1.2346);
  shop.Promotion()->SetAmount(10);
  TTallyshop_2 back;
  ASSERT_TRUE(TObjectStream::Read(TObjectStream::Write(shop), back));
  EXPECT_DOUBLE_EQ(back.Freight()->Local(), 1.2346);
  // Whole amounts survive writing and reading unchanged.
  EXPECT_DOUBLE_EQ(back.Promotion()->Amount(), 10);
}

TEST_F(StoreSettings, TextsOfOlderFilesAreReadInTheCodePageOfTheirLanguage) {
  // Older catalogue files hold their texts in the 8-bit code page of the catalogue's language.
  struct Case {
    int lcid;
    QByteArray bytes; // the text in that code page
    QString text;
  };
  const Case cases[] = {
      {3081, QByteArray::fromHex("436166e9204372e86d65"), QString::fromUtf8("Café Crème")}, // 1252
      {1033, QByteArray::fromHex("436166e9204372e86d65"), QString::fromUtf8("Café Crème")},
      {1028, QByteArray::fromHex("a66eaff9"), QString::fromUtf8("好茶")},                   // 950
      {3076, QByteArray::fromHex("a578c657a66ea9b1"), QString::fromUtf8("台灣好店")},
      {2052, QByteArray::fromHex("c2ccb2e8"), QString::fromUtf8("绿茶")},                   // 936
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lcid);
    TTallyshop_2 store;
    // The language is set before writing, so the stream read back holds this language, on which
    // the expected decoding depends.
    store.SetLanguage(c.lcid);
    store.SetWWWTitle("@@title@@");
    store.CompanyInfo()->SetBusinessName("@@business@@");
    store.SetLeadingPagename(QString::fromUtf8("índex.htm")); // a UTF-8 text of the same file stays UTF-8
    QByteArray bytes = TObjectStream::Write(store);
    for (const QByteArray &mark : {QByteArray("@@title@@"), QByteArray("@@business@@")}) {
      ASSERT_TRUE(bytes.contains(Str(mark)));
      // Replaces each marker's whole string value, length byte included, with one built from the
      // code-page bytes, so the stream stays well formed though the lengths differ.
      bytes.replace(Str(mark), Str(c.bytes));
    }
    TTallyshop_2 read;
    QString error;
    ASSERT_TRUE(TObjectStream::Read(bytes, read, &error)) << error.toStdString();
    EXPECT_EQ(read.WWWTitle(), c.text);
    EXPECT_EQ(read.CompanyInfo()->BusinessName(), c.text);
    EXPECT_EQ(read.LeadingPagename(), QString::fromUtf8("índex.htm"));
    EXPECT_EQ(read.Language(), c.lcid);
  }
}

} // namespace

