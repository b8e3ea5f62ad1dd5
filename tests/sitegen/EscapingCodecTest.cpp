// Escaping of values written into pages, and the page character sets.
#include "SiteEscaping.h"
#include "TPageCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"
#include <gtest/gtest.h>
#include <thread>

TEST(Escaping, HtmlAndScript) {
  // HtmlEscape turns all five markup characters into entities: the double quote becomes &quot; and
  // the apostrophe &#39;. Its output can therefore sit inside an attribute quoted with either
  // mark.
  EXPECT_EQ(HtmlEscape(QStringLiteral("12\" Pizza & Tom's <b>")),
            QStringLiteral("12&quot; Pizza &amp; Tom&#39;s &lt;b&gt;"));
  // HtmlEscapeText escapes the double quote but, unlike HtmlEscape above, leaves the apostrophe as
  // it is.
  EXPECT_EQ(HtmlEscapeText(QStringLiteral("Tom's \"x\"")), QStringLiteral("Tom's &quot;x&quot;"));
  // EscapeScriptText backslash-escapes backslash, both quotes, CR and LF for a quoted script
  // string. It writes the "<" of "</script>" as \x3C, so the text cannot close the surrounding
  // script block. The expected \' (not \\\') shows that a quote's new backslash is not doubled
  // again.
  EXPECT_EQ(EscapeScriptText(QStringLiteral("a\\b'c\"d\r\ne</script>")),
            QStringLiteral("a\\\\b\\'c\\\"d\\r\\ne\\x3C/script>"));
  // A tree label keeps its apostrophe as \' and cannot open markup.
  EXPECT_EQ(EscapeTreeLabel(QStringLiteral("Tom's <b>")), QStringLiteral("Tom\\'s &lt;b&gt;"));
}

// Four Chinese characters at two BIG5 bytes each, plus the six bytes of " Price" (space included),
// give 14 bytes.
TEST(PageCodec, Big5RoundTripAndReferences) {
  const QString text = QStringLiteral("商品目錄 Price");
  const QByteArray big5 = TPageCodec::Encode(text, QStringLiteral("BIG5"));
  EXPECT_NE(big5, text.toUtf8());
  EXPECT_EQ(big5.size(), 4 * 2 + 6); // two bytes per Chinese character
  // Decoding with the same set name gives back the exact text, so characters inside the set
  // survive the round trip.
  EXPECT_EQ(TPageCodec::Decode(big5, QStringLiteral("BIG5")), text);
  // A character outside the set becomes a numeric character reference.
  EXPECT_EQ(TPageCodec::Encode(QStringLiteral("a\u20AC\U0001F600b"), QStringLiteral("BIG5")),
            QByteArray("a\xA3\xE1&#128512;b"));
  // U+1F600 above has no BIG5 code and is written as one decimal reference, &#128512;, for the
  // whole surrogate pair. Under UTF-8, ASCII text passes through unchanged.
  EXPECT_EQ(TPageCodec::Encode(QStringLiteral("x"), QStringLiteral("UTF-8")), QByteArray("x"));
}

// ReadTemplateFile returns the decoded page and stores through its second argument the set it
// settled on.
TEST(PageCodec, ReadsTheDeclaredCharacterSet) {
  QTemporaryDir dir;
  const QString utf8 = dir.filePath(QStringLiteral("u.htm"));
  const QString tagged = dir.filePath(QStringLiteral("t.htm"));
  QFile f1(utf8);
  ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
  // The page declares utf-8 literally, so its last character must be read as UTF-8 to match.
  f1.write(QStringLiteral("<meta content=\"text/html; charset=utf-8\">商").toUtf8());
  f1.close();
  QFile f2(tagged);
  ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
  // Only the <#Charset> placeholder stands where a set name would be, followed by BIG5 bytes. The
  // file is still read as BIG5 and reports BIG5.
  f2.write(QByteArray("<meta content=\"text/html; charset=<#Charset>\">") +
           TPageCodec::Encode(QStringLiteral("商"), QStringLiteral("BIG5")));
  f2.close();
  QString cs;
  EXPECT_TRUE(TPageCodec::ReadTemplateFile(utf8, &cs).endsWith(QStringLiteral("商")));
  // Compared lower-cased, so the set name may come back in any case.
  EXPECT_EQ(cs.toLower(), QStringLiteral("utf-8"));
  EXPECT_TRUE(TPageCodec::ReadTemplateFile(tagged, &cs).endsWith(QStringLiteral("商")));
  EXPECT_EQ(cs, QStringLiteral("BIG5"));
  // An unexpanded placeholder counts as no declaration and yields an empty string, not the text
  // "<#Charset>".
  EXPECT_EQ(TPageCodec::DeclaredCharset("<meta charset=\"<#Charset>\">"), QString());
}

