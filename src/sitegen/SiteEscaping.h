#pragma once
// Escaping of the values the generator writes into pages. Plain texts of the catalogue (names, codes, titles,
// file names) are made safe for the place they land in; descriptions stay HTML as the merchant wrote them.
#include <QString>

// Text safe inside HTML element content and inside a double- or single-quoted attribute value:
// & < > " ' become character references.
QString HtmlEscape(const QString &text);

// Text safe inside a single- or double-quoted script string: backslash, both quotes, line breaks and "<"
// (so that "</script>" cannot end the script) are escaped.
QString EscapeScriptText(const QString &text);

// Text safe inside HTML element content and a double-quoted attribute value, apostrophes left as they are
// (for script code inside an attribute, whose strings use apostrophes): & < > " become character references.
QString HtmlEscapeText(const QString &text);

// A label of the script-drawn tree: the text is written into the page by the script, so it is escaped for
// HTML element content first (& < > ") and then for the script string; an apostrophe becomes "\'".
QString EscapeTreeLabel(const QString &text);

// A file name or address written into an href/src attribute: HTML-escaped, nothing else.
inline QString AttributeEscape(const QString &text) { return HtmlEscape(text); }
