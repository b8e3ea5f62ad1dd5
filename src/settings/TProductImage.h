#pragma once
// How product pictures of one size (thumbnail or large) are made.
#include "TStreamObject.h"

enum class TImageFileFormat { JPG, GIF, Unsupported };

class TProductImage : public TStreamObject {
  KELVO_STREAM_CLASS(TProductImage)
public:
  // The size "Keep Original Size" stores: pictures are then kept at their own size, never scaled (whatever
  // KeepAspectRato says).
  static constexpr qint32 kOriginalSize = 9999;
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

public:
  // True when pictures keep their own size ("Keep Original Size").
  bool KeepsOriginalSize() const { return FWidth >= kOriginalSize && FHeight >= kOriginalSize; }
};
