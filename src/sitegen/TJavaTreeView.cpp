/*
 * Builds the tree-frame script. The categories are collected in visiting order and numbered. They
 * are turned into JavaScript lines that build nested arrays under Level[0]. Those lines, the
 * colours and the font settings then fill the template's tags through TPageProducer. In the
 * browser, generateTree builds the arrays and redrawTree rewrites the tree frame's document from
 * them, with one table per node. A node array keeps its open flag, name, id, link and target in
 * slots 0 to 6 and its children from slot 7 on, so every loop in the script starts at 7.
 */
#include "TJavaTreeView.h"

#include "HtmlColor.h"
#include "SiteEscaping.h"
#include "TPageProducer.h"

#include <QHash>

// The template is kept as lines split on CR LF so they can be edited one by one.
// GenerateTreeScript joins them with the same separator, so the default template comes back byte
// for byte.
TJavaTreeView::TJavaTreeView() : JavaScript(DefaultScriptTemplate().split(QStringLiteral("\r\n"))) {}

// A toggle click flips a node's open flag and redraws the tree after 100 ms. A label click loads
// the node's link in the whole window for target 1, in a new window for target 2, or in the
// content frame for any other value. A node with an empty link is toggled instead. The <#...> tags
// are filled by GenerateTreeScript.
QString TJavaTreeView::DefaultScriptTemplate() {
  return QStringLiteral(
      "<script language=\"JavaScript\">\r\n"
      "<!--\r\n"
      "var Level = new Array();\r\n"
      "function folderNode(name,nochild,id,url,target,openfolder) {\r\n"
      "  var node = new Array();\r\n"
      "  node[0] = openfolder; node[1] = openfolder; node[2] = nochild; node[3] = name;\r\n"
      "  node[4] = id; node[5] = url; node[6] = target;\r\n"
      "  return node;\r\n"
      "}\r\n"
      "function appendChild(parent, child) {\r\n"
      "  parent[parent.length] = child;\r\n"
      "  return child;\r\n"
      "}\r\n"
      "function generateTree() {\r\n"
      "<#GeneratedCategories>\r\n"
      "}\r\n"
      "function initializeTree() {\r\n"
      "  generateTree();\r\n"
      "  redrawTree();\r\n"
      "}\r\n"
      "function findNode(node, id) {\r\n"
      "  if (node[4] == id) return node;\r\n"
      "  for (var i = 7; i < node.length; i++) {\r\n"
      "    var found = findNode(node[i], id);\r\n"
      "    if (found) return found;\r\n"
      "  }\r\n"
      "  return null;\r\n"
      "}\r\n"
      "function openBranch(branchId) {\r\n"
      "  var node = findNode(Level[0], branchId);\r\n"
      "  if (node) { node[0] = node[0] ? 0 : 1; node[1] = node[0]; }\r\n"
      "  setTimeout(function () { redrawTree(); }, 100);\r\n"
      "}\r\n"
      "function loadLink(branchId) {\r\n"
      "  var node = findNode(Level[0], branchId);\r\n"
      "  if (!node) return;\r\n"
      "  if (node[5] == '') { openBranch(branchId); return; }\r\n"
      "  if (node[6] == 1) window.top.location.href = node[5];\r\n"
      "  else if (node[6] == 2) window.open(node[5]);\r\n"
      "  else window.top.content.location.href = node[5];\r\n"
      "}\r\n"
      "function treeImage(name) {\r\n"
      "  return '<img src=\"images/' + name + '\" width=\"17\" height=\"17\" border=\"0\" align=\"absmiddle\">';\r\n"
      "}\r\n"
      "function redrawTree() {\r\n"
      "  var docs = window.top.tree.document;\r\n"
      "  docs.open();\r\n"
      "  docs.write('<html><head><title>Menu</title></head>');\r\n"
      "  docs.write('<body bgcolor=\"#<#BgColor>\" <#BgGraphic> text=\"#<#TextColor>\">');\r\n"
      "  docs.write('<font face=\"<#FontFace>\" size=\"<#FontSize>\">');\r\n"
      "  redrawNode(Level[0], docs, 0, 1, '');\r\n"
      "  docs.write('</font></body></html>');\r\n"
      "  docs.close();\r\n"
      "}\r\n"
      "function redrawNode(foldersNode, docs, level, lastNode, leftSide) {\r\n"
      "  var id = foldersNode[4];\r\n"
      "  var open = foldersNode[0];\r\n"
      "  var nochild = foldersNode[2];\r\n"
      "  var hover = ' onmouseover=\"this.style.color=\\'#<#TextHighlight>\\'\" onmouseout=\"this.style.color=\\'#<#TextColor>\\'\"';\r\n"
      "  docs.write('<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"middle\" nowrap>' + leftSide);\r\n"
      "  if (level == 0) {\r\n"
      "    docs.write('<a href=\"javascript:top.openBranch(' + id + ')\">' + treeImage(open ? 'firstminus.gif' : 'firstplus.gif') + '</a>');\r\n"
      "    docs.write('<a href=\"javascript:top.openBranch(' + id + ')\">' + treeImage('firstbook.gif') + '</a></td>');\r\n"
      "    docs.write('<td valign=\"middle\" nowrap><span class=\"treeLabel\" style=\"cursor: pointer\"' + hover + ' onclick=\"top.loadLink(' + id + ')\"><b>' + foldersNode[3] + '</b></span>');\r\n"
      "  } else {\r\n"
      "    if (nochild) docs.write(treeImage(lastNode ? 'lastnode.gif' : 'node.gif'));\r\n"
      "    else docs.write('<a href=\"javascript:top.openBranch(' + id + ')\">' + treeImage(lastNode ? (open ? 'lastminus.gif' : 'lastplus.gif') : (open ? 'minus.gif' : 'plus.gif')) + '</a>');\r\n"
      "    docs.write('<a href=\"javascript:top.loadLink(' + id + ')\">' + treeImage(open ? 'openfolder.gif' : 'closedfolder.gif') + '</a></td>');\r\n"
      "    docs.write('<td valign=\"middle\" nowrap><a class=\"treeLabel\" href=\"javascript:top.loadLink(' + id + ')\" style=\"text-decoration: none; color: #<#TextColor>\"' + hover + '>' + foldersNode[3] + '</a>');\r\n"
      "  }\r\n"
      "  docs.write('</td></tr></table>');\r\n"
      "  if (open && !nochild) {\r\n"
      "    var childSide = leftSide + treeImage((level == 0 || lastNode) ? 'blank.gif' : 'vertline.gif');\r\n"
      "    for (var i = 7; i < foldersNode.length; i++)\r\n"
      "      redrawNode(foldersNode[i], docs, level + 1, i == foldersNode.length - 1, childSide);\r\n"
      "  }\r\n"
      "}\r\n"
      "//-->\r\n"
      "</script>");
}

