#pragma once
// Colour texts of the page editor: six lower-case hexadecimal digits (red, green, blue) without "#", and the
// sixteen HTML 4 colour names.
#include <QColor>
#include <QString>

namespace kelvo::pageeditor {

// "%.2x%.2x%.2x" of red, green and blue.
QString ColorToHtml(const QColor &color);
// The sixteen lower-case names give their colours; any other text loses a leading "#" and its characters
// 1-2, 3-4 and 5-6 are read as hexadecimal red, green and blue (a pair that is not hexadecimal reads 0).
QColor HtmlToColor(const QString &text);

// Escapes a typed value for use between double quotes in an attribute. Template tags stay as they are.
QString EscapeAttributeValue(const QString &value);
// Escapes typed text for use as element content. Template tags stay as they are.
QString EscapeHtmlText(const QString &text);

} // namespace kelvo::pageeditor
