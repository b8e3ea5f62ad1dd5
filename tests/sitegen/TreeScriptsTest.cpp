// Both navigation tree generators over a small fixture tree.
#include "TJavaTreeView.h"
#include "TVBTreeView.h"

#include "QtPrinters.h"
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Column order for every fixture row: each AppendRow list gives CategoryID, ParentID, CatName,
// URL, URLTarget and StartOpen in this order.
const QStringList kFields{QStringLiteral("CategoryID"), QStringLiteral("ParentID"), QStringLiteral("CatName"),
                          QStringLiteral("URL"),        QStringLiteral("URLTarget"), QStringLiteral("StartOpen")};

// Books (open) with "Tom's <b>" and the standard category Links (closed, holding Deep), then Music, a link
// item; Orphan hangs under a deleted category and takes its child with it.
TMemoryTreeDataSet Fixture() {
  TMemoryTreeDataSet ds(kFields);
  // Books has a null ParentID while Music has 0, and both come out at depth 1 under the root, so
  // either value places a category at the top level.
  ds.AppendRow({1, QVariant(), QStringLiteral("Books"), QStringLiteral("prod1.htm"), 0, true});
  ds.AppendRow({2, 1, QStringLiteral("Tom's <b>"), QStringLiteral("prod2.htm"), 0, false});
  // Links has an empty URL, and the expected page writes its label links as href="#" with an empty
  // alt text, with no target attribute.
  ds.AppendRow({3, 1, QStringLiteral("Links"), QString(), 0, false});
  // Music's URL carries an ampersand and single quotes to exercise escaping: the page writes &amp;
  // and &#39;, while the script keeps the ampersand and writes each quote as \'. Its URLTarget of
  // 1 reaches the script as the fifth folderNode argument.
  ds.AppendRow({4, 0, QStringLiteral("Music"), QStringLiteral("http://x.example/?a=1&b='2'"), 1, false});
  ds.AppendRow({5, 3, QStringLiteral("Deep"), QStringLiteral("prod5.htm"), 0, false});
  // ParentID 99 matches no row, so neither Orphan nor its child 7 reach either generator's output,
  // even though row 7's own parent exists.
  ds.AppendRow({6, 99, QStringLiteral("Orphan"), QStringLiteral("prod6.htm"), 0, false});
  ds.AppendRow({7, 6, QStringLiteral("Orphan child"), QStringLiteral("prod7.htm"), 0, false});
  return ds;
}

// Gives either generator the same data source and appearance, so the VB page and the Java script
// can be checked against the same numbers; it works for any type with these members.
template <class T> void Configure(T &tree, TTreeDataSet *ds) {
  tree.SetDataSource(ds);
  tree.RootTitle = QStringLiteral("Catalogue");
  tree.RootOpen = true;
  tree.FontName = QStringLiteral("Verdana");
  // Size 2 reaches the VB page as "FONT-SIZE: 10pt" and the Java script as size="2".
  tree.FontSize = 2;
  tree.FontColor = 0x000080;     // maroon, 0x00BBGGRR
  // The colours are written with their bytes reversed: 0x00FFFF appears as '#ffff00' in
  // onmouseover, and FontColor 0x000080 as '#800000' in onmouseout and text=.
  tree.TextHighlight = 0x00FFFF; // yellow
  // Written as bgcolor="#ffffff" by both generators.
  tree.BgColor = 0xFFFFFF;
}
} // namespace

// CollectTreeEntries flattens the tree depth first with the root title as entry 0. Each entry's
// depth counts levels below the root, and its last flag marks the final child of its parent: Links
// and Music end their lists, and Deep is an only child.
TEST(VBTree, EntriesFollowTheTableAndLeaveOrphansOut) {
  TMemoryTreeDataSet ds = Fixture();
  TVBTreeView tree;
  Configure(tree, &ds);
  const auto recs = tree.CollectTreeEntries();
  QStringList labels;
  // Each entry becomes label/depth plus L for last or - otherwise, e.g. "Links/2L", so one list
  // comparison checks order, depth and the last flags together.
  for (const auto &r : recs) labels << r.label + u'/' + QString::number(r.depth) + (r.last ? u'L' : u'-');
  EXPECT_EQ(labels, (QStringList{"Catalogue/0L", "Books/1-", "Tom's <b>/2-", "Links/2L", "Deep/3L", "Music/1L"}));
}

