/*
 * Reads a theme folder's settings.ini into a TTheme and describes the theme's properties for
 * streaming. Load makes a new theme and fills it with LoadFromFolder. LoadFromFolder checks that
 * the file exists and records the folder as Directory. It then reads the sections Properties,
 * Color, OffThemeButton, OnThemeButton, TreeLayout, BriefLayout, DetailedLayout, Frame1 to Frame3
 * and BuyButton, and each missing key takes the default written beside it. Two helpers read the
 * layout shared by the two buttons and by the first two frames. All writes go through sub-object
 * pointers that the constructor creates, so those objects must exist before LoadFromFolder runs.
 */
#include "TTheme.h"

#include "FileHelpers.h"
#include "HtmlColor.h"
#include "TIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Starts from the button's current font, so any font field not read here keeps its value. Style
// flags are only ever OR-ed in, so a style already set on the font stays set even when its key is
// false.
void readThemeButton(const TIniFile &ini, const QString &section, TThemeButton &button) {
  button.SetFilename(ini.ReadString(section, "ButtonName", QString()));
  TFont font = button.Font();
  font.Name = ini.ReadString(section, "ButtonFontName", "Verdana");
  font.SetSize(ini.ReadInteger(section, "ButtonFontSize", 10));
  font.Color = ParseHtmlColor(ini.ReadString(section, "ButtonFontColor", "#000000"));
  if (ini.ReadBool(section, "ButtonFontItalic", false)) font.Style |= TFontStyle::fsItalic;
  if (ini.ReadBool(section, "ButtonFontUnderlined", false)) font.Style |= TFontStyle::fsUnderline;
  if (ini.ReadBool(section, "ButtonFontBold", false)) font.Style |= TFontStyle::fsBold;
  button.SetFont(font);
  // xCenter, yCenter and Angle are qint16 properties, so the int that is read is cast down. A
  // value outside -32768 to 32767 does not survive the cast unchanged.
  button.SetxCenter(qint16(ini.ReadInteger(section, "ButtonxCenter", 0)));
  button.SetyCenter(qint16(ini.ReadInteger(section, "ButtonyCenter", 0)));
  button.SetAngle(qint16(ini.ReadInteger(section, "ButtonAngle", 0)));
  button.SetAntiAlias(ini.ReadBool(section, "ButtonAntiAlias", true));
  // In the file, 1 means left and 2 means right. Zero, a missing key or any other number gives
  // centre, which differs from the property's declared default of left.
  switch (ini.ReadInteger(section, "ButtonAlignment", 0)) {
  case 1: button.SetAlignment(TAlignment::taLeftJustify); break;
  case 2: button.SetAlignment(TAlignment::taRightJustify); break;
  default: button.SetAlignment(TAlignment::taCenter); break;
  }
}

// Reads every frame key. Frame3 does not use this helper, since only its Color and NoScroll are
// read, with NoScroll defaulting to false.
void readFrame(const TIniFile &ini, const QString &section, TFrame &frame) {
  frame.SetColor(ParseHtmlColor(ini.ReadString(section, "Color", "#FFFFFF")));
  frame.SetBorder(ini.ReadInteger(section, "Border", 1));
  frame.SetWidth(ini.ReadInteger(section, "Width", 0));
  frame.SetHeight(ini.ReadInteger(section, "Height", 0));
  frame.SetShowBorder(ini.ReadBool(section, "ShowBorder", true));
  frame.SetNoResize(ini.ReadBool(section, "NoResize", true));
  frame.SetNoScroll(ini.ReadBool(section, "NoScroll", true));
}

} // namespace

// Every sub-object is created here. LoadFromFolder dereferences them all without checking, and
// SetTreeLayout is the only setter that swaps one; it refuses null.
TTheme::TTheme()
    : m_offThemeButton(std::make_unique<TThemeButton>()), m_onThemeButton(std::make_unique<TThemeButton>()),
      m_treeLayout(std::make_unique<TTreeLayout>()), m_productBriefLayout(std::make_unique<TProductBriefLayout>()),
      m_productDetailedLayout(std::make_unique<TProductDetailedLayout>()), m_frame1(std::make_unique<TFrame>()),
      m_frame2(std::make_unique<TFrame>()), m_frame3(std::make_unique<TFrame>()),
      m_buyButton(std::make_unique<TGeneralButton>()) {}

TTheme::~TTheme() = default;

