/*
 * Writes the category tree page. CollectTreeEntries turns the data set's rows, in VisitOrder's
 * order, into entries with child lists and last-child flags. WriteBranchHtml walks those entries
 * depth-first, fills NodeTemplate once per entry through AppendNodeHtml, and wraps each entry's
 * children in a block. GenerateTreePage fills the page template's style and branch tags around
 * that text. The icons, element ids and ExpandIt calls written for each row must match the
 * template's script, which finds elements by ids built from the entry's key.
 */
#include "TVBTreeView.h"

#include "HtmlColor.h"
#include "SiteEscaping.h"
#include "TPageCodec.h"
#include "TPageProducer.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace {
// Line break of all generated HTML; the page template is split and joined on this same text.
const QString kCrLf = QStringLiteral("\r\n");
const QString kImages = QStringLiteral("images/");


// A font name inside a style sheet: characters that could end the rule or the element are dropped.
QString CssFontName(const QString &name) {
  QString out;
  for (QChar c : name)
    if (c != u';' && c != u'{' && c != u'}' && c != u'<' && c != u'>' && c != u'"') out += c;
  return out;
}
} // namespace

// VBScript starts as the default template split into lines; GenerateTreePage joins them with CR
// LF, so an unchanged VBScript gives the default template back.
TVBTreeView::TVBTreeView() : VBScript(DefaultPageTemplate().split(kCrLf)), Charset(TPageCodec::MarketCharset()) {}

// Its <#...> tags are the ones GenerateTreePage's handler answers. ExpandIt switches a branch
// block between block and none and swaps both icons and the node icon's tip to match.
QString TVBTreeView::DefaultPageTemplate() {
  // Branches are found with getElementById, so they open and close in every current browser.
  return QStringLiteral(
      "<html>\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=<#Charset>\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
      "<title>Menu</title>\r\n"
      "<STYLE type=\"text/css\">\r\n"
      "A.Branch {COLOR: <#TextColor>; FONT-FAMILY: <#FontFace>; FONT-SIZE: <#FontSize>; FONT-WEIGHT: <#FontWeight>; TEXT-DECORATION: none; CURSOR: pointer}\r\n"
      "A.Branch:active {COLOR: <#TextColor>; FONT-SIZE: <#FontSize>; FONT-WEIGHT: <#FontWeight>; TEXT-DECORATION: none; CURSOR: pointer}\r\n"
      "A.Branch:link {COLOR: <#TextColor>; FONT-SIZE: <#FontSize>; FONT-WEIGHT: <#FontWeight>; TEXT-DECORATION: none; CURSOR: pointer}\r\n"
      "A.Branch:visited {COLOR: <#TextColor>; FONT-FAMILY: <#FontFace>; FONT-SIZE: <#FontSize>; FONT-WEIGHT: <#FontWeight>; TEXT-DECORATION: none; CURSOR: pointer}\r\n"
      "</STYLE>\r\n"
      "<script language=\"JavaScript\">\r\n"
      "<!--\r\n"
      "var bV = parseInt(navigator.appVersion);\r\n"
      "var NS4 = (document.layers) ? true : false;\r\n"
      "var IE4 = ((document.getElementById || document.all) && (bV >= 4)) ? true : false;\r\n"
      "var ver4 = (NS4 || IE4) ? true : false;\r\n"
      "function treeElement(id) {\r\n"
      "  return document.getElementById ? document.getElementById(id) : document.all[id];\r\n"
      "}\r\n"
      "function ExpandIt(IDvalue, strOpenNodeIcon, strClosedNodeIcon, strOpenLabelIcon, strClosedLabelIcon, strNodeOpenedToolTip, strNodeClosedToolTip) {\r\n"
      "  if (!ver4 || !IE4) return;\r\n"
      "  var children = treeElement(\"Children_\" + IDvalue);\r\n"
      "  var nodeIcon = treeElement(\"NodeIcon_\" + IDvalue);\r\n"
      "  var labelIcon = treeElement(\"LabelIcon_\" + IDvalue);\r\n"
      "  if (!children) return;\r\n"
      "  if (children.style.display == \"none\") {\r\n"
      "    children.style.display = \"block\";\r\n"
      "    if (nodeIcon) { nodeIcon.src = strOpenNodeIcon; nodeIcon.alt = strNodeOpenedToolTip; }\r\n"
      "    if (labelIcon) labelIcon.src = strOpenLabelIcon;\r\n"
      "  } else {\r\n"
      "    children.style.display = \"none\";\r\n"
      "    if (nodeIcon) { nodeIcon.src = strClosedNodeIcon; nodeIcon.alt = strNodeClosedToolTip; }\r\n"
      "    if (labelIcon) labelIcon.src = strClosedLabelIcon;\r\n"
      "  }\r\n"
      "}\r\n"
      "//-->\r\n"
      "</script>\r\n"
      "</head>\r\n"
      "<body bgcolor=\"<#BgColor>\" <#BgGraphic>>\r\n"
      "<font face=\"Arial\" size=\"1\">\r\n"
      "\t<#WriteBranch>\r\n"
      "</font>\r\n"
      "</body>\r\n"
      "</html>");
}

