/*
 * Declares the streamed settings of one frame of the site's frame set, each with its starting
 * value.
 */
#pragma once
// A frame of the site's frame set.
#include "TStreamObject.h"

// The stream table in TFrame.cpp names these values in this order, so reordering them changes how
// stored orientations are read.
enum class TFrameOrientation { Horizontal, Vertical, Both, Other };

class TFrame : public TStreamObject {
  KELVO_STREAM_CLASS(TFrame)
public:
  TFrame() = default;

  KELVO_PROPERTY(TColor, Color, clWhite)
  KELVO_PROPERTY(QStringList, FrameHTML)
  KELVO_PROPERTY(QString, FrameDefaultName)
  KELVO_PROPERTY(TFrameOrientation, Orientation, TFrameOrientation::Horizontal)
  KELVO_PROPERTY(qint32, Width, 0)
  KELVO_PROPERTY(qint32, Height, 0)
  // Declared default false.
  KELVO_PROPERTY(bool, ShowBorder, false)
  KELVO_PROPERTY(qint32, Border, 0)
  KELVO_PROPERTY(qint32, FrameSpacing, 0)
  // Declared default true.
  KELVO_PROPERTY(bool, NoResize, true)
  KELVO_PROPERTY(bool, NoScroll, false)
};
