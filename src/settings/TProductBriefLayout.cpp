/*
 * Builds the stream table of TProductBriefLayout, the settings of a theme's product list pages.
 * The table is built on the first call.
 */
#include "TProductBriefLayout.h"

const TClassInfo &TProductBriefLayout::StaticClassInfo() {
  using C = TProductBriefLayout;
  // ProductsPerPageCount is the only entry here with an explicit default, the same
  // kDefaultProductsPerPageCount constant the header's property starts from.
  static const TClassInfo info("TProductBriefLayout", {
      TPropInfo::Boolean("WidthPercentage", &C::WidthPercentage, &C::SetWidthPercentage),
      TPropInfo::Integer("Width", &C::Width, &C::SetWidth),
      TPropInfo::Boolean("Border", &C::Border, &C::SetBorder),
      TPropInfo::Integer("ProductsPerPageCount", &C::ProductsPerPageCount, &C::SetProductsPerPageCount,
                         kDefaultProductsPerPageCount),
      TPropInfo::Text("Layout", &C::Layout, &C::SetLayout),
      TPropInfo::Colour("CellColor1", &C::CellColor1, &C::SetCellColor1),
      TPropInfo::Colour("CellColor2", &C::CellColor2, &C::SetCellColor2),
      TPropInfo::Colour("CellColor3", &C::CellColor3, &C::SetCellColor3),
      TPropInfo::Colour("CellColor4", &C::CellColor4, &C::SetCellColor4),
      TPropInfo::Colour("TextColor", &C::TextColor, &C::SetTextColor),
  });
  return info;
}
