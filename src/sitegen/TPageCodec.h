#pragma once
// Character sets of generated pages. Texts inside the programs are UTF-8; a page is read and written in the
// character set it declares, and a page that declares none (or declares it through the <#Charset> tag) is in
// the market's character set (this build: BIG5, code page 950). Conversion goes through iconv.
#include <QByteArray>
#include <QString>

class TPageCodec {
public:
  // The character set and code page of the market's default language.
  static QString MarketCharset();   // "BIG5"
  static int MarketCodePage();      // 950

  // The character set a page declares literally in a "charset=" attribute near its start; empty when it
  // declares none or declares it through a tag.
  static QString DeclaredCharset(const QByteArray &page);

  // Reads a template file and decodes it (declared character set, else UTF-8 with a byte-order mark, else the
  // market's). `charset` receives the character set used. A missing file gives an empty text.
  static QString ReadTemplateFile(const QString &path, QString *charset = nullptr);

  // Decodes bytes in `charset` (iconv name; "BIG5" uses code page 950, its superset). Undecodable bytes
  // become U+FFFD.
  static QString Decode(const QByteArray &bytes, const QString &charset);
  // Encodes text into `charset`; a character the set cannot hold is written as an HTML numeric character
  // reference ("&#N;"), so the page still shows it.
  static QByteArray Encode(const QString &text, const QString &charset);
};