const TClassInfo &TTheme::StaticClassInfo() {
  using C = TTheme;
  static const TClassInfo info("TTheme", {
      TPropInfo::Text("Name", &C::Name, &C::SetName),
      TPropInfo::Text("Author", &C::Author, &C::SetAuthor),
      TPropInfo::List("Description", &C::Description, &C::SetDescription),
      TPropInfo::Integer("VersionMajor", &C::VersionMajor, &C::SetVersionMajor),
      TPropInfo::Integer("VersionMinor", &C::VersionMinor, &C::SetVersionMinor),
      TPropInfo::Text("Directory", &C::Directory, &C::SetDirectory),
      TPropInfo::Text("MinimumNetscapeVersion", &C::MinimumNetscapeVersion, &C::SetMinimumNetscapeVersion),
      TPropInfo::Text("MinimumMicrosoftVersion", &C::MinimumMicrosoftVersion, &C::SetMinimumMicrosoftVersion),
      TPropInfo::Text("MinimumJavaVersion", &C::MinimumJavaVersion, &C::SetMinimumJavaVersion),
      TPropInfo::Colour("ProductPreviewTextColor", &C::ProductPreviewTextColor, &C::SetProductPreviewTextColor),
      TPropInfo::Colour("LinkColor", &C::LinkColor, &C::SetLinkColor),
      TPropInfo::Colour("VisitedLinkColor", &C::VisitedLinkColor, &C::SetVisitedLinkColor),
      TPropInfo::Colour("ActiveLinkColor", &C::ActiveLinkColor, &C::SetActiveLinkColor),
      TPropInfo::Object("OffThemeButton", &C::OffThemeButton),
      TPropInfo::Object("OnThemeButton", &C::OnThemeButton),
      TPropInfo::Object("TreeLayout", &C::TreeLayout),
      TPropInfo::Object("ProductBriefLayout", &C::ProductBriefLayout),
      TPropInfo::Object("ProductDetailedLayout", &C::ProductDetailedLayout),
      TPropInfo::Object("Frame1", &C::Frame1),
      TPropInfo::Object("Frame2", &C::Frame2),
      TPropInfo::Object("Frame3", &C::Frame3),
      TPropInfo::Object("BuyButton", &C::BuyButton),
  });
  return info;
}

// Takes ownership of the layout and frees the old one. A null layout is ignored, so m_treeLayout
// is never null. Pointers from TreeLayout() taken before a replacement dangle afterwards.
void TTheme::SetTreeLayout(std::unique_ptr<TTreeLayout> layout) {
  if (layout) m_treeLayout = std::move(layout);
}

// Fills a brand-new theme, so fields LoadFromFolder does not read keep the constructor's defaults.
// On failure the unique_ptr frees the theme, null is returned, and `error` holds LoadFromFolder's
// message.
std::unique_ptr<TTheme> TTheme::Load(const QString &folder, QString *error) {
  auto theme = std::make_unique<TTheme>();
  if (!theme->LoadFromFolder(folder, error)) return nullptr;
  return theme;
}

