/*
 * Checks reading of theme folders: HTML colour texts, the INI reader with its Windows-style rules,
 * loading one theme from a folder's settings.ini with defaults for missing keys, and the themes
 * manager's discovery of numbered theme folders. Most tests write their own settings files into a
 * fresh temporary folder through WriteFile, so no test depends on another's files; one reads the
 * shipped themes from the source tree instead. TColor values keep red in the lowest byte, so HTML
 * #RRGGBB appears with its bytes reversed.
 */
#include "HtmlColor.h"
#include "TIniFile.h"
#include "TThemesManager.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A fresh folder below the test root, with a trailing separator.
QString Folder(const QString &hint) { return kelvo::test::MakeTempFolder(hint) + '/'; }

// Creates missing parent folders first; an ASSERT_TRUE failure here only leaves this helper, the
// calling test goes on.
void WriteFile(const QString &path, const QByteArray &text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

TEST(HtmlColor, NamesAndHexadecimal) {
  const struct {
    const char *text;
    TColor color;
  } cases[] = {{"#FF0000", 0x0000FF}, {"red", 0x0000FF}, {"FF0000", 0x0000FF}, {"", 0},
               {"white", 0xFFFFFF}, {"navy", 0x800000}, {"teal", 0x808000}, {"olive", 0x008080},
               {"#0044FF", 0xFF4400}, {"#ff3300", 0x0033FF}, {"Red", 0x000D00}, {"#12", 0x000012}};
  // #FF0000 and the name red both give 0x0000FF and #0044FF gives 0xFF4400, the byte order
  // flipped; the hash is optional and empty text gives 0.
  for (const auto &c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.color) << c.text;
  // Writing goes the other way, lowercase and without a hash, so the round trip below prepends
  // one.
  EXPECT_EQ(ColorToHtml(0x0000FF), "ff0000");
  EXPECT_EQ(ColorToHtml(0x563412), "123456");
  EXPECT_EQ(ColorToHtml(clBtnFace), "f0f0f0") << "system colours are resolved (classic scheme without a display)";
  for (TColor c : {0x000000, 0xFFFFFF, 0x123456, 0xABCDEF})
    EXPECT_EQ(ParseHtmlColor("#" + ColorToHtml(c)), c);
}

TEST(IniFile, WindowsRules) {
  const QString path = Folder("ini") + "settings.ini";
  WriteFile(path, "; comment\n"
                  "orphan=1\n"
                  "[Colors]\r\n"
                  "  Link Color  =  #0000FF  \r\n"
                  "Quoted=\"a b\"\n"
                  "Number=0x1F\n"
                  "Dollar=$10\n"
                  "Bad=12abc\n"
                  "link color=second\n"
                  "[colors]\n"
                  "Other=ignored\n"
                  "[Empty]\n"
                  "Blank=\n");
  const TIniFile ini(path);
  ASSERT_TRUE(ini.FileExists());
  // Section and key names match regardless of case and spaces around the key and value are
  // trimmed; of the two link color keys the first wins.
  EXPECT_EQ(ini.ReadString("COLORS", "link color", "x"), "#0000FF");
  EXPECT_EQ(ini.ReadString("Colors", "Quoted", "x"), "a b");
  // 0x1F and $10 are both read as hexadecimal, giving 31 and 16; text that is not a whole number
  // gives the default.
  EXPECT_EQ(ini.ReadInteger("colors", "NUMBER", 0), 31);
  EXPECT_EQ(ini.ReadInteger("colors", "Dollar", 0), 16);
  EXPECT_EQ(ini.ReadInteger("colors", "Bad", 7), 7);
  EXPECT_EQ(ini.ReadString("colors", "Other", "missing"), "missing") << "the first section of a name wins";
  // A key before any section header cannot be reached, not even with an empty section name.
  EXPECT_EQ(ini.ReadString("", "orphan", "none"), "none");
  EXPECT_EQ(ini.ReadString("Empty", "Blank", "d"), "");
  // An empty value is returned as an empty string but falls back to the default when read as an
  // integer.
  EXPECT_EQ(ini.ReadInteger("Empty", "Blank", 5), 5);
  EXPECT_TRUE(ini.ReadBool("Nowhere", "Key", true));
  // Lists the keys of the first matching section once each, in file order, so the repeated key and
  // the second [colors] section add nothing.
  EXPECT_EQ(ini.ReadSection("colors"), QStringList({"Link Color", "Quoted", "Number", "Dollar", "Bad"}));
  EXPECT_FALSE(TIniFile(path + ".missing").FileExists());
  EXPECT_EQ(TIniFile(path + ".missing").ReadString("a", "b", "dflt"), "dflt");
}

TEST(Theme, MissingKeysGiveTheirDefaults) {
  const QString folder = Folder("emptytheme");
  WriteFile(folder + "settings.ini", "[Properties]\nName=Bare\n");
  QString error;
  // Load accepts the folder without its trailing separator; Directory() gives it back with one.
  auto theme = TTheme::Load(folder.chopped(1), &error);
  ASSERT_TRUE(theme) << error.toStdString();
  EXPECT_EQ(theme->Name(), "Bare");
  EXPECT_EQ(theme->Directory(), folder);
  EXPECT_EQ(theme->Author(), "Author");
  EXPECT_TRUE(theme->Description().isEmpty());
  EXPECT_EQ(theme->VersionMajor(), 1);
  EXPECT_EQ(theme->VersionMinor(), 0);
  EXPECT_EQ(theme->MinimumNetscapeVersion(), "3.02");
  EXPECT_EQ(theme->MinimumMicrosoftVersion(), "4.01");
  EXPECT_EQ(theme->MinimumJavaVersion(), "0");
  // 0xFF0000 is blue in TColor order; the other two defaults equal what ParseHtmlColor gives for
  // #0044FF and #ff3300 above.
  EXPECT_EQ(theme->LinkColor(), 0xFF0000);
  EXPECT_EQ(theme->VisitedLinkColor(), 0xFF4400);
  EXPECT_EQ(theme->ActiveLinkColor(), 0x0033FF);
  for (TThemeButton *b : {theme->OffThemeButton(), theme->OnThemeButton()}) {
    EXPECT_TRUE(b->Filename().isEmpty());
    EXPECT_EQ(b->Font().Name, "Verdana");
    EXPECT_EQ(b->Font().Size(), 10);
    EXPECT_EQ(b->Font().Color, clBlack);
    EXPECT_EQ(b->Font().Style, TFontStyles());
    EXPECT_TRUE(b->AntiAlias());
    EXPECT_EQ(b->Alignment(), TAlignment::taCenter);
  }
  const TTreeLayout *tree = theme->TreeLayout();
  EXPECT_EQ(tree->FontColor(), clBlack);
  EXPECT_EQ(tree->HighlightColor(), clYellow);
  EXPECT_EQ(tree->FontName(), "Arial");
  EXPECT_EQ(tree->FontSize(), 1);
  EXPECT_TRUE(tree->ExpandLevel1());
  EXPECT_EQ(tree->TreeIcons(), "Yellow");
  EXPECT_FALSE(tree->ShowBGGraphic());
  const TProductBriefLayout *brief = theme->ProductBriefLayout();
  EXPECT_EQ(brief->ProductsPerPageCount(), 10);
  EXPECT_TRUE(brief->Border());
  EXPECT_EQ(brief->CellColor4(), clWhite);
  EXPECT_EQ(brief->Width(), 500);
  EXPECT_FALSE(brief->WidthPercentage());
  EXPECT_TRUE(theme->ProductDetailedLayout()->ShowDetailedPages());
  for (TFrame *f : {theme->Frame1(), theme->Frame2()}) {
    EXPECT_EQ(f->Color(), clWhite);
    EXPECT_EQ(f->Border(), 1);
    EXPECT_TRUE(f->ShowBorder() && f->NoResize() && f->NoScroll());
  }
  EXPECT_FALSE(theme->Frame3()->NoScroll());
  EXPECT_EQ(theme->BuyButton()->FileName(), "tallybut.gif");
}

TEST(Theme, ButtonAlignmentAndStyles) {
  const struct {
    const char *line;
    TAlignment alignment;
  } cases[] = {{"", TAlignment::taCenter}, {"ButtonAlignment=0", TAlignment::taCenter},
               {"ButtonAlignment=1", TAlignment::taLeftJustify}, {"ButtonAlignment=2", TAlignment::taRightJustify},
               {"ButtonAlignment=7", TAlignment::taCenter}};
  for (const auto &c : cases) {
    const QString folder = Folder("align");
    // Each case writes a fresh folder; the [ONTHEMEBUTTON] header and lowercase key show that
    // section and key names are read regardless of case.
    WriteFile(folder + "settings.ini", QByteArray("[OffThemeButton]\n") + c.line +
                                           "\nButtonFontBold=1\nButtonFontUnderlined=1\nButtonFontSize=12\n"
                                           "[ONTHEMEBUTTON]\nbuttonfontitalic=1\nButtonAntiAlias=0\n");
    auto theme = TTheme::Load(folder);
    ASSERT_TRUE(theme);
    // An empty line, 0 or an unknown value such as 7 all give centred alignment.
    EXPECT_EQ(theme->OffThemeButton()->Alignment(), c.alignment) << c.line;
    EXPECT_EQ(theme->OffThemeButton()->Font().Style, TFontStyle::fsBold | TFontStyle::fsUnderline);
    // Size 12 is expected as a Height of -16, matching -(12 × 96 / 72).
    EXPECT_EQ(theme->OffThemeButton()->Font().Height, -16);
    EXPECT_EQ(theme->OnThemeButton()->Font().Style, TFontStyles(TFontStyle::fsItalic));
    EXPECT_FALSE(theme->OnThemeButton()->AntiAlias());
  }
}

TEST(Theme, FolderWithoutSettingsFails) {
  QString error;
  // A folder without settings.ini fails with this fixed message rather than loading an empty
  // theme.
  EXPECT_FALSE(TTheme::Load(Folder("nosettings"), &error));
  EXPECT_EQ(error, "The theme layout could not be located");
}

TEST(ThemesManager, FindsNumberedFoldersInOrder) {
  const QString program = Folder("program");
  WriteFile(program + "Themes/Theme 3/settings.ini", "[Properties]\nName=Three\n");
  WriteFile(program + "Themes/Theme 1/settings.ini", "[Properties]\nName=One\n");
  QDir().mkpath(program + "Themes/Theme 2"); // no settings file: skipped
  WriteFile(program + "Themes/Theme 12/settings.ini", "[Properties]\nName=Twelve\n");
  WriteFile(program + "Themes/Theme X/settings.ini", "[Properties]\nName=Not numbered\n");
  // Only folders named Theme plus a number that hold settings.ini count, sorted by number, so
  // Theme 12 comes after Theme 3 and Theme X is ignored.
  const TThemesManager themes(program);
  ASSERT_EQ(themes.Count(), 3);
  EXPECT_EQ(themes.Theme(0)->Name(), "One");
  EXPECT_EQ(themes.Theme(1)->Name(), "Three");
  EXPECT_EQ(themes.Theme(2)->Name(), "Twelve");
  EXPECT_EQ(themes.Theme(1)->Directory(), program + "Themes/Theme 3/");
  // An index past the end gives nullptr.
  EXPECT_EQ(themes.Theme(3), nullptr);
  EXPECT_EQ(TThemesManager::CommonFolder(program), program + "Themes/_Common/");
  EXPECT_EQ(TThemesManager(Folder("nothemes")).Count(), 0);
}

TEST(ThemesManager, ShippedThemesLoadWithTheirPreviews) {
  // Reads the themes in the source tree's data folder; each of the first two must have a name,
  // description, button file, layout and a loadable preview.bmp.
  const TThemesManager themes(kelvo::test::SourceDir() + "/data");
  ASSERT_GE(themes.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TTheme *t = themes.Theme(i);
    EXPECT_FALSE(t->Name().isEmpty());
    EXPECT_FALSE(t->Description().isEmpty());
    EXPECT_FALSE(t->OffThemeButton()->Filename().isEmpty());
    EXPECT_FALSE(t->ProductBriefLayout()->Layout().isEmpty());
    QImage preview(t->Directory() + "preview.bmp");
    EXPECT_FALSE(preview.isNull()) << t->Directory().toStdString();
  }
  EXPECT_EQ(themes.Theme(0)->Name(), "Ocean");
  EXPECT_EQ(themes.Theme(0)->TreeLayout()->TreeIcons(), "Blue");
  EXPECT_EQ(themes.Theme(1)->Name(), "Garden");
  EXPECT_EQ(themes.Theme(1)->OnThemeButton()->Font().Style, TFontStyle::fsBold | TFontStyle::fsItalic);
}

TEST(Theme, CopyFromCopiesEverythingIntoOwnObjects) {
  const QString folder = Folder("copytheme");
  WriteFile(folder + "settings.ini", "[Properties]\nName=Src\nDescriptionLines=1\nDescription1=Line\n"
                                     "[OffThemeButton]\nButtonName=b.gif\n[Frame2]\nWidth=180\n");
  auto source = TTheme::Load(folder);
  ASSERT_TRUE(source);
  TPicture pic;
  pic.GraphicClass = "TGIFImage";
  pic.Data = "GIF89a-picture";
  source->BuyButton()->SetPicture(pic);
  source->BuyButton()->SetCaption("Buy");
  source->BuyButton()->SetURL("http://shop/");
  source->SetProductPreviewTextColor(0x112233);

  TTheme store;
  store.CopyFrom(*source);
  // CopyFrom copies every property, nested objects included, into the store's own objects, so
  // later changes to the source do not reach it.
  EXPECT_TRUE(TStreamObject::SameProperties(store, *source));
  EXPECT_EQ(store.BuyButton()->Picture(), pic);
  EXPECT_EQ(store.BuyButton()->Caption(), "Buy");
  EXPECT_EQ(store.Frame2()->Width(), 180);
  EXPECT_NE(store.BuyButton(), source->BuyButton());
  source->Frame2()->SetWidth(1);
  EXPECT_EQ(store.Frame2()->Width(), 180) << "a copy, not a shared object";

  TThemeButton button;
  button.SetFilename("x.gif");
  // SetOnThemeButton copies the given button rather than keeping its address.
  store.SetOnThemeButton(button);
  EXPECT_EQ(store.OnThemeButton()->Filename(), "x.gif");
  EXPECT_NE(store.OnThemeButton(), &button);
}

} // namespace