// The ids end in the entry's handle. For key 5 they are NodeIcon_Branch_5 and LabelIcon_Branch_5,
// which ExpandIt reaches as "NodeIcon_" plus its first argument, Branch_5.
QString TVBTreeView::NodeTemplate() {
  return QStringLiteral(
      "<table border=\"0\" cellPadding=\"0\" cellSpacing=\"0\">\r\n"
      "<tr>\r\n"
      "<td valign=\"middle\" nowrap><#strLeftSide><a href=\"javascript:<#strExpandCommand>\"><img id=\"NodeIcon_<#Branch_HandleID>\" src=\"<#strOpenNodeIcon>\" width=\"17\" height=\"17\" border=\"noborder\" alt=\"<#strNodeOpenedToolTip>\"></a><a <#strAnchorSettings>><img id=\"LabelIcon_<#Branch_HandleID>\" src=\"<#strOpenLabelIcon>\" width=\"17\" height=\"17\" border=\"noborder\" alt=\"<#strLabelToolTip>\"></a></td>\r\n"
      "<td valign=\"middle\" align=\"left\" nowrap><a <#strAnchorSettings> class=\"Branch\" onmouseover=\"javascript:this.style.color = '<#conActiveColor>';\" onmouseout=\"javascript:this.style.color = '<#conPassiveColor>';\"><#Branch_Label></a></td>\r\n"
      "</tr>\r\n"
      "</table>");
}

// The root is entry 0 with key 0 and starts childless and last. VisitOrder visits a parent before
// its children, so every parent row already has an entry when its child arrives.
TVBTreeView::TVBRecs TVBTreeView::CollectTreeEntries() const {
  TVBRecs recs;
  TVBRec root;
  root.label = RootTitle;
  root.link = RootLink;
  root.key = 0;
  root.startOpen = RootOpen;
  root.childless = true;
  root.depth = 0;
  root.parentKey = 0;
  root.last = true;
  recs << root;
  const QList<TSourceRow> rows = ReadSourceRows();
  const QList<TVisit> order = VisitOrder(rows);
  QHash<int, int> entryOfRow; // source row -> entry index
  for (const TVisit &v : order) {
    const TSourceRow &r = rows[v.row];
    // Example: rows A (key 1, parent 0), B (key 2, parent 1) and C (key 3, parent 0) are visited
    // A, B, C and become entries 1, 2, 3; the root's children are 1 and 3, and A's child is 2.
    const int parentEntry = v.parentRow < 0 ? 0 : entryOfRow.value(v.parentRow);
    TVBRec e;
    e.label = r.name;
    e.link = r.url;
    e.key = r.key;
    e.startOpen = r.startOpen;
    e.depth = v.depth;
    e.parentKey = recs[parentEntry].key;
    const int index = int(recs.size());
    recs << e;
    entryOfRow.insert(v.row, index);
    recs[parentEntry].children << index;
    recs[parentEntry].childless = false;
  }
  // Last is marked only once all children are known; in the example entries 3 and 2 become last.
  for (TVBRec &e : recs)
    if (!e.children.isEmpty()) recs[e.children.last()].last = true;
  return recs;
}

QString TVBTreeView::NodeHtml(const TVBRecs &recs, int entry, const QString &leftSide, QString *expandCommand) const {
  QString html;
  AppendNodeHtml(html, recs, entry, leftSide, expandCommand);
  return html;
}

