/*
 * Protect makes one left-to-right pass (TProtector) that copies the page into TProtectedPage.text.
 * Each template tag is replaced by a marker numbered in order of appearance, and its tag and
 * marker are stored at that index. TContext follows just enough of the element nesting to pick the
 * marker kind. Restore maps every marker form back to tags[n] by its number. LostTags finds
 * markers a serialization no longer holds, and MarkerClash refuses pages that already contain
 * marker-like text.
 */
#include "TTemplateTags.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace kelvo::pageeditor {
namespace {

// These two characters enclose the tag number in Value markers. MarkerClash rejects pages that
// already hold either of them, so Restore can read every such pair as a marker.
constexpr char16_t kValueOpen = 0xE000;  // marker inside attribute values and RCDATA text
constexpr char16_t kValueClose = 0xE001;

// Text markers are elements in flowing text, and Comment markers stand where an element is not
// used. Attribute and GluedAttribute stand among a tag's attributes. Value markers sit inside
// attribute values, select lists and title or textarea text.
enum class TMarkerKind { Text, Comment, Attribute, GluedAttribute, Value };

// Escapes &, <, > and the no-break space for the content of a Text marker; Restore takes the tag's
// real text from tags[n], not from this content.
QString EscapeText(const QString &s) {
  QString r;
  r.reserve(s.size() + 16);
  for (QChar c : s) {
    if (c == u'&') r += QStringLiteral("&amp;");
    else if (c == u'<') r += QStringLiteral("&lt;");
    else if (c == u'>') r += QStringLiteral("&gt;");
    else if (c == QChar(0xA0)) r += QStringLiteral("&nbsp;");
    else r += c;
  }
  return r;
}

// Examples for tag 3: Comment gives <!--kelvo-tag:3-->, Attribute gives data-kelvo-tag-3="", and
// GluedAttribute gives the same with a leading blank and "x" after the number.
QString Marker(TMarkerKind kind, int n, const QString &tag) {
  switch (kind) {
  case TMarkerKind::Text:
    // Written the way the engine writes it back, so untouched markers read the same before and after.
    return QStringLiteral("<kelvo-tag contenteditable=\"false\" data-n=\"%1\">%2</kelvo-tag>").arg(n).arg(EscapeText(tag));
  case TMarkerKind::Comment:
    return QStringLiteral("<!--kelvo-tag:%1-->").arg(n);
  case TMarkerKind::Attribute:
    return QStringLiteral("data-kelvo-tag-%1=\"\"").arg(n);
  case TMarkerKind::GluedAttribute:
    return QStringLiteral(" data-kelvo-tag-%1x=\"\"").arg(n);
  case TMarkerKind::Value:
    return QString(QChar(kValueOpen)) + QString::number(n) + QChar(kValueClose);
  }
  return {};
}

// Only ASCII letters start a tag name, so "< b" or "<é" is copied as text.
bool IsNameStart(QChar c) { return c.isLetter() && c.unicode() < 128; }
bool IsNameChar(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'); }

bool StartsWithCi(const QString &s, qsizetype pos, QLatin1StringView what) {
  return QStringView(s).mid(pos, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

const QSet<QString> &HeadElements() {
  static const QSet<QString> s{"html", "head", "title", "meta", "link", "style", "script", "base", "noscript"};
  return s;
}
const QSet<QString> &RawTextElements() {
  static const QSet<QString> s{"script", "style", "xmp", "iframe", "noembed", "noframes", "plaintext"};
  return s;
}
const QSet<QString> &TableContainers() {
  static const QSet<QString> s{"table", "tbody", "thead", "tfoot", "tr", "colgroup"};
  return s;
}
const QSet<QString> &TrackedElements() {
  static const QSet<QString> s{"table", "tbody", "thead", "tfoot", "tr", "td", "th", "caption", "colgroup",
                               "select", "option", "optgroup"};
  return s;
}

// Tracks just enough of the document structure to know how a tag at the current place must be marked.
class TContext {
public:
  // A row template is read as if a table were open and the body had started, so a tag between rows
  // gets a Comment marker.
  void StartInTable() {
    stack_.append(QStringLiteral("table"));
    bodyStarted_ = true;
  }
  void StartTag(const QString &name) {
    if (name == "head") inHead_ = true;
    // Any element not in the head list, such as p or table, starts the body and ends the head.
    if (name == "body" || !HeadElements().contains(name)) {
      bodyStarted_ = true;
      inHead_ = false;
    }
    if (!TrackedElements().contains(name)) return;
    auto popTo = [this](std::initializer_list<const char *> names) {
      while (!stack_.isEmpty()) {
        for (const char *n : names)
          if (stack_.last() == QLatin1String(n)) return;
        stack_.removeLast();
      }
    };
    // These pops stand for implied end tags. A new row pops back to the nearest table or section;
    // a cell pops to the nearest row, section or table; a section, caption or colgroup pops to its
    // table. A stack holding none of these is emptied.
    if (name == "tr") popTo({"table", "tbody", "thead", "tfoot"});
    else if (name == "td" || name == "th") popTo({"tr", "table", "tbody", "thead", "tfoot"});
    else if (name == "tbody" || name == "thead" || name == "tfoot" || name == "caption" || name == "colgroup")
      popTo({"table"});
    else if (name == "option" && !stack_.isEmpty() && stack_.last() == "option") stack_.removeLast();
    stack_.append(name);
  }
  void EndTag(const QString &name) {
    if (name == "head") inHead_ = false;
    if (name == "body" || name == "html") afterBody_ = true;
    if (!TrackedElements().contains(name)) return;
    // An end tag closes the latest open element of that name and everything opened after it; a
    // stray end tag changes nothing.
    const qsizetype at = stack_.lastIndexOf(name);
    if (at >= 0) stack_.resize(at);
  }
  void Text() {
    if (!inHead_) bodyStarted_ = true;
  }
  TMarkerKind TextMarker() const {
    // A Comment marker is used before the body, in the head, after </body> or </html>, and
    // directly inside table structure. Inside select, option or optgroup the marker is a Value
    // marker; anywhere else it is a visible element.
    if (!bodyStarted_ || inHead_ || afterBody_) return TMarkerKind::Comment;
    if (!stack_.isEmpty()) {
      const QString &top = stack_.last();
      if (TableContainers().contains(top)) return TMarkerKind::Comment;
      if (top == "select" || top == "option" || top == "optgroup") return TMarkerKind::Value;
    }
    return TMarkerKind::Text;
  }

private:
  QStringList stack_;
  bool inHead_ = false;
  bool bodyStarted_ = false;
  bool afterBody_ = false;
};

class TProtector {
public:
  TProtector(const QString &s, bool rowTemplate) : s_(s) {
    if (rowTemplate) ctx_.StartInTable();
  }

  TProtectedPage Run() {
    while (i_ < s_.size()) {
      const QChar c = s_.at(i_);
      if (c == u'<') {
        // A template tag counts as text for the context, so a tag before any element starts the
        // body.
        if (const int len = TTemplateTags::TagLength(s_, i_)) {
          Emit(ctx_.TextMarker(), len);
          ctx_.Text();
          continue;
        }
        // Comments, declarations and processing instructions are copied whole, so template tags
        // inside them stay as they are; one without its terminator runs to the end of the page.
        if (StartsWithCi(s_, i_, QLatin1StringView("<!--"))) {
          CopyThrough(QStringLiteral("-->"), i_ + 4);
          continue;
        }
        if (i_ + 1 < s_.size() && (s_.at(i_ + 1) == u'!' || s_.at(i_ + 1) == u'?')) {
          CopyThrough(QStringLiteral(">"), i_ + 2);
          continue;
        }
        if (i_ + 1 < s_.size() && IsNameStart(s_.at(i_ + 1))) {
          Tag(false);
          continue;
        }
        if (i_ + 2 < s_.size() && s_.at(i_ + 1) == u'/' && IsNameStart(s_.at(i_ + 2))) {
          Tag(true);
          continue;
        }
      }
      if (!c.isSpace()) ctx_.Text();
      out_ += c;
      ++i_;
    }
    return std::move(page_);
  }

private:
  void Emit(TMarkerKind kind, int len) {
    const QString tag = s_.mid(i_, len);
    // The marker number is the tag's index, so tags[n] and markers[n] always describe the same
    // tag.
    const int n = static_cast<int>(page_.tags.size());
    QString marker = Marker(kind, n, tag);
    page_.tags.append(tag);
    page_.markers.append(marker);
    out_ += marker;
    i_ += len;
  }

  void CopyThrough(const QString &end, qsizetype from) {
    qsizetype e = s_.indexOf(end, from);
    e = e < 0 ? s_.size() : e + end.size();
    out_ += QStringView(s_).mid(i_, e - i_);
    i_ = e;
  }

  // A start or end tag: its name, then attributes, where template tags become attribute or value markers.
  void Tag(bool endTag) {
    const qsizetype nameStart = i_ + (endTag ? 2 : 1);
    qsizetype p = nameStart;
    while (p < s_.size() && IsNameChar(s_.at(p))) ++p;
    const QString name = s_.mid(nameStart, p - nameStart).toLower();
    out_ += QStringView(s_).mid(i_, p - i_);
    i_ = p;
    while (i_ < s_.size()) {
      const QChar c = s_.at(i_);
      if (c == u'>') {
        out_ += c;
        ++i_;
        break;
      }
      if (c == u'<' && TTemplateTags::TagLength(s_, i_)) {
        const int len = TTemplateTags::TagLength(s_, i_);
        // An attribute needs a blank before it; a tag glued to what precedes it gets a marker that
        // carries its own blank, so restoring gives back exactly the original text.
        Emit(out_.isEmpty() || out_.back().isSpace() ? TMarkerKind::Attribute : TMarkerKind::GluedAttribute, len);
        continue;
      }
      // Inside a quoted value every template tag becomes a Value marker; a quote that is never
      // closed copies to the end of the page.
      if (c == u'"' || c == u'\'') { // a quoted value (after "=")
        out_ += c;
        ++i_;
        while (i_ < s_.size() && s_.at(i_) != c) {
          if (s_.at(i_) == u'<') {
            if (const int len = TTemplateTags::TagLength(s_, i_)) {
              Emit(TMarkerKind::Value, len);
              continue;
            }
          }
          out_ += s_.at(i_++);
        }
        if (i_ < s_.size()) out_ += s_.at(i_++);
        continue;
      }
      if (c == u'=') { // an unquoted value may hold a template tag whose ">" does not end this tag
        out_ += c;
        ++i_;
        while (i_ < s_.size() && s_.at(i_).isSpace()) out_ += s_.at(i_++);
        if (i_ < s_.size() && (s_.at(i_) == u'"' || s_.at(i_) == u'\'')) continue;
        // Example: in <a href=<#Url>> the template tag's ">" is taken into the Value marker, and
        // the next ">" closes the a tag.
        while (i_ < s_.size() && !s_.at(i_).isSpace() && s_.at(i_) != u'>') {
          if (s_.at(i_) == u'<') {
            if (const int len = TTemplateTags::TagLength(s_, i_)) {
              Emit(TMarkerKind::Value, len);
              continue;
            }
          }
          out_ += s_.at(i_++);
        }
        continue;
      }
      out_ += c;
      ++i_;
    }
    if (endTag) {
      ctx_.EndTag(name);
      return;
    }
    ctx_.StartTag(name);
    // Raw-text content is copied untouched up to its end tag; title and textarea content is
    // scanned, and its template tags become Value markers.
    if (RawTextElements().contains(name)) {
      SkipToEndTag(name, false);
    } else if (name == "title" || name == "textarea") {
      SkipToEndTag(name, true);
    }
  }

  // The content of a raw-text or RCDATA element up to its end tag.
  void SkipToEndTag(const QString &name, bool markTags) {
    const QString end = QStringLiteral("</") + name;
    while (i_ < s_.size()) {
      if (s_.at(i_) == u'<') {
        // The name must not go on after the end-tag text, so "</scripts" does not end a script.
        if (StartsWithCi(s_, i_, QLatin1StringView(end.toLatin1())) &&
            (i_ + end.size() >= s_.size() || !IsNameChar(s_.at(i_ + end.size()))))
          return;
        if (markTags) {
          if (const int len = TTemplateTags::TagLength(s_, i_)) {
            Emit(TMarkerKind::Value, len);
            continue;
          }
        }
      }
      out_ += s_.at(i_++);
    }
  }

  const QString &s_;
  qsizetype i_ = 0;
  QString &out_ = page_.text;
  TProtectedPage page_;
  TContext ctx_;
};

} // namespace

int TTemplateTags::TagLength(const QString &s, qsizetype pos) {
  // A tag needs "<#" followed by an ASCII letter or digit, so "<#" at the very end, or "<# x>", is
  // no tag.
  if (pos + 2 >= s.size() || s.at(pos) != u'<' || s.at(pos + 1) != u'#') return 0;
  const QChar first = s.at(pos + 2);
  if (!(first.unicode() < 128 && first.isLetterOrNumber())) return 0;
  qsizetype p = pos + 2;
  bool quoted = false;
  while (p < s.size()) {
    const QChar c = s.at(p);
    // Double quotes switch a quoted state in which ">" and "<" are plain text; a "<" outside
    // quotes, or no closing ">", means no tag. Example: <#Img alt="a>b"> has length 16.
    if (c == u'"') quoted = !quoted;
    else if (!quoted && c == u'>') return static_cast<int>(p - pos + 1);
    else if (!quoted && c == u'<') return 0;
    ++p;
  }
  return 0;
}

TProtectedPage TTemplateTags::Protect(const QString &source, bool rowTemplate) {
  return TProtector(source, rowTemplate).Run();
}

bool TTemplateTags::IsRowTemplate(const QString &source) {
  // Blanks, comments and template tags before the first element are skipped, so "<#x>\n<tr>" is a
  // row template while "<table><tr>" is not.
  static const QRegularExpression re(QStringLiteral("^(?:\\s+|<!--[\\s\\S]*?-->|<#[^>]*>)*<(tr|td|th|tbody|thead|tfoot)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(source).hasMatch();
}

QString TTemplateTags::Restore(const QString &text, const QStringList &tags) {
  static const QRegularExpression re(
      QStringLiteral("<kelvo-tag\\b[^>]*?\\bdata-n=\"(\\d+)\"[^>]*>[\\s\\S]*?</kelvo-tag>"
                     "|<!--kelvo-tag:(\\d+)-->"
                     "| data-kelvo-tag-(\\d+)x(?:=\"\")?"
                     "|data-kelvo-tag-(\\d+)(?:=\"\")?"
                     "|\\x{E000}(\\d+)\\x{E001}"));
  QString out;
  out.reserve(text.size());
  qsizetype last = 0;
  auto it = re.globalMatch(text);
  while (it.hasNext()) {
    const auto m = it.next();
    int n = -1;
    // Only the alternative that matched captures digits, which gives n. A number with no tag, such
    // as 9 on a page with five tags, leaves the marker text as it stands.
    for (int g = 1; g <= 5; ++g)
      if (m.capturedLength(g) > 0) n = m.captured(g).toInt();
    out += QStringView(text).mid(last, m.capturedStart() - last);
    if (n >= 0 && n < tags.size()) out += tags.at(n);
    else out += m.captured(0);
    last = m.capturedEnd();
  }
  out += QStringView(text).mid(last);
  return out;
}

QString TTemplateTags::UnescapeTypedTags(const QString &fragment) {
  // The lazy match ends at the first "&gt;", and the inner text may hold no raw angle brackets.
  // &amp; is decoded last, so "&amp;quot;" becomes "&quot;" and not a quote.
  static const QRegularExpression re(QStringLiteral("&lt;#([A-Za-z0-9][^<>]*?)&gt;"));
  QString out;
  qsizetype last = 0;
  auto it = re.globalMatch(fragment);
  while (it.hasNext()) {
    const auto m = it.next();
    out += QStringView(fragment).mid(last, m.capturedStart() - last);
    QString inner = m.captured(1);
    inner.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    inner.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    inner.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    out += QStringLiteral("<#") + inner + QLatin1Char('>');
    last = m.capturedEnd();
  }
  out += QStringView(fragment).mid(last);
  return out;
}

QStringList TTemplateTags::LostTags(const QString &serialized, const TProtectedPage &page) {
  QStringList lost;
  for (int n = 0; n < page.tags.size(); ++n) {
    const QString &marker = page.markers.at(n);
    QString key;
    // A Text marker is looked for by its data-n attribute alone, matching Restore, which accepts
    // other attributes around it; other markers are looked for by their text without the glued
    // marker's leading blank.
    if (marker.startsWith(QStringLiteral("<kelvo-tag"))) key = QStringLiteral("data-n=\"%1\"").arg(n);
    else key = marker.trimmed();
    if (!serialized.contains(key)) lost.append(page.tags.at(n));
  }
  return lost;
}

QString TTemplateTags::MarkerClash(const QString &source) {
  // The marker name is matched in any case, and either bracket character counts; an empty result
  // means protection can go ahead.
  if (source.contains(QStringLiteral("kelvo-tag"), Qt::CaseInsensitive) || source.contains(QChar(kValueOpen)) ||
      source.contains(QChar(kValueClose)))
    return QCoreApplication::translate("TPageDocument",
                                       "The page holds text that the editor uses to keep template tags.");
  return {};
}

} // namespace kelvo::pageeditor