// Entries with children get consecutive level numbers from 1, since Level[0] is the root.
// Childless ones get -1 because the script never refers to them by level. A parent's level is read
// from levelOfRow, and a row not recorded there reads as 0, the root. Example: visits A (no
// parent), B (under A), C (no parent) give A level 1 with parent 0, B level -1 with parent 1, and
// C level -1 with parent 0.
TJavaTreeView::TJVRecs TJavaTreeView::CollectTreeLevels() const {
  const QList<TSourceRow> rows = ReadSourceRows();
  const QList<TVisit> order = VisitOrder(rows);
  // A row has children exactly when some visit names it as its parent.
  QSet<int> withChildren;
  for (const TVisit &v : order)
    if (v.parentRow >= 0) withChildren.insert(v.parentRow);
  TJVRecs recs;
  QHash<int, int> levelOfRow;
  int counter = 1;
  for (const TVisit &v : order) {
    const TSourceRow &r = rows[v.row];
    TJVRec e;
    e.parentLevel = v.parentRow < 0 ? 0 : levelOfRow.value(v.parentRow);
    e.open = r.startOpen ? 1 : 0;
    e.childless = withChildren.contains(v.row) ? 0 : 1;
    e.level = e.childless ? -1 : counter++;
    e.label = EscapeTreeLabel(r.name);
    e.key = r.key;
    e.link = r.url;
    e.target = r.target;
    levelOfRow.insert(v.row, e.level);
    recs << e;
  }
  return recs;
}

// The root is a folder with id 0, no link and target 0, open when RootOpen is set. A childless
// record is only appended to its parent's array. A record with children is also stored in
// Level[level] so later records can hang under it. Example: level 1, parent 0, key 7, empty link
// gives "\tLevel[1]=appendChild(Level[0], folderNode('Books',0,7,'',0,0));".
QString TJavaTreeView::GeneratedCategories(const TJVRecs &recs) const {
  QString lines = QStringLiteral("Level[0]=folderNode('") + EscapeTreeLabel(RootTitle) + QStringLiteral("',0,0,'',0,") +
                  (RootOpen ? u'1' : u'0') + QStringLiteral(");\r");
  for (const TJVRec &e : recs) {
    const QString node = QStringLiteral("folderNode('") + e.label + QStringLiteral("',") + QString::number(e.childless) +
                         u',' + QString::number(e.key) + QStringLiteral(",'") + EscapeScriptText(e.link) +
                         QStringLiteral("',") + QString::number(e.target) + u',' + QString::number(e.open) +
                         QStringLiteral(")");
    if (e.childless)
      lines += QStringLiteral("\tappendChild(Level[") + QString::number(e.parentLevel) + QStringLiteral("], ") + node +
               QStringLiteral(");\r");
    else
      lines += QStringLiteral("\tLevel[") + QString::number(e.level) + QStringLiteral("]=appendChild(Level[") +
               QString::number(e.parentLevel) + QStringLiteral("], ") + node + QStringLiteral(");\r");
  }
  return lines;
}

QString TJavaTreeView::GenerateTreeScript() {
  const QString generated = GeneratedCategories(CollectTreeLevels());
  // Each value lands inside a JavaScript string within HTML, so the font name and background
  // graphic are HTML-escaped first and then script-escaped. A tag not named here gets an empty
  // replacement. The generated lines are inserted without being scanned for tags again.
  const auto handler = [&](const QString &tag, const QStringList &, QString &out) {
    if (tag == u"GeneratedCategories") out = generated;
    else if (tag == u"BgColor") out = ColorToHtml(BgColor);
    else if (tag == u"TextColor") out = ColorToHtml(FontColor);
    else if (tag == u"FontFace") out = EscapeScriptText(HtmlEscape(FontName));
    else if (tag == u"FontSize") out = QString::number(FontSize);
    else if (tag == u"TextHighlight") out = ColorToHtml(TextHighlight);
    else if (tag == u"BgGraphic")
      out = (ShowBGGraphic && !BgGraphic.isEmpty())
                ? QStringLiteral("background=\"images/") + EscapeScriptText(HtmlEscape(BgGraphic)) + u'"'
                : QString();
  };
  return TPageProducer::Produce(JavaScript.join(QStringLiteral("\r\n")), handler);
}