void TVBTreeView::AppendNodeHtml(QString &html, const TVBRecs &recs, int entry, const QString &leftSide,
                                 QString *expandCommand) const {
  const TVBRec &e = recs[entry];
  const QString handle = QStringLiteral("Branch_") + QString::number(e.key);
  QString expOpen, expClosed;
  // Expand icons: the root uses the first pair, a last child the last pair, any other entry the
  // plain pair.
  if (e.depth == 0) {
    expOpen = QStringLiteral("firstminus.gif");
    expClosed = QStringLiteral("firstplus.gif");
  } else if (e.last) {
    expOpen = QStringLiteral("lastminus.gif");
    expClosed = QStringLiteral("lastplus.gif");
  } else {
    expOpen = QStringLiteral("minus.gif");
    expClosed = QStringLiteral("plus.gif");
  }
  QString openNode, closedNode;
  // Only an entry with children shows expand icons; a childless one shows a fixed connector,
  // lastnode or node, the same open and closed.
  if (!e.childless) {
    openNode = expOpen;
    closedNode = expClosed;
  } else if (e.last) {
    openNode = closedNode = QStringLiteral("lastnode.gif");
  } else {
    openNode = closedNode = QStringLiteral("node.gif");
  }
  QString openLabel, closedLabel;
  if (e.depth == 0) {
    openLabel = closedLabel = QStringLiteral("firstbook.gif");
  } else {
    openLabel = QStringLiteral("openfolder.gif");
    closedLabel = QStringLiteral("closedfolder.gif");
  }
  openNode.prepend(kImages);
  closedNode.prepend(kImages);
  openLabel.prepend(kImages);
  closedLabel.prepend(kImages);
  QString openedTip, closedTip;
  if (!e.childless) {
    openedTip = QCoreApplication::translate("TVBTreeView", "Close folder");
    closedTip = QCoreApplication::translate("TVBTreeView", "Open folder");
  }
  const QString labelTip = e.link.isEmpty() ? QString() : QCoreApplication::translate("TVBTreeView", "Click to view ") + e.link;
  const QString q = QStringLiteral("', '");
  // The tip texts are script-escaped here; the whole call is HTML-escaped where it goes into the
  // href.
  const QString expand = QStringLiteral("ExpandIt('") + handle + q + openNode + q + closedNode + q + openLabel + q +
                         closedLabel + q + EscapeScriptText(openedTip) + q + EscapeScriptText(closedTip) +
                         QStringLiteral("');");
  if (expandCommand) *expandCommand = expand;
  // Without a link the label points to "#"; with one, the link opens in the frame named content.
  const QString anchor = e.link.isEmpty()
                             ? QStringLiteral("href=\"#\"")
                             : QStringLiteral("href=\"") + AttributeEscape(e.link) +
                                   QStringLiteral("\"  target=\"content\"");
  const auto handler = [&](const QString &tag, const QStringList &, QString &out) {
    if (tag == u"Branch_HandleID") out = handle;
    else if (tag == u"Branch_Label") out = HtmlEscape(e.label);
    else if (tag == u"strLeftSide") out = leftSide;
    else if (tag == u"strOpenNodeIcon") out = openNode;
    else if (tag == u"strOpenLabelIcon") out = openLabel;
    else if (tag == u"strNodeOpenedToolTip") out = HtmlEscape(openedTip);
    else if (tag == u"strLabelToolTip") out = HtmlEscape(labelTip);
    else if (tag == u"strExpandCommand") out = HtmlEscapeText(expand);
    else if (tag == u"strAnchorSettings") out = anchor;
    else if (tag == u"conActiveColor") out = QStringLiteral("#") + ColorToHtml(TextHighlight);
    else if (tag == u"conPassiveColor") out = QStringLiteral("#") + ColorToHtml(FontColor);
  };
  html += TPageProducer::Produce(NodeTemplate(), handler);
  // Only an entry with children opens a children block, shown at first; WriteBranchHtml closes it
  // after the entry's last descendant.
  if (!e.childless) html += kCrLf + QStringLiteral("<Div id=\"Children_") + handle + QStringLiteral("\" style=\"DISPLAY: block\">");
}

