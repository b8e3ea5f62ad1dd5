/*
 * Maps colours to and from their stream identifiers and resolves system colours to RGB. Only the
 * basic table supplies names for writing, while both tables are searched when reading names.
 * ColorToRGB takes a system colour's index from its low byte. It then asks the running GUI
 * application's palette for the six roles it maps. When that gives no colour, it falls back on the
 * classic table and then on black.
 */
#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace kelvo {
namespace {

struct NamedColor {
  const char *name;
  TColor color;
};

const NamedColor kBasicColors[] = {
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen},     {"clOlive", clOlive},
    {"clNavy", clNavy},   {"clPurple", clPurple}, {"clTeal", clTeal},       {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed},     {"clLime", clLime},       {"clYellow", clYellow},
    {"clBlue", clBlue},   {"clFuchsia", clFuchsia}, {"clAqua", clAqua},     {"clWhite", clWhite},
};

const NamedColor kOtherColors[] = {
    {"clWindow", clWindow},       {"clWindowText", clWindowText}, {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace}, {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},     {"clNone", clNone},             {"clDefault", clDefault},
};

// The classic scheme of system colours by index (0x00BBGGRR).
const TColor kClassicSystemColors[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
    0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933,
    0xF0F0F0};

// Packs the components as 0x00BBGGRR. For example, red 0x12, green 0x34 and blue 0x56 give
// 0x563412.
TColor fromQColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

bool paletteColor(int index, TColor *out) {
  // Without an application object that is a QGuiApplication there is no palette, so the caller
  // falls back on the classic table.
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return false;
  const QPalette pal = QGuiApplication::palette();
  QPalette::ColorRole role;
  // Only these six indices are taken from the palette, and any other index uses the classic table.
  switch (index) {
  case 5: role = QPalette::Base; break;
  case 8: role = QPalette::Text; break;
  case 13: role = QPalette::Highlight; break;
  case 14: role = QPalette::HighlightedText; break;
  case 15: role = QPalette::Button; break;
  case 18: role = QPalette::ButtonText; break;
  default: return false;
  }
  *out = fromQColor(pal.color(QPalette::Active, role));
  return true;
}

} // namespace

// Only the basic table is searched, so system colours, clNone and clDefault get no name, and the
// stream writes them as integers.
bool ColorToIdent(TColor color, QByteArray *ident) {
  for (const NamedColor &c : kBasicColors)
    if (c.color == color) {
      if (ident) *ident = c.name;
      return true;
    }
  return false;
}

bool IdentToColor(QByteArrayView ident, TColor *color) {
  auto find = [&](const auto &table) {
    for (const NamedColor &c : table)
      if (ident.compare(QByteArrayView(c.name), Qt::CaseInsensitive) == 0) {
        if (color) *color = c.color;
        return true;
      }
    return false;
  };
  // The second table makes system colours, clNone and clDefault readable by name, even though
  // ColorToIdent never produces those names.
  return find(kBasicColors) || find(kOtherColors);
}

TColor ColorToRGB(TColor color) {
  // Non-negative values are plain colours, including clNone and clDefault, and are returned as
  // stored.
  if (color >= 0) return color;
  // clHighlight (0x8000000D) gives index 13, which the palette maps. clGrayText (0x80000011) gives
  // index 17, which the palette does not map, so the classic table's entry is used.
  const int index = color & 0xFF;
  TColor resolved;
  if (paletteColor(index, &resolved)) return resolved;
  // The classic table has 31 entries, and any higher index resolves to black.
  if (index < int(std::size(kClassicSystemColors))) return kClassicSystemColors[index];
  return clBlack;
}

} // namespace kelvo