// Branch ids come from CategoryID (Deep is Branch_5, Music Branch_4) and the root is Branch_0.
// Each row is indented by one picture per level above it: blank.gif under an ancestor that is last
// of its parent, vertline.gif under one that is not. Every Children div is written as DISPLAY:
// block, even for a closed one, and the closing comments drop the "Branch_" prefix.
TEST(VBTree, ExactBranchText) {
  TMemoryTreeDataSet ds = Fixture();
  TVBTreeView tree;
  Configure(tree, &ds);
  const auto recs = tree.CollectTreeEntries();
  // Writes the whole tree from entry 0, called with an empty string as the third argument.
  const QString branch = tree.WriteBranchHtml(recs, 0, QString());
  // Books starts open, so only Links (closed) is followed by the script that closes it; the root starts open.
  const QString expected = QString::fromUtf8(R"EXPECTED(<table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap><a href="javascript:ExpandIt('Branch_0', 'images/firstminus.gif', 'images/firstplus.gif', 'images/firstbook.gif', 'images/firstbook.gif', 'Close folder', 'Open folder');"><img id="NodeIcon_Branch_0" src="images/firstminus.gif" width="17" height="17" border="noborder" alt="Close folder"></a><a href="content.htm"  target="content"><img id="LabelIcon_Branch_0" src="images/firstbook.gif" width="17" height="17" border="noborder" alt="Click to view content.htm"></a></td>
<td valign="middle" align="left" nowrap><a href="content.htm"  target="content" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Catalogue</a></td>
</tr>
</table>
<Div id="Children_Branch_0" style="DISPLAY: block"><table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap>
 <img src="images/blank.gif" width="17" height="17"><a href="javascript:ExpandIt('Branch_1', 'images/minus.gif', 'images/plus.gif', 'images/openfolder.gif', 'images/closedfolder.gif', 'Close folder', 'Open folder');"><img id="NodeIcon_Branch_1" src="images/minus.gif" width="17" height="17" border="noborder" alt="Close folder"></a><a href="prod1.htm"  target="content"><img id="LabelIcon_Branch_1" src="images/openfolder.gif" width="17" height="17" border="noborder" alt="Click to view prod1.htm"></a></td>
<td valign="middle" align="left" nowrap><a href="prod1.htm"  target="content" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Books</a></td>
</tr>
</table>
<Div id="Children_Branch_1" style="DISPLAY: block"><table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap>
 <img src="images/blank.gif" width="17" height="17">
 <img src="images/vertline.gif" width="17" height="17"><a href="javascript:ExpandIt('Branch_2', 'images/node.gif', 'images/node.gif', 'images/openfolder.gif', 'images/closedfolder.gif', '', '');"><img id="NodeIcon_Branch_2" src="images/node.gif" width="17" height="17" border="noborder" alt=""></a><a href="prod2.htm"  target="content"><img id="LabelIcon_Branch_2" src="images/openfolder.gif" width="17" height="17" border="noborder" alt="Click to view prod2.htm"></a></td>
<td valign="middle" align="left" nowrap><a href="prod2.htm"  target="content" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Tom&#39;s &lt;b&gt;</a></td>
</tr>
</table><table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap>
 <img src="images/blank.gif" width="17" height="17">
 <img src="images/vertline.gif" width="17" height="17"><a href="javascript:ExpandIt('Branch_3', 'images/lastminus.gif', 'images/lastplus.gif', 'images/openfolder.gif', 'images/closedfolder.gif', 'Close folder', 'Open folder');"><img id="NodeIcon_Branch_3" src="images/lastminus.gif" width="17" height="17" border="noborder" alt="Close folder"></a><a href="#"><img id="LabelIcon_Branch_3" src="images/openfolder.gif" width="17" height="17" border="noborder" alt=""></a></td>
<td valign="middle" align="left" nowrap><a href="#" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Links</a></td>
</tr>
</table>
<Div id="Children_Branch_3" style="DISPLAY: block"><table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap>
 <img src="images/blank.gif" width="17" height="17">
 <img src="images/vertline.gif" width="17" height="17">
 <img src="images/blank.gif" width="17" height="17"><a href="javascript:ExpandIt('Branch_5', 'images/lastnode.gif', 'images/lastnode.gif', 'images/openfolder.gif', 'images/closedfolder.gif', '', '');"><img id="NodeIcon_Branch_5" src="images/lastnode.gif" width="17" height="17" border="noborder" alt=""></a><a href="prod5.htm"  target="content"><img id="LabelIcon_Branch_5" src="images/openfolder.gif" width="17" height="17" border="noborder" alt="Click to view prod5.htm"></a></td>
<td valign="middle" align="left" nowrap><a href="prod5.htm"  target="content" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Deep</a></td>
</tr>
</table></Div><!-- Children_3 -->
<Script language="javascript">
if (IE4) {
ExpandIt('Branch_3', 'images/lastminus.gif', 'images/lastplus.gif', 'images/openfolder.gif', 'images/closedfolder.gif', 'Close folder', 'Open folder');
};
</script></Div><!-- Children_1 -->
<table border="0" cellPadding="0" cellSpacing="0">
<tr>
<td valign="middle" nowrap>
 <img src="images/blank.gif" width="17" height="17"><a href="javascript:ExpandIt('Branch_4', 'images/lastnode.gif', 'images/lastnode.gif', 'images/openfolder.gif', 'images/closedfolder.gif', '', '');"><img id="NodeIcon_Branch_4" src="images/lastnode.gif" width="17" height="17" border="noborder" alt=""></a><a href="http://x.example/?a=1&amp;b=&#39;2&#39;"  target="content"><img id="LabelIcon_Branch_4" src="images/openfolder.gif" width="17" height="17" border="noborder" alt="Click to view http://x.example/?a=1&amp;b=&#39;2&#39;"></a></td>
<td valign="middle" align="left" nowrap><a href="http://x.example/?a=1&amp;b=&#39;2&#39;"  target="content" class="Branch" onmouseover="javascript:this.style.color = '#ffff00';" onmouseout="javascript:this.style.color = '#800000';">Music</a></td>
</tr>
</table></Div><!-- Children_0 -->
)EXPECTED").replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  // Compared as std::string so that a mismatch prints both texts in full.
  EXPECT_EQ(branch.toStdString(), expected.toStdString());
  // The page puts the branch text after a tab, ended by a line break, in the page template.
  const QString page = tree.GenerateTreePage();
  // The branch must appear byte for byte inside the page, including its \r\n line ends.
  EXPECT_TRUE(page.contains(QStringLiteral("\t") + expected)) << qPrintable(page);
  // FontSize 2 maps to 10pt; the remaining checks find the background colour and the font family
  // from Configure in the page template.
  EXPECT_TRUE(page.contains(QStringLiteral("FONT-SIZE: 10pt")));
  EXPECT_TRUE(page.contains(QStringLiteral("<body bgcolor=\"#ffffff\" >")));
  EXPECT_TRUE(page.contains(QStringLiteral("FONT-FAMILY: Verdana")));
}

