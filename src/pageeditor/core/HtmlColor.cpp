/*
 * Converts between QColor and the editor's colour texts, and escapes typed text for HTML output.
 * Both escapers share Escape, which copies template tags found by TTemplateTags untouched and
 * escapes only the characters around them.
 */
#include "HtmlColor.h"

#include "TTemplateTags.h"

#include <QHash>

namespace kelvo::pageeditor {

QString ColorToHtml(const QColor &color) {
  const QColor c = color.toRgb();
  // Any colour spec is converted to RGB first; %.2x pads each channel to two digits, so red 255,
  // green 8, blue 0 gives "ff0800".
  return QString::asprintf("%.2x%.2x%.2x", c.red(), c.green(), c.blue());
}

QColor HtmlToColor(const QString &text) {
  static const QHash<QString, QRgb> names{
      {"white", 0xFFFFFF}, {"black", 0x000000}, {"lime", 0x00FF00},    {"yellow", 0xFFFF00},
      {"green", 0x008000}, {"aqua", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"maroon", 0x800000},
      {"olive", 0x808000}, {"silver", 0xC0C0C0}, {"navy", 0x000080},   {"red", 0xFF0000},
      {"purple", 0x800080}, {"blue", 0x0000FF}, {"gray", 0x808080},    {"teal", 0x008080}};
  // Names must match exactly; "Red" is not found and is read as hexadecimal.
  const auto it = names.constFind(text);
  if (it != names.constEnd()) return QColor::fromRgb(*it);
  QString hex = text.startsWith(u'#') ? text.mid(1) : text;
  // Each pair is read on its own, so a short text gives zeros: "abc" reads ab as 171, c as 12, and
  // the empty third pair as 0.
  auto pair = [&](int at) {
    bool ok = false;
    const int v = hex.mid(at, 2).toInt(&ok, 16);
    return ok ? v : 0;
  };
  return QColor(pair(0), pair(2), pair(4));
}

namespace {
QString Escape(const QString &value, bool attribute) {
  QString out;
  out.reserve(value.size() + 8);
  for (qsizetype i = 0; i < value.size();) {
    // Template tags are checked before any single character, so an & or < inside a tag is never
    // escaped.
    if (const int len = TTemplateTags::TagLength(value, i)) {
      out += QStringView(value).mid(i, len);
      i += len;
      continue;
    }
    const QChar c = value.at(i++);
    // Double quotes are escaped only for attributes and single quotes never, so attribute values
    // must be placed in double quotes.
    if (c == u'&') out += QStringLiteral("&amp;");
    else if (c == u'"' && attribute) out += QStringLiteral("&quot;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else out += c;
  }
  return out;
}
} // namespace

QString EscapeAttributeValue(const QString &value) { return Escape(value, true); }
QString EscapeHtmlText(const QString &text) { return Escape(text, false); }

} // namespace kelvo::pageeditor
