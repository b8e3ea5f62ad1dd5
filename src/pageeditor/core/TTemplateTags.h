#pragma once
// Template tags ("<#Name param=value ...>") in pages that the catalogue builder fills in. Before a page goes
// into the browser engine every tag is replaced by a marker that the engine keeps in place whatever the
// tag's position (text, attribute value, inside a tag, head, between table rows, before <html>); after
// editing every marker becomes its tag again, byte for byte.
#include <QString>
#include <QStringList>

namespace kelvo::pageeditor {

struct TProtectedPage {
  QString text;        // the page with markers in place of the tags
  QStringList tags;    // the original text of tag N
  QStringList markers; // the marker written for tag N (exactly as it appears in `text`)
};

class TTemplateTags {
public:
  // Length of the template tag that starts at `pos` ("<#", a letter or digit, ... ">", double-quoted
  // parameter values may hold ">"), or 0 when no tag starts there.
  static int TagLength(const QString &text, qsizetype pos);

  // Replaces every template tag by a marker suited to where it stands. Tags inside comments, scripts and
  // style sheets stay as they are: the engine keeps those texts unchanged.
  // `rowTemplate`: the page is a run of table rows (a row template), read as if inside a table.
  static TProtectedPage Protect(const QString &source, bool rowTemplate = false);
  // Whether the first element of a page is a table row or cell: a row template.
  static bool IsRowTemplate(const QString &source);

  // Turns every marker (in any of the forms the engine writes it back) into its tag.
  static QString Restore(const QString &text, const QStringList &tags);

  // A fragment produced by the engine writes text the user typed as "&lt;#Name&gt;"; the user meant a
  // template tag, so it becomes "<#Name>". Other escaped angle brackets stay escaped.
  static QString UnescapeTypedTags(const QString &fragment);

  // The tags whose marker the engine did not keep in `serialized` (it drops content it cannot place, for
  // example a tag inside an end tag or a select list).
  static QStringList LostTags(const QString &serialized, const TProtectedPage &page);

  // Non-empty when the page already holds text that looks like a marker, so markers could not be told apart.
  static QString MarkerClash(const QString &source);
};

} // namespace kelvo::pageeditor
