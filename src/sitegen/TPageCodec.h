#pragma once
// Character sets of generated pages. Texts inside the programs are UTF-8. A generated page is written in the
// character set its template declares literally ("charset=utf-8"), otherwise (no declaration, or the
// <#Charset> tag) in the catalogue's character set, the one of the store's language (BIG5 for Chinese
// Traditional, iso-8859-1 for English). Conversion goes through iconv; each thread keeps its converters and
// closes them when it ends.
#include <QByteArray>
#include <QString>

class TPageCodec {
public:
  // The character set and code page of the market's default language (this build: "BIG5", 950).
  static QString MarketCharset();
  static int MarketCodePage();
  // The character set and code page of pages in a language (an LCID); the market's for an unknown language.
  static QString CharsetOfLanguage(int lcid);
  static int CodePageOfLanguage(int lcid);

  // The character set a page declares literally in a "charset=" attribute near its start; empty when it
  // declares none or declares it through a tag.
  static QString DeclaredCharset(const QByteArray &page);

  // Decodes the bytes of a template. Bytes that are valid UTF-8 (with or without a byte-order mark; plain
  // ASCII is too) are UTF-8, as the catalogue's own pages are written; any other bytes are in the character
  // set the page declares literally, or else in `defaultCharset`. `writeCharset` receives the character set
  // the produced page is written in: the literal declaration, or else `defaultCharset`.
  static QString DecodeTemplate(const QByteArray &bytes, const QString &defaultCharset, QString *writeCharset = nullptr);
  // Reads a template file and decodes it as DecodeTemplate does. A missing file gives an empty text.
  static QString ReadTemplateFile(const QString &path, QString *writeCharset = nullptr,
                                  const QString &defaultCharset = MarketCharset());

  // Decodes bytes in `charset` (iconv name; "BIG5" uses code page 950 and "iso-8859-1" code page 1252, the
  // supersets browsers read those labels as). Undecodable bytes become U+FFFD.
  static QString Decode(const QByteArray &bytes, const QString &charset);
  // Encodes text into `charset`; a character the set cannot hold is written as an HTML numeric character
  // reference ("&#N;"), so the page still shows it.
  static QByteArray Encode(const QString &text, const QString &charset);

  // The text with every line break (CR LF, LF or CR) written as CR LF, and one at the end when it has none;
  // made in one pass (replacing line breaks one after another moves the rest of a large page each time).
  static QString CrLfLines(QStringView text);

  // How many converters are open in the process (every thread's together).
  static int OpenConverters();
};
