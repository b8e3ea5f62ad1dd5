#pragma once
// The product detail pages of a theme.
#include "TStreamObject.h"

class TProductDetailedLayout : public TStreamObject {
  KELVO_STREAM_CLASS(TProductDetailedLayout)
public:
  TProductDetailedLayout() = default;

  // Generate a page per product.
  KELVO_PROPERTY(bool, ShowDetailedPages, true)
  KELVO_PROPERTY(bool, Border, true)
  KELVO_PROPERTY(qint32, Layout, 0)
  KELVO_PROPERTY(TColor, CellColor1, clWhite)
  KELVO_PROPERTY(TColor, CellColor2, clWhite)
  KELVO_PROPERTY(TColor, CellColor3, clWhite)
  KELVO_PROPERTY(TColor, CellColor4, clWhite)
  KELVO_PROPERTY(TColor, TextColor, clBlack)
};