// Each folderNode call takes the label, 0 for a category with children or 1 for one without, the
// CategoryID (0 for the root), the URL, URLTarget and StartOpen (1 for the root here because
// RootOpen is set). Lines end in a bare \r, and every line after the root's starts with a tab.
TEST(JavaTree, ExactGeneratedLines) {
  TMemoryTreeDataSet ds = Fixture();
  TJavaTreeView tree;
  Configure(tree, &ds);
  // The script lines are built from CollectTreeLevels, not from the VB entry list.
  const QString lines = tree.GeneratedCategories(tree.CollectTreeLevels());
  // Only categories with children hold level numbers; the orphans are absent; labels and links are escaped.
  EXPECT_EQ(lines, QStringLiteral(
      "Level[0]=folderNode('Catalogue',0,0,'',0,1);\r"
      "\tLevel[1]=appendChild(Level[0], folderNode('Books',0,1,'prod1.htm',0,1));\r"
      "\tappendChild(Level[1], folderNode('Tom\\'s &lt;b&gt;',1,2,'prod2.htm',0,0));\r"
      "\tLevel[2]=appendChild(Level[1], folderNode('Links',0,3,'',0,0));\r"
      "\tappendChild(Level[2], folderNode('Deep',1,5,'prod5.htm',0,0));\r"
      "\tappendChild(Level[0], folderNode('Music',1,4,'http://x.example/?a=1&b=\\'2\\'',1,0));\r"));
  // The full script must hold these lines unchanged, along with the colours and the font size set
  // by Configure.
  const QString script = tree.GenerateTreeScript();
  EXPECT_TRUE(script.contains(lines));
  EXPECT_TRUE(script.contains(QStringLiteral("bgcolor=\"#ffffff\"  text=\"#800000\"")));
  EXPECT_TRUE(script.contains(QStringLiteral("size=\"2\"")));
  // No background graphic was given here, so no background attribute may be written.
  EXPECT_FALSE(script.contains(QStringLiteral("background=")));
}

