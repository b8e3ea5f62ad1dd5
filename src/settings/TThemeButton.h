#pragma once
// A navigation button of a theme (normal or under the mouse): its picture and where and how the caption is
// drawn on it.
#include "TStreamObject.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TThemeButton : public TStreamObject {
  KELVO_STREAM_CLASS(TThemeButton)
public:
  TThemeButton() = default;

  // Picture file of the button, in the shared button folder.
  KELVO_PROPERTY(QString, Filename)
  KELVO_PROPERTY(TPicture, Image)
  // Position of the caption on the button picture.
  KELVO_PROPERTY(qint16, xCenter, 0)
  KELVO_PROPERTY(qint16, yCenter, 0)
  KELVO_PROPERTY(TFont, Font)
  // Rotation of the caption in degrees.
  KELVO_PROPERTY(qint16, Angle, 0)
  KELVO_PROPERTY(bool, AntiAlias, false)
  KELVO_PROPERTY(TAlignment, Alignment, TAlignment::taLeftJustify)
};
