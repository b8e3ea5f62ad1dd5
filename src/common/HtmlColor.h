#pragma once
// Colours written in HTML pages and theme files.
#include "TColor.h"

#include <QColor>
#include <QString>

// A colour from "#RRGGBB", "RRGGBB" or one of the sixteen lower-case colour names ("white", "red" ...);
// empty gives black.
TColor ParseHtmlColor(const QString &text);
// Six lower-case hexadecimal digits RRGGBB, without "#"; system colours are resolved first.
QString ColorToHtml(TColor color);

// The same texts for colours held as QColor (the page editor's colour boxes).
QColor HtmlColorToQColor(const QString &text);
QString ColorToHtml(const QColor &color);
