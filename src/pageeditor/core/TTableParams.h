#pragma once
// What the Insert Table dialog asks for, and the table markup made from it.
#include <QColor>
#include <QString>
#include <optional>

namespace kelvo::pageeditor {

struct TTableParams {
  int NumRows = 4;
  int NumCols = 5;
  int Width = 100; // percent
  int Border = 1;
  int Padding = 1;
  int Spacing = 1;
  std::optional<QColor> CellColor; // none when the user never chose one
  QString Caption;
  bool NoWrap = true;

  // " width=100% Border=1 cellPadding=1 cellSpacing=1" as attributes.
  QString TableAttrs() const;
  // The cell attributes: bgColor (only when chosen) and noWrap (when checked).
  QString CellAttrs() const;
  // The whole table.
  QString BuildTableHtml() const;
};

} // namespace kelvo::pageeditor
