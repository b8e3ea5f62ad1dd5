/*
 * Converts between HTML colour texts and TColor values, whose low byte holds red, the next byte
 * green and the next blue; the QColor overloads go through the same TColor form.
 */
#include "HtmlColor.h"

#include <QHash>

TColor ParseHtmlColor(const QString &text) {
  if (text.isEmpty()) return clBlack;
  static const QHash<QString, TColor> names = {
      {"white", clWhite},   {"black", clBlack},   {"lime", clLime},     {"yellow", clYellow},
      {"green", clGreen},   {"aqua", clAqua},     {"fuchsia", clFuchsia}, {"maroon", clMaroon},
      {"olive", clOlive},   {"silver", clSilver}, {"navy", clNavy},     {"red", clRed},
      {"purple", clPurple}, {"blue", clBlue},     {"gray", clGray},     {"teal", clTeal}};
  // Names match exactly, so "Red" is not found here and falls through to digit parsing.
  if (const auto it = names.constFind(text); it != names.constEnd()) return *it;
  const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
  // Each pair of hexadecimal digits; a pair that is missing or not hexadecimal counts as 0.
  auto component = [&](int from) {
    bool ok = false;
    const int v = digits.mid(from, 2).toInt(&ok, 16);
    return ok ? v : 0;
  };
  // "#FF8000": red FF = 255, green 80 = 128, blue 00 = 0, giving 0x0080FF; a short text such as
  // "#FFF" gets blue 0.
  return component(0) | (component(2) << 8) | (component(4) << 16);
}

QString ColorToHtml(TColor color) {
  const TColor rgb = kelvo::ColorToRGB(color);
  // %.2x pads each byte to two lower-case digits, written red first.
  return QString::asprintf("%.2x%.2x%.2x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QColor HtmlColorToQColor(const QString &text) {
  const TColor c = ParseHtmlColor(text);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString ColorToHtml(const QColor &color) {
  const QColor c = color.toRgb();
  return ColorToHtml(TColor(c.red() | (c.green() << 8) | (c.blue() << 16)));
}
