#pragma once
// The navigation tree of a theme.
#include "TStreamObject.h"

class TTreeLayout : public TStreamObject {
  KELVO_STREAM_CLASS(TTreeLayout)
public:
  TTreeLayout() = default;

  KELVO_PROPERTY(TColor, FontColor, clBlack)
  KELVO_PROPERTY(TColor, HighlightColor, clBlack)
  // HTML font size (1 to 7).
  KELVO_PROPERTY(qint32, FontSize, 0)
  KELVO_PROPERTY(QString, FontName)
  // Heading of the navigation tree ("Product Catalogue" for a new catalogue).
  KELVO_PROPERTY(QString, Title)
  // The root of the tree starts expanded, so the top-level categories are visible.
  KELVO_PROPERTY(bool, ExpandLevel1, false)
  // Name of the icon set: a folder of the shared tree-icon folder.
  KELVO_PROPERTY(QString, TreeIcons)
  KELVO_PROPERTY(bool, ShowBGGraphic, false)
  // Background picture of the tree frame.
  KELVO_PROPERTY(QString, BGGraphic)
};