// Only RootTitle is set, so every other setting keeps its default; under these the root starts
// open and writes no closing script.
TEST(VBTree, SingleProductCategoryAndClosedRoot) {
  TMemoryTreeDataSet ds(kFields);
  ds.AppendRow({8, 0, QStringLiteral("Shoes"), QStringLiteral("prod8.htm"), 0, false});
  TVBTreeView tree;
  tree.SetDataSource(&ds);
  tree.RootTitle = QStringLiteral("Product Catalogue");
  const QString open = tree.GenerateTreePage();
  EXPECT_TRUE(open.contains(QStringLiteral("id=\"NodeIcon_Branch_0\" src=\"images/firstminus.gif\"")));
  EXPECT_TRUE(open.contains(QStringLiteral("id=\"LabelIcon_Branch_0\" src=\"images/firstbook.gif\"")));
  EXPECT_TRUE(open.contains(QStringLiteral(">Product Catalogue</a>")));
  EXPECT_TRUE(open.contains(QStringLiteral("<Div id=\"Children_Branch_0\" style=\"DISPLAY: block\">")));
  // Shoes keeps its own CategoryID in its ids; as the only child, and one with no children, it
  // gets lastnode.gif.
  EXPECT_TRUE(open.contains(QStringLiteral("id=\"NodeIcon_Branch_8\" src=\"images/lastnode.gif\"")));
  EXPECT_TRUE(open.contains(QStringLiteral("id=\"LabelIcon_Branch_8\" src=\"images/openfolder.gif\"")));
  EXPECT_TRUE(open.contains(QStringLiteral("<a href=\"prod8.htm\"  target=\"content\" class=\"Branch\"")));
  EXPECT_TRUE(open.contains(QStringLiteral("</Div><!-- Children_0 -->\r\n")));
  // No script is written at all: the root is open and Shoes has no children of its own.
  EXPECT_FALSE(open.contains(QStringLiteral("if (IE4)")));
  // With the root closed, its block is followed by the script that closes it.
  tree.RootOpen = false;
  const QString closed = tree.GenerateTreePage();
  EXPECT_TRUE(closed.contains(QStringLiteral(
      "</Div><!-- Children_0 -->\r\n<Script language=\"javascript\">\r\nif (IE4) {\r\nExpandIt('Branch_0', ")));
}

TEST(VBTree, FontSizesAndBackground) {
  TMemoryTreeDataSet ds(kFields);
  ds.AppendRow({1, 0, QStringLiteral("A"), QStringLiteral("prod1.htm"), 0, true});
  TVBTreeView tree;
  tree.SetDataSource(&ds);
  // Sizes 1 to 3 give 9, 10 and 11 pt, and 4 gives 9pt like size 1.
  for (auto [size, text] : {std::pair{1, "9pt"}, {2, "10pt"}, {3, "11pt"}, {4, "9pt"}}) {
    tree.FontSize = size;
    EXPECT_TRUE(tree.GenerateTreePage().contains(QStringLiteral("FONT-SIZE: ") + QLatin1String(text))) << size;
  }
  // A background graphic is written only while ShowBGGraphic is true, and its path is prefixed
  // with "images/"; the Java script follows the same rule.
  tree.BgGraphic = QStringLiteral("paper.gif");
  tree.ShowBGGraphic = false;
  EXPECT_FALSE(tree.GenerateTreePage().contains(QStringLiteral("background=")));
  tree.ShowBGGraphic = true;
  EXPECT_TRUE(tree.GenerateTreePage().contains(QStringLiteral("background=\"images/paper.gif\">")));
  TJavaTreeView js;
  js.SetDataSource(&ds);
  js.BgGraphic = QStringLiteral("paper.gif");
  js.ShowBGGraphic = true;
  EXPECT_TRUE(js.GenerateTreeScript().contains(QStringLiteral("background=\"images/paper.gif\"")));
}

