/*
 * Builds the Insert Table markup from the dialog's values. BuildTableHtml puts TableAttrs on the
 * table element, then repeats one cell, made once from CellAttrs, NumCols times in each of NumRows
 * rows.
 */
#include "TTableParams.h"

#include "MarkupText.h"

namespace kelvo::pageeditor {

QString TTableParams::TableAttrs() const {
  return QStringLiteral(" width=\"%1%\" border=\"%2\" cellpadding=\"%3\" cellspacing=\"%4\"")
      .arg(Width)
      .arg(Border)
      .arg(Padding)
      .arg(Spacing);
}

QString TTableParams::CellAttrs() const {
  QString attrs;
  if (CellColor) attrs += QStringLiteral(" bgcolor=\"%1\"").arg(ColorToHtml(*CellColor));
  if (NoWrap) attrs += QStringLiteral(" nowrap");
  return attrs;
}

QString TTableParams::BuildTableHtml() const {
  QString html = QStringLiteral("<table") + TableAttrs() + QLatin1Char('>');
  if (!Caption.isEmpty()) html += QStringLiteral("<caption>") + EscapeHtmlText(Caption) + QStringLiteral("</caption>");
  html += QStringLiteral("<tbody>");
  const QString cell = QStringLiteral("<td") + CellAttrs() + QStringLiteral(">&nbsp;</td>");
  // Each cell holds a no-break space. With NumRows 2 and NumCols 3 the body is two rows of three
  // identical cells; a count of zero or less gives an empty tbody.
  for (int r = 0; r < NumRows; ++r) html += QStringLiteral("<tr>") + cell.repeated(NumCols) + QStringLiteral("</tr>");
  html += QStringLiteral("</tbody></table>");
  return html;
}

} // namespace kelvo::pageeditor