// Bytes that are valid UTF-8, with or without a byte-order mark, are read as UTF-8; anything else
// is read in the catalogue's set. writtenIn is the set the page will be written in: a literal
// charset in the bytes wins, spelled as found, and otherwise the catalogue's set. A placeholder
// does not count as a literal charset.
TEST(PageCodec, TemplatesAreUtf8WhenValidElseTheCataloguesSet) {
  const QByteArray big5 = TPageCodec::Encode(QStringLiteral("商"), QStringLiteral("BIG5"));
  const QByteArray utf8 = QStringLiteral("商").toUtf8();
  struct Case {
    // Template bytes as stored on disk.
    QByteArray bytes;
    // Set of the catalogue's language, used when the bytes are not valid UTF-8 and name no set.
    const char *catalogueSet;
    // Text expected after decoding.
    QString text;
    // Set expected in writtenIn, compared exactly, case included.
    const char *writtenIn;
  } cases[] = {
      {"<p>" + utf8, "BIG5", QStringLiteral("<p>商"), "BIG5"},                      // a starter page, written in UTF-8
      {"\xEF\xBB\xBF<p>" + utf8, "BIG5", QStringLiteral("<p>商"), "BIG5"},          // with a byte-order mark
      {"<p>" + big5, "BIG5", QStringLiteral("<p>商"), "BIG5"},                      // an older page in the code page
      {"<p>Caf\xE9 \x80", "iso-8859-1", QStringLiteral("<p>Café €"), "iso-8859-1"}, // Western code page (1252)
      {"<p>Caf\xC3\xA9", "iso-8859-1", QStringLiteral("<p>Café"), "iso-8859-1"},     // UTF-8 in an English catalogue
      {"charset=big5\"><p>" + big5, "iso-8859-1", QStringLiteral("charset=big5\"><p>商"), "big5"}, // named literally
      {"charset=utf-8\"><p>" + utf8, "BIG5", QStringLiteral("charset=utf-8\"><p>商"), "utf-8"},
      {"charset=BIG5\"><p>" + utf8, "BIG5", QStringLiteral("charset=BIG5\"><p>商"), "BIG5"}, // saved as UTF-8 by an editor
      {"charset=<#Charset>\"><p>" + utf8, "iso-8859-1", QStringLiteral("charset=<#Charset>\"><p>商"), "iso-8859-1"},
  };
  for (const Case &c : cases) {
    QString writtenIn;
    // Streaming the bytes on failure shows which row broke.
    EXPECT_EQ(TPageCodec::DecodeTemplate(c.bytes, QString::fromLatin1(c.catalogueSet), &writtenIn), c.text) << c.bytes.toStdString();
    EXPECT_EQ(writtenIn, QString::fromLatin1(c.writtenIn)) << c.bytes.toStdString();
  }
  // Latin-1 pages are written as browsers read them (Windows-1252); what the set lacks becomes a reference.
  EXPECT_EQ(TPageCodec::Encode(QStringLiteral("Café € 商"), QStringLiteral("iso-8859-1")), QByteArray("Caf\xE9 \x80 &#21830;"));
  // CharsetOfLanguage maps a language number to a page set. 9999 below has no entry and falls back
  // to MarketCharset.
  EXPECT_EQ(TPageCodec::CharsetOfLanguage(1028), QStringLiteral("BIG5"));
  EXPECT_EQ(TPageCodec::CharsetOfLanguage(1033), QStringLiteral("iso-8859-1"));
  // CodePageOfLanguage gives the Windows code page number for the same language.
  EXPECT_EQ(TPageCodec::CodePageOfLanguage(1033), 1252);
  EXPECT_EQ(TPageCodec::CharsetOfLanguage(9999), TPageCodec::MarketCharset());
}

TEST(PageCodec, EveryThreadClosesItsConverters) {
  // OpenConverters counts the converters currently open across all threads.
  const int before = TPageCodec::OpenConverters();
  int during = 0;
  std::thread worker([&during] {
    // An encode and a decode in BIG5, then an encode in iso-8859-1, all on a worker thread. The
    // count is read inside the thread, before it exits.
    EXPECT_EQ(TPageCodec::Decode(TPageCodec::Encode(QStringLiteral("商品"), QStringLiteral("BIG5")), QStringLiteral("BIG5")),
              QStringLiteral("商品"));
    TPageCodec::Encode(QStringLiteral("é"), QStringLiteral("iso-8859-1"));
    during = TPageCodec::OpenConverters();
  });
  worker.join();
  // The three calls must leave at least three converters open while the thread is alive.
  EXPECT_GE(during, before + 3);
  // After join the count is back to its starting value, so the converters a thread opened are
  // closed when it ends.
  EXPECT_EQ(TPageCodec::OpenConverters(), before);
}
