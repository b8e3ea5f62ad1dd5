#pragma once
// Colour and markup texts of the page editor: colours as six lower-case hexadecimal digits (red, green, blue)
// or one of the sixteen HTML 4 colour names, and typed values escaped for markup.
#include "HtmlColor.h"

#include <QColor>
#include <QString>

namespace kelvo::pageeditor {

// Six lower-case hexadecimal digits of red, green and blue (the shared colour texts of the programs).
using ::ColorToHtml;
// The sixteen lower-case names give their colours; any other text loses a leading "#" and its characters
// 1-2, 3-4 and 5-6 are read as hexadecimal red, green and blue (a pair that is not hexadecimal reads 0).
inline QColor HtmlToColor(const QString &text) { return HtmlColorToQColor(text); }

// Escapes a typed value for use between double quotes in an attribute. Template tags stay as they are.
QString EscapeAttributeValue(const QString &value);
// Escapes typed text for use as element content. Template tags stay as they are.
QString EscapeHtmlText(const QString &text);

} // namespace kelvo::pageeditor
