/*
 * Builds TGeneralButton's stream table. The picture streams as a Picture entry beside the FileName
 * text that names the button's picture file.
 */
#include "TGeneralButton.h"

const TClassInfo &TGeneralButton::StaticClassInfo() {
  using C = TGeneralButton;
  static const TClassInfo info("TGeneralButton", {
      TPropInfo::Text("Title", &C::Title, &C::SetTitle),
      TPropInfo::Text("FileName", &C::FileName, &C::SetFileName),
      TPropInfo::Text("Caption", &C::Caption, &C::SetCaption),
      TPropInfo::Picture("Picture", &C::Picture, &C::SetPicture),
      TPropInfo::Text("URL", &C::URL, &C::SetURL),
  });
  return info;
}
