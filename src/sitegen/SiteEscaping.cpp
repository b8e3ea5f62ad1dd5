/*
 * Escapes catalogue texts for the place they are written in generated pages. HtmlEscape and
 * HtmlEscapeText replace characters with character references, returning the input itself when
 * HasNone finds none of them. EscapeScriptText always builds a new string with backslash escapes.
 * EscapeTreeLabel chains HtmlEscapeText and then EscapeScriptText.
 */
#include "SiteEscaping.h"

namespace {
// True when the text holds none of the characters escaping changes (most names and numbers), so the text
// itself can be given back without a copy.
bool HasNone(const QString &text, const char16_t *special) {
  // Each character is compared with each special character until a match, at most the text length
  // times the number of specials.
  for (QChar c : text)
    for (const char16_t *s = special; *s; ++s)
      if (c.unicode() == *s) return false;
  return true;
}
} // namespace

QString HtmlEscape(const QString &text) {
  if (HasNone(text, u"&<>\"'")) return text;
  QString out;
  // The extra 8 gives room for a reference or two before the string must grow.
  out.reserve(text.size() + 8);
  for (QChar c : text) {
    switch (c.unicode()) {
    case '&': out += QLatin1String("&amp;"); break;
    case '<': out += QLatin1String("&lt;"); break;
    case '>': out += QLatin1String("&gt;"); break;
    case '"': out += QLatin1String("&quot;"); break;
    case '\'': out += QLatin1String("&#39;"); break;
    default: out += c;
    }
  }
  return out;
}

QString EscapeScriptText(const QString &text) {
  QString out;
  out.reserve(text.size() + 8);
  for (QChar c : text) {
    switch (c.unicode()) {
    case '\\': out += QLatin1String("\\\\"); break;
    case '\'': out += QLatin1String("\\'"); break;
    case '"': out += QLatin1String("\\\""); break;
    case '\r': out += QLatin1String("\\r"); break;
    case '\n': out += QLatin1String("\\n"); break;
    case '<': out += QLatin1String("\\x3C"); break;
    // U+2028 and U+2029 are line terminators in JavaScript source, so left raw they would break a
    // string literal.
    case 0x2028: out += QLatin1String("\\u2028"); break;
    case 0x2029: out += QLatin1String("\\u2029"); break;
    default: out += c;
    }
  }
  return out;
}

QString HtmlEscapeText(const QString &text) {
  if (HasNone(text, u"&<>\"")) return text;
  QString html;
  html.reserve(text.size() + 8);
  for (QChar c : text) {
    switch (c.unicode()) {
    case '&': html += QLatin1String("&amp;"); break;
    case '<': html += QLatin1String("&lt;"); break;
    case '>': html += QLatin1String("&gt;"); break;
    case '"': html += QLatin1String("&quot;"); break;
    default: html += c;
    }
  }
  return html;
}

// The order matters: O'Neil & Co becomes O\'Neil &amp; Co, because the apostrophe survives the
// HTML step and is then escaped for the script.
QString EscapeTreeLabel(const QString &text) { return EscapeScriptText(HtmlEscapeText(text)); }
