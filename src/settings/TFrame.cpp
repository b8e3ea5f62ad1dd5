/*
 * Builds the stream table of TFrame. The table is created on the first call and returned from then
 * on.
 */
#include "TFrame.h"

const TClassInfo &TFrame::StaticClassInfo() {
  using C = TFrame;
  // The Enum entry lists the orientation names in the order of TFrameOrientation's values.
  // ShowBorder and NoResize give their defaults false and true explicitly, the same values the
  // header declares.
  static const TClassInfo info("TFrame", {
      TPropInfo::Colour("Color", &C::Color, &C::SetColor),
      TPropInfo::List("FrameHTML", &C::FrameHTML, &C::SetFrameHTML),
      TPropInfo::Text("FrameDefaultName", &C::FrameDefaultName, &C::SetFrameDefaultName),
      TPropInfo::Enum("Orientation", &C::Orientation, &C::SetOrientation, {"Horizontal", "Vertical", "Both", "Other"}),
      TPropInfo::Integer("Width", &C::Width, &C::SetWidth),
      TPropInfo::Integer("Height", &C::Height, &C::SetHeight),
      TPropInfo::Boolean("ShowBorder", &C::ShowBorder, &C::SetShowBorder, false),
      TPropInfo::Integer("Border", &C::Border, &C::SetBorder),
      TPropInfo::Integer("FrameSpacing", &C::FrameSpacing, &C::SetFrameSpacing),
      TPropInfo::Boolean("NoResize", &C::NoResize, &C::SetNoResize, true),
      TPropInfo::Boolean("NoScroll", &C::NoScroll, &C::SetNoScroll),
  });
  return info;
}