// The data set has its fields but no rows, so only the field name is checked.
TEST(WebTreeview, UnknownFieldNameWarnsAndEmpties) {
  TMemoryTreeDataSet ds(kFields);
  TVBTreeView tree;
  tree.SetDataSource(&ds);
  QStringList warnings;
  tree.OnWarning = [&](const QString &w) { warnings << w; };
  // An unknown name sends exactly one "Field does not exist" warning and clears the field instead
  // of keeping the bad name.
  tree.SetCatNameField(QStringLiteral("NoSuchField"));
  EXPECT_EQ(warnings, QStringList{QStringLiteral("Field does not exist")});
  EXPECT_TRUE(tree.CatNameField().isEmpty());
  // A valid name is accepted without another warning, so the count stays at 1.
  tree.SetCatNameField(QStringLiteral("CatName"));
  EXPECT_EQ(tree.CatNameField(), QStringLiteral("CatName"));
  EXPECT_EQ(warnings.size(), 1);
}

TEST(VBTree, ADeepChainIsWrittenInOnePass) {
  // Categories each under the one before: every row once, in place, each with one picture a level on its left;
  // written on a thread with a small stack, so the depth of the tree is not the depth of the writing.
  constexpr int kDepth = 600;
  TMemoryTreeDataSet ds(kFields);
  for (int i = 1; i <= kDepth; ++i)
    ds.AppendRow({i, i - 1, QStringLiteral("C%1").arg(i), QStringLiteral("prod%1.htm").arg(i), 0, i % 2 == 0});
  TVBTreeView tree;
  Configure(tree, &ds);
  QString page;
  // The lambda writes page by reference; page is read only after wait returns.
  QThread *writer = QThread::create([&] { page = tree.GenerateTreePage(); });
  writer->setStackSize(256 * 1024);
  writer->start();
  // Gives up after 120000 ms, failing the test rather than hanging.
  ASSERT_TRUE(writer->wait(QDeadlineTimer(120000)));
  delete writer;
  const QString rowStart = QStringLiteral("<table border=\"0\" cellPadding=\"0\" cellSpacing=\"0\">");
  // One table per row: 600 categories plus the root gives 601.
  EXPECT_EQ(page.count(rowStart), kDepth + 1);
  // Row k (the root is row 0) carries k pictures on its left: a blank under each level, as every entry is the
  // last of its parent.
  qsizetype at = 0;
  for (int k = 0; k <= kDepth; ++k) {
    at = page.indexOf(rowStart, at);
    ASSERT_GE(at, 0) << k;
    // The ExpandIt link ends the run of indent pictures, so the span from the row start to cellEnd
    // holds only that row's pictures.
    const qsizetype cellEnd = page.indexOf(QStringLiteral("<a href=\"javascript:ExpandIt"), at);
    // Counts pictures on a sample of rows only: 0, the multiples of 97 up to 582, and 600.
    if (k == 0 || k == kDepth || k % 97 == 0) {
      EXPECT_EQ(page.mid(at, cellEnd - at).count(QStringLiteral("images/blank.gif")), k) << k;
    }
    // For k > 0 the label C k must follow this row's start; the closing "</a>" keeps C1 from
    // matching C10. There is no C0, so for the root indexOf returns -1 and the comparison is
    // false.
    EXPECT_EQ(page.indexOf(QStringLiteral(">C%1</a>").arg(k), at) > at, k > 0) << k;
    // Moves past this row so the next search finds the following row's table.
    at = cellEnd;
  }
  // The blocks close innermost first, and the closed branches (odd ones) are closed by their scripts.
  qsizetype previous = 0;
  // Children_599 must close first and Children_0 last. Row 600 has no children and so has no
  // block.
  for (int k = kDepth - 1; k >= 0; --k) {
    const qsizetype close = page.indexOf(QStringLiteral("</Div><!-- Children_%1 -->").arg(k), previous);
    ASSERT_GT(close, previous) << k;
    previous = close;
  }
  // 300 scripts: the odd rows 1 to 599 start closed and each has a child. Row 600 is even and
  // childless, and the root is open, so neither adds one.
  EXPECT_EQ(page.count(QStringLiteral("if (IE4) {")), kDepth / 2);
}