QString TVBTreeView::WriteBranchHtml(const TVBRecs &recs, int entry, const QString &leftSide) const {
  // One pass over the tree into one text: every row is written once, in place. The left side of a row is the
  // prefix of its parent's children, kept in one text that grows and shrinks with the depth, so a deep tree
  // needs neither deep recursion nor a copy of each branch in its parent.
  QString html;
  QString prefix = leftSide;
  struct Frame {
    int entry;
    qsizetype prefixLength; // the length of `prefix` holding this entry's own left side
    int nextChild;
    QString expand;
  };
  std::vector<Frame> stack;
  // The frame is pushed before the row is written, so the row's expand command lands in the frame
  // and is still at hand when the block closes.
  const auto open = [&](int e) {
    stack.push_back({e, prefix.size(), 0, {}});
    AppendNodeHtml(html, recs, e, prefix, &stack.back().expand);
    // The children's left side: this entry's, and under it a line or, below a last entry, a blank.
    prefix += kCrLf + QStringLiteral(" <img src=\"") + kImages +
              (recs[e].last ? QStringLiteral("blank.gif") : QStringLiteral("vertline.gif")) +
              QStringLiteral("\" width=\"17\" height=\"17\">");
  };
  // Example: the root is last, so its children's left side gains a blank icon; child A is not
  // last, so A's children get blank then vertline, and the line runs on beside A's later siblings.
  open(entry);
  while (!stack.empty()) {
    Frame &top = stack.back();
    const TVBRec &e = recs[top.entry];
    if (top.nextChild < e.children.size()) {
      open(e.children[top.nextChild++]);
      continue;
    }
    if (!e.children.isEmpty()) {
      html += QStringLiteral("</Div><!-- Children_") + QString::number(e.key) + QStringLiteral(" -->") + kCrLf;
      // Every block is written open. A branch that must start closed calls its own expand command
      // once its block exists, and because ExpandIt toggles, that call closes it.
      if (!e.startOpen)
        html += QStringLiteral("<Script language=\"javascript\">") + kCrLf + QStringLiteral("if (IE4) {") + kCrLf + top.expand +
                kCrLf + QStringLiteral("};") + kCrLf + QStringLiteral("</script>");
    }
    // Cutting back to the length taken when this entry opened removes its own addition, so its
    // siblings get their parent's left side again.
    prefix.truncate(top.prefixLength);
    stack.pop_back();
  }
  return html;
}

// The entries are collected and the page texts set first, then the branch text is written, then
// the page template is filled from those texts.
QString TVBTreeView::GenerateTreePage() {
  const TVBRecs recs = CollectTreeEntries();
  m_bgColor = QStringLiteral("#") + ColorToHtml(BgColor);
  m_textColor = QStringLiteral("#") + ColorToHtml(FontColor);
  m_fontFace = CssFontName(FontName);
  // FontSize 2 gives 10pt, 3 gives 11pt, and any other value gives 9pt.
  m_fontSize = FontSize == 2 ? QStringLiteral("10pt") : FontSize == 3 ? QStringLiteral("11pt") : QStringLiteral("9pt");
  m_fontWeight = QStringLiteral("NORMAL");
  m_highlight = QStringLiteral("#") + ColorToHtml(TextHighlight);
  m_bgGraphic = ShowBGGraphic ? BgGraphic : QString();
  QString branch = WriteBranchHtml(recs, 0, QString());
  // Line breaks of the branch text are CR LF, and a line break ends it.
  branch = TPageCodec::CrLfLines(branch);
  const auto handler = [&](const QString &tag, const QStringList &, QString &out) {
    if (tag == u"TextColor") out = m_textColor;
    else if (tag == u"FontFace") out = m_fontFace;
    else if (tag == u"FontSize") out = m_fontSize;
    else if (tag == u"FontWeight") out = m_fontWeight;
    else if (tag == u"BgColor") out = m_bgColor;
    else if (tag == u"BgGraphic")
      out = m_bgGraphic.isEmpty() ? QString() : QStringLiteral("background=\"images/") + AttributeEscape(m_bgGraphic) + u'"';
    else if (tag == u"WriteBranch") out = branch;
    else if (tag == u"Charset") out = Charset;
  };
  return TPageProducer::Produce(VBScript.join(kCrLf), handler);
}
