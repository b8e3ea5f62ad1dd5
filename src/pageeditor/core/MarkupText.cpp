/*
 * Escapes typed text for markup while copying template tags through untouched. The two public
 * functions differ only in whether a double quote becomes &quot;.
 */
#include "MarkupText.h"

#include "TTemplateTags.h"

#include <QHash>

namespace kelvo::pageeditor {

namespace {
QString Escape(const QString &value, bool attribute) {
  QString out;
  out.reserve(value.size() + 8);
  for (qsizetype i = 0; i < value.size();) {
    // A non-zero TagLength is taken as a tag of that many characters starting at i. It is copied
    // whole, so none of its brackets is escaped.
    if (const int len = TTemplateTags::TagLength(value, i)) {
      out += QStringView(value).mid(i, len);
      i += len;
      continue;
    }
    const QChar c = value.at(i++);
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
