#pragma once
// A button of the generated pages (the buy button).
#include "TStreamObject.h"

class TGeneralButton : public TStreamObject {
  KELVO_STREAM_CLASS(TGeneralButton)
public:
  TGeneralButton() = default;

  KELVO_PROPERTY(QString, Title)
  // Picture file of the button.
  KELVO_PROPERTY(QString, FileName)
  KELVO_PROPERTY(QString, Caption)
  KELVO_PROPERTY(TPicture, Picture)
  KELVO_PROPERTY(QString, URL)
};