bool TTheme::LoadFromFolder(const QString &folder, QString *error) {
  // The trailing separator is added first, so both the settings.ini path and the stored Directory
  // are formed by plain appending.
  const QString dir = AddPathSeparator(folder);
  const QString file = dir + QStringLiteral("settings.ini");
  // Fails only when settings.ini is not an existing regular file. Nothing is changed before this
  // check, so a failed call leaves the theme as it was. An empty or partial file still loads, with
  // defaults for every missing key.
  if (!QFileInfo(file).isFile()) {
    if (error) *error = QCoreApplication::translate("TTheme", "The theme layout could not be located");
    return false;
  }
  const TIniFile ini(file);
  SetDirectory(dir);

  SetName(ini.ReadString("Properties", "Name", QString()));
  SetAuthor(ini.ReadString("Properties", "Author", "Author"));
  QStringList description;
  // The description is stored as numbered keys. For example, DescriptionLines=3 reads
  // Description1, Description2 and Description3, and a missing one gives an empty line. A count of
  // zero or less gives an empty list.
  const int lines = ini.ReadInteger("Properties", "DescriptionLines", 0);
  for (int i = 1; i <= lines; ++i) description << ini.ReadString("Properties", "Description" + QString::number(i), QString());
  SetDescription(description);
  SetVersionMajor(ini.ReadInteger("Properties", "VersionMajor", 1));
  SetVersionMinor(ini.ReadInteger("Properties", "VersionMinor", 0));
  SetMinimumNetscapeVersion(ini.ReadString("Properties", "MinimumNetscapeVersion", "3.02"));
  SetMinimumMicrosoftVersion(ini.ReadString("Properties", "MinimumMicrosoftVersion", "4.01"));
  SetMinimumJavaVersion(ini.ReadString("Properties", "MinimumJavaVersion", "0"));

  // ProductPreviewTextColor is not among the colours read here, so it keeps its current value.
  SetLinkColor(ParseHtmlColor(ini.ReadString("Color", "LinkColor", "#0000FF")));
  SetVisitedLinkColor(ParseHtmlColor(ini.ReadString("Color", "VisitedLinkColor", "#0044FF")));
  SetActiveLinkColor(ParseHtmlColor(ini.ReadString("Color", "ActiveLinkColor", "#FF3300")));

  readThemeButton(ini, "OffThemeButton", *m_offThemeButton);
  readThemeButton(ini, "OnThemeButton", *m_onThemeButton);

  // The tree's Title is not read from the file and keeps its current value. Some key names differ
  // from the property names: FontHighlightColor feeds HighlightColor, and ShowBgGraphic and
  // BgGraphic feed ShowBGGraphic and BGGraphic.
  TTreeLayout &tree = *m_treeLayout;
  tree.SetFontColor(ParseHtmlColor(ini.ReadString("TreeLayout", "FontColor", "#000000")));
  tree.SetHighlightColor(ParseHtmlColor(ini.ReadString("TreeLayout", "FontHighlightColor", "#FFFF00")));
  tree.SetFontName(ini.ReadString("TreeLayout", "FontName", "Arial"));
  tree.SetFontSize(ini.ReadInteger("TreeLayout", "FontSize", 1));
  tree.SetExpandLevel1(ini.ReadBool("TreeLayout", "ExpandLevel1", true));
  tree.SetTreeIcons(ini.ReadString("TreeLayout", "TreeIcons", "Yellow"));
  tree.SetShowBGGraphic(ini.ReadBool("TreeLayout", "ShowBgGraphic", false));
  tree.SetBGGraphic(ini.ReadString("TreeLayout", "BgGraphic", QString()));

  TProductBriefLayout &brief = *m_productBriefLayout;
  // The brief layout's Layout is read as a string, whereas the detailed layout's Layout below is
  // read as an integer.
  brief.SetProductsPerPageCount(ini.ReadInteger("BriefLayout", "ProductsPerPageCount", 10));
  brief.SetBorder(ini.ReadBool("BriefLayout", "Border", true));
  brief.SetLayout(ini.ReadString("BriefLayout", "Layout", QString()));
  brief.SetCellColor1(ParseHtmlColor(ini.ReadString("BriefLayout", "CellColor1", "#FFFFFF")));
  brief.SetCellColor2(ParseHtmlColor(ini.ReadString("BriefLayout", "CellColor2", "#FFFFFF")));
  brief.SetCellColor3(ParseHtmlColor(ini.ReadString("BriefLayout", "CellColor3", "#FFFFFF")));
  brief.SetCellColor4(ParseHtmlColor(ini.ReadString("BriefLayout", "CellColor4", "#FFFFFF")));
  brief.SetTextColor(ParseHtmlColor(ini.ReadString("BriefLayout", "TextColor", "#000000")));
  brief.SetWidth(ini.ReadInteger("BriefLayout", "Width", 500));
  brief.SetWidthPercentage(ini.ReadBool("BriefLayout", "WidthPercentage", false));

  TProductDetailedLayout &detail = *m_productDetailedLayout;
  detail.SetShowDetailedPages(ini.ReadBool("DetailedLayout", "ShowDetailedPages", true));
  detail.SetBorder(ini.ReadBool("DetailedLayout", "Border", true));
  detail.SetLayout(ini.ReadInteger("DetailedLayout", "Layout", 0));
  detail.SetCellColor1(ParseHtmlColor(ini.ReadString("DetailedLayout", "CellColor1", "#FFFFFF")));
  detail.SetCellColor2(ParseHtmlColor(ini.ReadString("DetailedLayout", "CellColor2", "#FFFFFF")));
  detail.SetCellColor3(ParseHtmlColor(ini.ReadString("DetailedLayout", "CellColor3", "#FFFFFF")));
  detail.SetCellColor4(ParseHtmlColor(ini.ReadString("DetailedLayout", "CellColor4", "#FFFFFF")));
  detail.SetTextColor(ParseHtmlColor(ini.ReadString("DetailedLayout", "TextColor", "#000000")));

  readFrame(ini, "Frame1", *m_frame1);
  readFrame(ini, "Frame2", *m_frame2);
  // Only Color and NoScroll are read for Frame3, so its other fields keep their current values.
  // Its NoScroll defaults to false, while the helper gives the other two frames true.
  m_frame3->SetColor(ParseHtmlColor(ini.ReadString("Frame3", "Color", "#FFFFFF")));
  m_frame3->SetNoScroll(ini.ReadBool("Frame3", "NoScroll", false));

  // Only the buy button's file name comes from the file. Once the file check has passed, the load
  // always returns true, because no key read can fail it.
  m_buyButton->SetFileName(ini.ReadString("BuyButton", "ButtonName", "tallybut.gif"));
  return true;
}
