#pragma once
// A font as the store settings keep it (the caption font of a navigation button): name, height, colour,
// character set and style. The object stream writes it as "Font.Charset", "Font.Color", "Font.Height",
// "Font.Name" and "Font.Style".
#include "TColor.h"

#include <QFlags>
#include <QString>

enum class TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

class TFont {
public:
  static constexpr int kPixelsPerInch = 96;
  static constexpr quint8 kDefaultCharset = 1;

  QString Name = QStringLiteral("MS Sans Serif");
  // Negative: the character height in pixels at 96 pixels per inch (what the stream stores).
  qint32 Height = -11;
  TColor Color = clWindowText;
  quint8 Charset = kDefaultCharset;
  TFontStyles Style;

  // The size in points, derived from Height, and its setter.
  int Size() const;
  void SetSize(int points);

  bool operator==(const TFont &other) const = default;
};

namespace kelvo {
// Multiplies and divides with rounding half away from zero, as the font size conversions need.
int MulDiv(int number, int numerator, int denominator);
} // namespace kelvo
