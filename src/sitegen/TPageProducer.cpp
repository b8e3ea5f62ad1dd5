#include "TPageProducer.h"
#include "TPageCodec.h"

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Splits the parameter text of a tag into name=value items; double quotes group a value with blanks.
QStringList SplitParams(QStringView text) {
  QStringList params;
  QString current;
  bool quoted = false;
  for (QChar c : text) {
    if (c == u'"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && IsBlank(c)) {
      if (!current.isEmpty()) params << current;
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.isEmpty()) params << current;
  return params;
}

// Where the next "<#" begins at or after `from`, or -1. Looks for "<" with the library's fast character
// search (most of a template is markup without tags).
qsizetype FindTagStart(const QString &text, qsizetype from) {
  const qsizetype n = text.size();
  while (from < n) {
    const qsizetype lt = text.indexOf(u'<', from);
    if (lt < 0 || lt + 1 >= n) return -1;
    if (text[lt + 1] == u'#') return lt;
    from = lt + 1;
  }
  return -1;
}

} // namespace

QString TPageProducer::Produce(const QString &templateText, const THTMLTagEvent &handler) {
  QString out;
  out.reserve(templateText.size() + templateText.size() / 4);
  const qsizetype n = templateText.size();
  qsizetype pos = 0;
  while (pos < n) {
    const qsizetype start = FindTagStart(templateText, pos);
    if (start < 0) {
      out += QStringView(templateText).mid(pos);
      break;
    }
    out += QStringView(templateText).mid(pos, start - pos);
    // The name: everything up to a blank or ">".
    qsizetype i = start + 2;
    while (i < n && !IsBlank(templateText[i]) && templateText[i] != u'>' && templateText[i] != u'<') ++i;
    const qsizetype nameEnd = i;
    if (nameEnd == start + 2 || i >= n || templateText[i] == u'<') {
      // Not a tag: copy the "<#" and go on after it.
      out += QLatin1String("<#");
      pos = start + 2;
      continue;
    }
    // Parameters up to the closing ">", which may not lie inside a quoted value.
    bool quoted = false;
    while (i < n && (quoted || templateText[i] != u'>')) {
      if (templateText[i] == u'"') quoted = !quoted;
      ++i;
    }
    if (i >= n) {
      // An unfinished tag stays as it is.
      out += QStringView(templateText).mid(start);
      break;
    }
    const QString name = templateText.mid(start + 2, nameEnd - start - 2);
    const QStringList params = SplitParams(QStringView(templateText).mid(nameEnd, i - nameEnd));
    QString replacement;
    if (handler) handler(name, params, replacement);
    out += replacement;
    pos = i + 1;
  }
  return out;
}

QString TPageProducer::ContentFromString(const QString &templateText) const {
  return Produce(templateText, OnHTMLTag);
}

QString TPageProducer::Content() const {
  if (!HTMLDoc.isEmpty() || HTMLFile.isEmpty()) return ContentFromString(HTMLDoc);
  return ContentFromString(TPageCodec::ReadTemplateFile(HTMLFile));
}
