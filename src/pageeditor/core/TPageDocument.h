#pragma once
// One page file as the editor holds it: its text, character set and base folder, the protected form the
// browser engine edits, and the way the engine's result is turned back into the page's own text.
#include "TPageCharset.h"
#include "TTemplateTags.h"

#include <QList>
#include <QString>

namespace kelvo::pageeditor {

class TPageDocument {
public:
  // Reads a page file. False with `error` when it cannot be read or decoded; `frameset` is set when the
  // page is a frameset, which the editor refuses ("Framesets can not be opened").
  bool Load(const QString &path, QString *error, bool *frameset = nullptr);
  // A new empty page (never saved).
  void New();
  // Replaces the page's text (what the source view holds) and protects it again.
  void SetSource(const QString &source);

  // Whether a text holds a frameset (compared in lower case).
  static bool IsFrameset(const QString &text);

  const QString &Source() const { return source_; }
  const QString &Path() const { return path_; }
  QString BaseFolder() const; // folder of Path() with a trailing separator, empty for a page never saved
  const QByteArray &Charset() const { return charset_; }
  const TProtectedPage &Protected() const { return protected_; }
  // What the engine loads: the protected text, inside a table when the page is a run of table rows (the
  // engine drops rows that stand outside a table).
  QString WysiwygText() const;

  // Why the page cannot be edited in the WYSIWYG view (empty when it can).
  const QString &WysiwygBlockReason() const { return blockReason_; }

  // The engine's text of the page right after loading the protected text. Checks that every template tag
  // survived the engine; otherwise the page is for the source view only.
  void SetLoadedSerialization(const QString &before);
  const QString &LoadedSerialization() const { return before_; }

  // The page's text after the user's editing, given the engine's text now: unchanged regions come from
  // the page's own text, changed ones from the engine, with typed template tags restored, links into the
  // page's folder made relative and line ends as in the page.
  QString EditedSource(const QString &after, QString *protectedText = nullptr) const;
  // Takes the edited text as the page's text while the engine keeps its document: `after` becomes the
  // engine's reference text, so later edits are compared with it. The page's text of every engine text
  // taken since loading is remembered, so edits undone after saving give back that text byte for byte.
  void AcceptEdited(const QString &after);

  // Links and pictures addressed as "file://" + base folder become relative with forward slashes.
  static QString RelativizeLocalLinks(const QString &text, const QString &baseFolder);

  // Writes `text` to `path` in its declared character set (else the page's own) through a temporary file.
  // On success the document takes `path` and `text`.
  bool Save(const QString &path, const QString &text, QString *error);

private:
  void Protect();

  QString path_;
  QString source_;
  QByteArray charset_ = DefaultPageCharset();
  bool bom_ = false;
  bool rowTemplate_ = false;
  TProtectedPage protected_;
  QString before_;
  // Engine texts taken since loading with the page's own text (and protected text) for each, newest last.
  struct TTakenState {
    QString after, source, protectedText;
  };
  QList<TTakenState> taken_;
  void Remember(const QString &after);
  QString blockReason_;
};

} // namespace kelvo::pageeditor
