/*
 * Gives the stream the property table of the navigation tree: colours, font size and name, title,
 * first-level expansion, icon set and background picture, each bound to its getter and setter.
 */
#include "TTreeLayout.h"

const TClassInfo &TTreeLayout::StaticClassInfo() {
  using C = TTreeLayout;
  static const TClassInfo info("TTreeLayout", {
      TPropInfo::Colour("FontColor", &C::FontColor, &C::SetFontColor),
      TPropInfo::Colour("HighlightColor", &C::HighlightColor, &C::SetHighlightColor),
      TPropInfo::Integer("FontSize", &C::FontSize, &C::SetFontSize),
      TPropInfo::Text("FontName", &C::FontName, &C::SetFontName),
      TPropInfo::Text("Title", &C::Title, &C::SetTitle),
      TPropInfo::Boolean("ExpandLevel1", &C::ExpandLevel1, &C::SetExpandLevel1),
      TPropInfo::Text("TreeIcons", &C::TreeIcons, &C::SetTreeIcons),
      TPropInfo::Boolean("ShowBGGraphic", &C::ShowBGGraphic, &C::SetShowBGGraphic),
      TPropInfo::Text("BGGraphic", &C::BGGraphic, &C::SetBGGraphic),
  });
  return info;
}
