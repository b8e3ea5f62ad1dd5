#pragma once
// The product list pages of a theme.
#include "TStreamObject.h"

class TProductBriefLayout : public TStreamObject {
  KELVO_STREAM_CLASS(TProductBriefLayout)
public:
  static constexpr qint32 kDefaultProductsPerPageCount = 10;
  TProductBriefLayout() = default;

  // Width is a percentage (otherwise pixels).
  KELVO_PROPERTY(bool, WidthPercentage, false)
  KELVO_PROPERTY(qint32, Width, 460)
  KELVO_PROPERTY(bool, Border, true)
  // Products per list page (declared default 10).
  KELVO_PROPERTY(qint32, ProductsPerPageCount, kDefaultProductsPerPageCount)
  // Name of the list layout.
  KELVO_PROPERTY(QString, Layout)
  KELVO_PROPERTY(TColor, CellColor1, clBlack)
  KELVO_PROPERTY(TColor, CellColor2, clBlack)
  KELVO_PROPERTY(TColor, CellColor3, clBlack)
  KELVO_PROPERTY(TColor, CellColor4, clBlack)
  KELVO_PROPERTY(TColor, TextColor, clBlack)
};
