#pragma once
// Colours as the store settings keep them: a 32-bit value with red in the lowest byte, then green, then blue
// (0x00BBGGRR). Values with the top bit set name a system colour (0x80000000 + the system colour index).
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours (resolved by ColorToRGB).
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindow = static_cast<TColor>(0x80000005u);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008u);
constexpr TColor clHighlight = static_cast<TColor>(0x8000000Du);
constexpr TColor clHighlightText = static_cast<TColor>(0x8000000Eu);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);
constexpr TColor clGrayText = static_cast<TColor>(0x80000011u);
constexpr TColor clBtnText = static_cast<TColor>(0x80000012u);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

namespace kelvo {

// The identifier of a colour that equals one of the sixteen basic colours ("clBlack" ... "clWhite");
// false for any other colour.
bool ColorToIdent(TColor color, QByteArray *ident);
// The colour named by an identifier (the sixteen basic colours and the system colours above, any letter case).
bool IdentToColor(QByteArrayView ident, TColor *color);
// Resolves a system colour to its current value (the application palette where there is one, otherwise the
// classic scheme); any other colour is returned without its top byte.
TColor ColorToRGB(TColor color);

} // namespace kelvo
