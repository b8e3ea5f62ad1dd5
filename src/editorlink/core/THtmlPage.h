#pragma once
// A page file as the editor hand-off cleans it: the page's bytes cut into tags ("<" to the next ">") and
// the text between them, each piece decoded from the page's own character set. Pieces that no clean-up
// touched are written back byte for byte, so a page keeps its character set (a BIG5 page stays BIG5), its
// line ends and everything the clean-ups leave alone; a page nothing changed in is not written at all.
#include <QByteArray>
#include <QList>
#include <QString>

class THtmlPage {
public:
  struct TPiece {
    bool tag = false;    // "<" ... ">" (an unclosed "<" runs to the end of the page)
    QString text;        // decoded
    QByteArray original; // the page's own bytes of this piece (empty once the page was replaced whole)
    bool changed = false;
  };

  // Reads a page file: its declared character set, else UTF-8 (valid non-ASCII text or a byte-order mark),
  // else the market's character set, else Latin-1. False with `error` when the file cannot be read or its
  // bytes are not valid in the declared character set.
  bool Load(const QString &path, QString *error);
  // Takes a text held in memory (no file behind it yet).
  void SetText(const QString &text);

  // Writes the page back to the file it was read from (through a temporary file renamed into place) when
  // a piece changed; unchanged pieces keep their bytes. Returns false with `error` when writing failed.
  bool Save(QString *error);

  QList<TPiece> &Pieces() { return pieces_; }
  const QList<TPiece> &Pieces() const { return pieces_; }
  // The whole text, pieces joined.
  QString Text() const;
  // Replaces the whole text (the body clean-up); the page is then written whole in its character set.
  void ReplaceText(const QString &text);
  bool Changed() const;
  QString Path() const { return path_; }
  QByteArray Charset() const { return charset_; }
  bool HasByteOrderMark() const { return bom_; }

  // Splits a text into tags and the text between them.
  static QList<TPiece> Split(const QString &text);

private:
  QList<TPiece> pieces_;
  QString path_;
  QByteArray charset_;
  bool bom_ = false;
  bool wholeChanged_ = false;
};
