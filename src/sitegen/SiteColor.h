#pragma once
// Colour texts of generated pages: six lower-case hexadecimal digits (red, green, blue), no "#".
#include <QString>

inline QString ColorToHtml(quint32 color) {
  return QString::asprintf("%.2x%.2x%.2x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
