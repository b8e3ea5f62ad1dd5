#pragma once
// How product pictures of one size (thumbnail or large) are made.
#include "TStreamObject.h"

enum class TImageFileFormat { JPG, GIF, Unsupported };

class TProductImage : public TStreamObject {
  KELVO_STREAM_CLASS(TProductImage)
public:
  TProductImage() = default;
  TProductImage(qint32 width, qint32 height) : FWidth(width), FHeight(height) {}

  KELVO_PROPERTY(qint32, Width, 0)
  KELVO_PROPERTY(qint32, Height, 0)
  // Declared default JPG.
  KELVO_PROPERTY(TImageFileFormat, FileFormat, TImageFileFormat::JPG)
  // Keep the picture's proportions when scaling (the property name is spelled so).
  KELVO_PROPERTY(bool, KeepAspectRato, true)
  // JPEG quality.
  KELVO_PROPERTY(qint32, JPGFileCompression, 65)
  KELVO_PROPERTY(TColor, ColorBorder, clBlack)
  // Border width in pixels.
  KELVO_PROPERTY(qint32, ThicknessBorder, 1)
};
