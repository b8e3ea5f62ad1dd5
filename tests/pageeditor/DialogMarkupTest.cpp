// Markup made by the dialogs, and colour texts.
#include "MarkupText.h"
#include "THTMLImage.h"
#include "TTableParams.h"

#include <gtest/gtest.h>

using namespace kelvo::pageeditor;

// Each case pairs a colour text with the 24-bit value HtmlToColor must give; the sixteen names are
// matched exactly and anything else is read as hex digits, with or without a leading "#".
TEST(HtmlColor, NamesAndHex) {
  struct Case {
    const char *text;
    QRgb rgb;
  } cases[] = {{"white", 0xFFFFFF}, {"black", 0},        {"lime", 0x00FF00},  {"yellow", 0xFFFF00},
               {"green", 0x008000}, {"aqua", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"maroon", 0x800000},
               {"olive", 0x808000}, {"silver", 0xC0C0C0}, {"navy", 0x000080},  {"red", 0xFF0000},
               {"purple", 0x800080}, {"blue", 0x0000FF}, {"gray", 0x808080},  {"teal", 0x008080},
               {"#1a2B3c", 0x1A2B3C}, {"ff8000", 0xFF8000}, {"Red", 0x000D00} /* names are compared exactly; "d" reads as hex */, {"", 0}};
  // The mask 0xFFFFFF drops the alpha byte a QRgb carries, so only red, green and blue are
  // compared; the failing text is streamed into the message.
  for (const Case &c : cases) EXPECT_EQ(HtmlToColor(c.text).rgb() & 0xFFFFFF, c.rgb) << c.text;
  // ColorToHtml writes six lower-case hex digits with no "#", padding each channel to two digits,
  // so black gives "000000".
  EXPECT_EQ(ColorToHtml(QColor(0x1A, 0x2B, 0x3C)), "1a2b3c");
  EXPECT_EQ(ColorToHtml(QColor(Qt::black)), "000000");
}

TEST(HtmlColor, EscapingKeepsTemplateTags) {
  EXPECT_EQ(EscapeAttributeValue("12\" Pizza & <b>"), "12&quot; Pizza &amp; &lt;b&gt;");
  // A template tag at the start of the value is kept as typed rather than escaped like the markup
  // above.
  EXPECT_EQ(EscapeAttributeValue("<#ImagePath>x.gif"), "<#ImagePath>x.gif");
  // Text escaping only turns angle brackets into entities; apostrophes and double quotes stay as
  // typed, unlike attribute escaping.
  EXPECT_EQ(EscapeHtmlText("Tom's <b> \"x\""), "Tom's &lt;b&gt; \"x\"");
}

TEST(ImageTag, ParseImageTag) {
  const THTMLImage img = THTMLImage::ParseImageTag(
      "<a href=\"page.htm\" target=_blank><img src=\"file://C:\\site\\images\\a.gif\" width=\"50%\" height=20 "
      "alt=\"A picture\" border=2 hspace=x align=middle></a>");
  EXPECT_EQ(img.Location, "page.htm");
  EXPECT_EQ(img.TargetFrame, "_blank");
  EXPECT_EQ(img.Source, "C:/site/images/a.gif");
  EXPECT_EQ(img.Width, "50%");
  EXPECT_EQ(img.Height, "20");
  EXPECT_EQ(img.AlternativeText, "A picture");
  EXPECT_EQ(img.Alignment, "middle");
  EXPECT_EQ(img.Border, 2);
  // "hspace=x" is not a number, so it reads as 0, the same as the vspace that is absent.
  EXPECT_EQ(img.HorizontalSpacing, 0);
  EXPECT_EQ(img.VerticalSpacing, 0);
}

TEST(ImageTag, BuildImageTag) {
  TImageTagInput in;
  // With no Source the builder writes nothing at all, whatever else is set.
  EXPECT_EQ(BuildImageTag(in, "/site/"), "");
  in.Source = "/site/images/a.gif";
  EXPECT_EQ(BuildImageTag(in, "/site/"), "<img src=\"images/a.gif\">");
  // An empty base folder leaves the path whole instead of making it relative.
  EXPECT_EQ(BuildImageTag(in, ""), "<img src=\"/site/images/a.gif\">");
  in.Source = "/elsewhere/site/b.gif"; // holds the folder's name, but lies outside it
  EXPECT_EQ(BuildImageTag(in, "/site/"), "<img src=\"/elsewhere/site/b.gif\">");
  in.Source = "/site/a.gif";
  in.Location = "detail.htm?a=1&b=\"2\"";
  in.TargetFrame = "main";
  in.SpecifySize = true;
  in.Width = 50;
  in.WidthInPercent = true;
  in.Height = 30;
  in.AlternativeText = "12\" Pizza <b>";
  in.Border = 1;
  in.VerticalSpacing = 4;
  in.Alignment = "absmiddle";
  // Attributes come in a fixed order, anchor first, with href and alt escaped; WidthInPercent
  // turns width 50 into "50%".
  EXPECT_EQ(BuildImageTag(in, "/site/"),
            "<a href=\"detail.htm?a=1&amp;b=&quot;2&quot;\" target=\"main\"><img src=\"a.gif\" width=\"50%\" height=\"30\" "
            "alt=\"12&quot; Pizza &lt;b&gt;\" border=\"1\" vspace=\"4\" align=\"absmiddle\"></a>");
  // Turning SpecifySize off drops width and height even though both are still set, and "default"
  // alignment, empty alt and zero border and spacing each leave out their attribute.
  in.SpecifySize = false;
  in.Location.clear();
  in.Alignment = "default";
  in.AlternativeText.clear();
  in.Border = in.VerticalSpacing = 0;
  EXPECT_EQ(BuildImageTag(in, "/site/"), "<img src=\"a.gif\">");
}

TEST(TableMarkup, InitialValuesAndNeverChosenColour) {
  TTableParams t;
  // A fresh TTableParams has width 100% and border, padding and spacing all 1.
  EXPECT_EQ(t.TableAttrs(), " width=\"100%\" border=\"1\" cellpadding=\"1\" cellspacing=\"1\"");
  EXPECT_EQ(t.CellAttrs(), " nowrap"); // no colour chosen: no black cells
  const QString html = t.BuildTableHtml();
  EXPECT_EQ(html.count("<tr>"), 4);
  // Four rows and twenty cells mean five cells per row in the initial table.
  EXPECT_EQ(html.count("<td"), 20);
  t.CellColor = QColor(0xff, 0xee, 0x00);
  t.NoWrap = false;
  t.Caption = "Prices <2024> & more";
  // Once a colour is set it is written as bgcolor in lower-case hex, and clearing NoWrap drops "
  // nowrap".
  EXPECT_EQ(t.CellAttrs(), " bgcolor=\"ffee00\"");
  EXPECT_TRUE(t.BuildTableHtml().contains("<caption>Prices &lt;2024&gt; &amp; more</caption>"));
}
