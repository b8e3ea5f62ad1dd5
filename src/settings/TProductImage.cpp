/*
 * Builds TProductImage's stream table, once, on the first call.
 */
#include "TProductImage.h"

const TClassInfo &TProductImage::StaticClassInfo() {
  using C = TProductImage;
  // The "KeepAspectRato" stream name keeps the property's spelling. FileFormat's names follow
  // TImageFileFormat's order, with JPG as the stated default.
  static const TClassInfo info("TProductImage", {
      TPropInfo::Integer("Width", &C::Width, &C::SetWidth),
      TPropInfo::Integer("Height", &C::Height, &C::SetHeight),
      TPropInfo::Enum("FileFormat", &C::FileFormat, &C::SetFileFormat, {"JPG", "GIF", "Unsupported"},
                      TImageFileFormat::JPG),
      TPropInfo::Boolean("KeepAspectRato", &C::KeepAspectRato, &C::SetKeepAspectRato),
      TPropInfo::Integer("JPGFileCompression", &C::JPGFileCompression, &C::SetJPGFileCompression),
      TPropInfo::Colour("ColorBorder", &C::ColorBorder, &C::SetColorBorder),
      TPropInfo::Integer("ThicknessBorder", &C::ThicknessBorder, &C::SetThicknessBorder),
  });
  return info;
}
