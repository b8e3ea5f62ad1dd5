// Escaping of values written into pages, and the page character sets.
#include "SiteEscaping.h"
#include "TPageCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"
#include <gtest/gtest.h>

TEST(Escaping, HtmlAndScript) {
  EXPECT_EQ(HtmlEscape(QStringLiteral("12\" Pizza & Tom's <b>")),
            QStringLiteral("12&quot; Pizza &amp; Tom&#39;s &lt;b&gt;"));
  EXPECT_EQ(HtmlEscapeText(QStringLiteral("Tom's \"x\"")), QStringLiteral("Tom's &quot;x&quot;"));
  EXPECT_EQ(EscapeScriptText(QStringLiteral("a\\b'c\"d\r\ne</script>")),
            QStringLiteral("a\\\\b\\'c\\\"d\\r\\ne\\x3C/script>"));
  // A tree label keeps its apostrophe as \' and cannot open markup.
  EXPECT_EQ(EscapeTreeLabel(QStringLiteral("Tom's <b>")), QStringLiteral("Tom\\'s &lt;b&gt;"));
}

TEST(PageCodec, Big5RoundTripAndReferences) {
  const QString text = QStringLiteral("商品目錄 Price");
  const QByteArray big5 = TPageCodec::Encode(text, QStringLiteral("BIG5"));
  EXPECT_NE(big5, text.toUtf8());
  EXPECT_EQ(big5.size(), 4 * 2 + 6); // two bytes per Chinese character
  EXPECT_EQ(TPageCodec::Decode(big5, QStringLiteral("BIG5")), text);
  // A character outside the set becomes a numeric character reference.
  EXPECT_EQ(TPageCodec::Encode(QStringLiteral("a\u20AC\U0001F600b"), QStringLiteral("BIG5")),
            QByteArray("a\xA3\xE1&#128512;b"));
  EXPECT_EQ(TPageCodec::Encode(QStringLiteral("x"), QStringLiteral("UTF-8")), QByteArray("x"));
}

TEST(PageCodec, ReadsTheDeclaredCharacterSet) {
  QTemporaryDir dir;
  const QString utf8 = dir.filePath(QStringLiteral("u.htm"));
  const QString tagged = dir.filePath(QStringLiteral("t.htm"));
  QFile f1(utf8);
  ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
  f1.write(QStringLiteral("<meta content=\"text/html; charset=utf-8\">商").toUtf8());
  f1.close();
  QFile f2(tagged);
  ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
  f2.write(QByteArray("<meta content=\"text/html; charset=<#Charset>\">") +
           TPageCodec::Encode(QStringLiteral("商"), QStringLiteral("BIG5")));
  f2.close();
  QString cs;
  EXPECT_TRUE(TPageCodec::ReadTemplateFile(utf8, &cs).endsWith(QStringLiteral("商")));
  EXPECT_EQ(cs.toLower(), QStringLiteral("utf-8"));
  EXPECT_TRUE(TPageCodec::ReadTemplateFile(tagged, &cs).endsWith(QStringLiteral("商")));
  EXPECT_EQ(cs, QStringLiteral("BIG5"));
  EXPECT_EQ(TPageCodec::DeclaredCharset("<meta charset=\"<#Charset>\">"), QString());
}
