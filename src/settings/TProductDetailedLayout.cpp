/*
 * Builds the stream table of TProductDetailedLayout. The table is built on the first call.
 */
#include "TProductDetailedLayout.h"

const TClassInfo &TProductDetailedLayout::StaticClassInfo() {
  using C = TProductDetailedLayout;
  // Layout streams as an Integer here, while the brief layout's Layout streams as Text.
  static const TClassInfo info("TProductDetailedLayout", {
      TPropInfo::Boolean("ShowDetailedPages", &C::ShowDetailedPages, &C::SetShowDetailedPages),
      TPropInfo::Boolean("Border", &C::Border, &C::SetBorder),
      TPropInfo::Integer("Layout", &C::Layout, &C::SetLayout),
      TPropInfo::Colour("CellColor1", &C::CellColor1, &C::SetCellColor1),
      TPropInfo::Colour("CellColor2", &C::CellColor2, &C::SetCellColor2),
      TPropInfo::Colour("CellColor3", &C::CellColor3, &C::SetCellColor3),
      TPropInfo::Colour("CellColor4", &C::CellColor4, &C::SetCellColor4),
      TPropInfo::Colour("TextColor", &C::TextColor, &C::SetTextColor),
  });
  return info;
}
