// Carrying the engine's changes back into the page's own text.
#include "THtmlMerge.h"
#include "TPageDocument.h"

#include <gtest/gtest.h>

using kelvo::pageeditor::THtmlMerge;
using kelvo::pageeditor::TPageDocument;

namespace {
struct MergeCase {
  const char *name;
  const char *source; // the page's own text
  const char *before; // the engine's text after loading
  const char *after;  // the engine's text after the edit
  const char *expected;
};
} // namespace

TEST(HtmlMerge, OnlyTheEditedRegionChanges) {
  const MergeCase cases[] = {
      {"unchanged", "<P class=x>Hi</P>", "<html><head></head><body><p class=\"x\">Hi</p></body></html>",
       "<html><head></head><body><p class=\"x\">Hi</p></body></html>", "<P class=x>Hi</P>"},
      {"bold a word", "<P class=x>Hello world</P>\r\n<p>Two",
       "<p class=\"x\">Hello world</p>\n<p>Two</p>", "<p class=\"x\">Hello <b>world</b></p>\n<p>Two</p>",
       "<P class=x>Hello <b>world</b></P>\r\n<p>Two"},
      {"attribute value keeps the page's quoting", "<IMG src=a.gif width=10 BORDER=0>",
       "<img src=\"a.gif\" width=\"10\" border=\"0\">", "<img src=\"a.gif\" width=\"20\" border=\"0\">",
       "<IMG src=a.gif width=20 BORDER=0>"},
      {"typing before an implied end tag", "<p>One\n<p>Two", "<p>One\n</p><p>Two</p>", "<p>One more\n</p><p>Two</p>",
       "<p>One more\n<p>Two"},
      {"table appended at the end of the body", "<body><p>x</p>\n", "<html><head></head><body><p>x</p>\n</body></html>",
       "<html><head></head><body><p>x</p><table><tbody><tr><td>a</td></tr></tbody></table>\n</body></html>",
       "<body><p>x</p><table><tbody><tr><td>a</td></tr></tbody></table>\n"},
      {"entity elsewhere untouched", "<p>&eacute;t&eacute;</p><p>B</p>", "<p>été</p><p>B</p>", "<p>été</p><p>C</p>",
       "<p>&eacute;t&eacute;</p><p>C</p>"},
      {"text replaced inside Chinese", "<p>歡迎光臨</p><p>本店</p>", "<p>歡迎光臨</p><p>本店</p>",
       "<p>歡迎光臨</p><p>新店</p>", "<p>歡迎光臨</p><p>新店</p>"},
      {"two edits far apart", "<P>first</P>\n<DIV>middle</DIV>\n<P>last</P>",
       "<p>first</p>\n<div>middle</div>\n<p>last</p>", "<p>First!</p>\n<div>middle</div>\n<p>last one</p>",
       "<P>First!</P>\n<DIV>middle</DIV>\n<P>last one</P>"},
  };
  for (const MergeCase &c : cases) {
    EXPECT_EQ(THtmlMerge::Merge(QString::fromUtf8(c.source), QString::fromUtf8(c.before), QString::fromUtf8(c.after)),
              QString::fromUtf8(c.expected))
        << c.name;
  }
}

TEST(HtmlMerge, DeletingAParagraphLeavesItsNeighbours) {
  const QString result = THtmlMerge::Merge("<P>Alpha</P>\n<P>Beta</P>\n<P>Gamma</P>",
                                           "<p>Alpha</p>\n<p>Beta</p>\n<p>Gamma</p>", "<p>Alpha</p>\n<p>Gamma</p>");
  EXPECT_EQ(result.toLower(), QString("<p>alpha</p>\n<p>gamma</p>"));
  EXPECT_TRUE(result.startsWith("<P>Alpha</P>"));
}

TEST(HtmlMerge, ReplacementsPassTheFilter) {
  const QString result =
      THtmlMerge::Merge("<p>a</p>", "<p>a</p>", "<p>a &lt;#Name&gt;</p>",
                        [](const QString &f) { return f.toUpper(); });
  EXPECT_EQ(result, "<p>a &LT;#NAME&GT;</p>");
}

TEST(HtmlMerge, DocumentRestoresTagsAndKeepsLineEnds) {
  TPageDocument doc;
  doc.SetSource("<body <#Body>>\r\n<P>Hi <#Name></P>\r\n<table><#Rows></table>\r\n");
  const auto &p = doc.Protected();
  ASSERT_EQ(p.tags.size(), 3);
  // What the engine would write for the protected page.
  const QString before = "<html><head></head><body data-kelvo-tag-0=\"\">\n<p>Hi " + p.markers.at(1) +
                         "</p>\n<table>" + p.markers.at(2) + "</table>\n</body></html>";
  doc.SetLoadedSerialization(before);
  EXPECT_TRUE(doc.WysiwygBlockReason().isEmpty()) << doc.WysiwygBlockReason().toStdString();
  EXPECT_EQ(doc.EditedSource(before), doc.Source());
  // The user types a new tag and a new line after the paragraph.
  QString after = before;
  after.replace("</p>\n<table>", "</p>\n<p>Price &lt;#Price&gt; &lt;b&gt;</p>\n<table>");
  EXPECT_EQ(doc.EditedSource(after),
            QString("<body <#Body>>\r\n<P>Hi <#Name></P>\r\n<p>Price <#Price> &lt;b&gt;</p>\r\n<table><#Rows></table>\r\n"));
  const QString original = doc.Source();
  doc.AcceptEdited(after);
  EXPECT_EQ(doc.LoadedSerialization(), after);
  EXPECT_EQ(doc.EditedSource(after), doc.Source());
  // A further edit goes from the text taken; the edits undone give back the page's own texts byte for byte.
  const QString taken = doc.Source();
  QString further = after;
  further.replace("<p>Hi ", "<p>Hello ");
  EXPECT_EQ(doc.EditedSource(further), QString(taken).replace("<P>Hi ", "<P>Hello "));
  doc.AcceptEdited(further);
  EXPECT_EQ(doc.EditedSource(after), taken);
  EXPECT_EQ(doc.EditedSource(before), original);
}

TEST(HtmlMerge, LargePageWrittenDifferentlyEverywhereKeepsItsPlaces) {
  // Every row is written differently by the engine (case, quotes, entities, implied end tags); the edit in
  // the middle must land in its own row, not in a row the alignment drifted to.
  QString source, before;
  for (int i = 0; i < 1500; ++i) {
    source += QString("<TR><TD ALIGN=right WIDTH=50><FONT FACE=Arial SIZE=2>Row %1 &eacute;t&eacute;</FONT></TD>\r\n").arg(i);
    before += QString("<tr><td align=\"right\" width=\"50\"><font face=\"Arial\" size=\"2\">Row %1 été</font></td>\n</tr>").arg(i);
  }
  QString after = before;
  after.replace("Row 750 ", "Row 750 EDITED ");
  QString expected = source;
  expected.replace("Row 750 ", "Row 750 EDITED ");
  EXPECT_EQ(THtmlMerge::Merge(source, before, after), expected);
}
