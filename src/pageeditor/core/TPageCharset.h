#pragma once
// Reading and writing page files in their declared character set (iconv). Text inside the program is UTF-16
// (QString); files carry the bytes of their own character set.
#include <QByteArray>
#include <QString>

namespace kelvo::pageeditor {

// The market's character set, used for pages that declare none: BIG5 (code page 950).
QByteArray DefaultPageCharset();

// The character set a page declares in a meta tag ("<meta charset=...>" or the charset of a Content-Type
// "content" value), lower case; empty when it declares none or when the declaration is a template tag.
QByteArray DeclaredCharset(const QByteArray &bytes);
QByteArray DeclaredCharset(const QString &text);

// The iconv name of a declared character set ("big5" is the market's code page 950).
QByteArray IconvName(const QByteArray &charset);

// Decodes `bytes` strictly in `charset`; false when the bytes are not valid in it.
bool DecodeText(const QByteArray &bytes, const QByteArray &charset, QString *text);

// Encodes `text` in `charset`. A character the character set cannot hold is written as a numeric character
// reference ("&#20320;") so that nothing is lost. False when iconv does not know the character set.
bool EncodeText(const QString &text, const QByteArray &charset, QByteArray *bytes);

struct TPageText {
  QString text;        // without a byte-order mark
  QByteArray charset;  // the character set the file was read in (lower case)
  bool bom = false;    // the file started with a UTF-8 byte-order mark
};

// Reads a page's bytes: the declared character set when there is one; otherwise UTF-8 when the bytes are
// valid UTF-8 holding non-ASCII text (or start with a byte-order mark), else the market's character set,
// else Latin-1 (which keeps every byte). False (with `error`) when the declared character set is unknown or
// the bytes are not valid in it.
bool DecodePage(const QByteArray &bytes, TPageText *page, QString *error);

// The bytes to write for `text`: in the character set the text declares, or else in `fallbackCharset`.
bool EncodePage(const QString &text, const QByteArray &fallbackCharset, bool bom, QByteArray *bytes,
                QByteArray *usedCharset, QString *error);

} // namespace kelvo::pageeditor
