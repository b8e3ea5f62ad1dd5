#pragma once
// The meta tags of the generated pages.
#include "TStreamObject.h"

class TMetaTags : public TStreamObject {
  KELVO_STREAM_CLASS(TMetaTags)
public:
  TMetaTags() = default;

  KELVO_PROPERTY(QString, MetaDescription)
  KELVO_PROPERTY(QString, MetaKeyWords)
};
