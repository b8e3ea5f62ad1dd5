/*
 * Gives the stream the property table of a navigation button, binding each name to its getter and
 * setter. The Alignment names are listed in the same order as the TAlignment enumerators.
 */
#include "TThemeButton.h"

const TClassInfo &TThemeButton::StaticClassInfo() {
  using C = TThemeButton;
  static const TClassInfo info("TThemeButton", {
      TPropInfo::Text("Filename", &C::Filename, &C::SetFilename),
      TPropInfo::Picture("Image", &C::Image, &C::SetImage),
      TPropInfo::Short("xCenter", &C::xCenter, &C::SetxCenter),
      TPropInfo::Short("yCenter", &C::yCenter, &C::SetyCenter),
      TPropInfo::Font("Font", &C::Font, &C::SetFont),
      TPropInfo::Short("Angle", &C::Angle, &C::SetAngle),
      TPropInfo::Boolean("AntiAlias", &C::AntiAlias, &C::SetAntiAlias),
      TPropInfo::Enum("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"}),
  });
  return info;
}
