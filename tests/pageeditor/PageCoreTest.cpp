// Reading, protecting and writing pages without the browser engine.
#include "PageFixtures.h"
#include "TPageCharset.h"
#include "TPageDocument.h"
#include "TTemplateTags.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kelvo::pageeditor;
using kelvo::test::PageFixture;
using kelvo::test::ReadBytes;

// TagLength gives the span of a template tag starting at pos, through its closing ">", or 0 when
// no valid tag starts there; "<#Price format=2>" starting at 1 spans 17 characters.
TEST(TemplateTags, TagLength) {
  struct Case {
    const char *text;
    int pos;
    int length;
  } cases[] = {
      {"<#ProductName>", 0, 14},
      {"x<#Price format=2>y", 1, 17},
      {"<#Img alt=\"a>b\">", 0, 16}, // a quoted parameter may hold ">"
      {"<#1st>", 0, 6},
      {"<# Name>", 0, 0},  // a name must follow at once
      {"<#>", 0, 0},
      {"<#Open <p>", 0, 0}, // never closed before the next tag
      {"<#Unclosed", 0, 0},
      {"<b>", 0, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(TTemplateTags::TagLength(QString::fromUtf8(c.text), c.pos), c.length) << c.text;
}

// Protect replaces each tag with a marker chosen by context: a comment in the head, before the
// page or between table rows; an uneditable kelvo-tag element in body text; a data attribute
// inside a tag's attribute list; and a delimited index inside attribute values, titles and
// options, where no element can stand. Tags in scripts and comments stay as they are.
TEST(TemplateTags, MarkerDependsOnWhereTheTagStands) {
  struct Case {
    const char *source;
    const char *expected;
  } cases[] = {
      {"<#Top>\n<html>", "<!--kelvo-tag:0-->\n<html>"},
      {"<html><head><#Meta></head>", "<html><head><!--kelvo-tag:0--></head>"},
      {"<body><p>Hi <#Name>!</p>",
       "<body><p>Hi <kelvo-tag contenteditable=\"false\" data-n=\"0\">&lt;#Name&gt;</kelvo-tag>!</p>"},
      {"<p><#A p=\"x<y\"></p>",
       "<p><kelvo-tag contenteditable=\"false\" data-n=\"0\">&lt;#A p=\"x&lt;y\"&gt;</kelvo-tag></p>"},
      {"<a href=\"<#Url>\">", "<a href=\"\xee\x80\x80" "0\xee\x80\x81\">"},
      {"<img src=img/<#Pic> border=0>", "<img src=img/\xee\x80\x80" "0\xee\x80\x81 border=0>"},
      {"<body <#Links>>", "<body data-kelvo-tag-0=\"\">"},
      {"<td class=\"x\"<#Attr>>", "<td class=\"x\" data-kelvo-tag-0x=\"\">"},
      {"<table><#Rows><tr><td><#Cell></td></tr><#More></table>",
       "<table><!--kelvo-tag:0--><tr><td><kelvo-tag contenteditable=\"false\" data-n=\"1\">&lt;#Cell&gt;</kelvo-tag></td></tr><!--kelvo-tag:2--></table>"},
      {"<table><tr><td>a<td>b</td><#X></tr></table>", "<table><tr><td>a<td>b</td><!--kelvo-tag:0--></tr></table>"},
      {"<title><#Title></title>", "<title>\xee\x80\x80" "0\xee\x80\x81</title>"},
      {"<script>var a = \"<#Price>\";</script>", "<script>var a = \"<#Price>\";</script>"},
      {"<!-- <#InComment> -->", "<!-- <#InComment> -->"},
      {"<select><option><#Opt></select>", "<select><option>\xee\x80\x80" "0\xee\x80\x81</select>"},
      {"</body><#After>", "</body><!--kelvo-tag:0-->"},
  };
  // Each case checks both ways: the protected text must match exactly, and Restore with the
  // collected tags must give back the source unchanged.
  for (const Case &c : cases) {
    const QString source = QString::fromUtf8(c.source);
    const TProtectedPage page = TTemplateTags::Protect(source);
    EXPECT_EQ(page.text, QString::fromUtf8(c.expected)) << c.source;
    EXPECT_EQ(TTemplateTags::Restore(page.text, page.tags), source) << c.source;
  }
}

// Markers are numbered by the tag's place in the list, so data-n="1" stands for "<#B x=1>".
TEST(TemplateTags, RestoreAcceptsTheFormsTheEngineWrites) {
  const QStringList tags{"<#A>", "<#B x=1>", "<#C>"};
  // Attribute order changed, formatting around the marker, an empty attribute written without value.
  const QString engine = QStringLiteral("<b><kelvo-tag data-n=\"1\" contenteditable=\"false\">&lt;#B x=1&gt;</kelvo-tag></b>"
                                        "<body data-kelvo-tag-0><td data-kelvo-tag-2x=\"\">");
  // Restore accepts reordered attributes and an attribute written without ="". The "x" after the
  // index records that no space stood before the tag, so "<#C>" comes back flush against "<td".
  EXPECT_EQ(TTemplateTags::Restore(engine, tags), QStringLiteral("<b><#B x=1></b><body <#A>><td<#C>>"));
}

TEST(TemplateTags, TypedTagsBecomeTagsButEscapedTextStaysEscaped) {
  // Only an escaped "&lt;#" that begins a valid tag is turned back into a tag, and entities inside
  // it such as "&amp;" are unescaped too; other escaped markup stays escaped.
  EXPECT_EQ(TTemplateTags::UnescapeTypedTags("<p>&lt;#ProductName&gt; and &lt;b&gt;x&lt;/b&gt;</p>"),
            QStringLiteral("<p><#ProductName> and &lt;b&gt;x&lt;/b&gt;</p>"));
  EXPECT_EQ(TTemplateTags::UnescapeTypedTags("&lt;#Img alt=\"a&amp;b\"&gt;"), QStringLiteral("<#Img alt=\"a&b\">"));
  // A space after "#" means no valid tag, so the text stays escaped.
  EXPECT_EQ(TTemplateTags::UnescapeTypedTags("&lt;# nothing&gt;"), QStringLiteral("&lt;# nothing&gt;"));
}

TEST(TemplateTags, ProtectRestoresEveryPageByteForByte) {
  // For every page in RoundTripPages, restoring the protected text must reproduce the loaded
  // source exactly.
  for (const QString &path : kelvo::test::RoundTripPages()) {
    TPageDocument doc;
    QString error;
    ASSERT_TRUE(doc.Load(path, &error)) << path.toStdString() << error.toStdString();
    const TProtectedPage &p = doc.Protected();
    EXPECT_EQ(TTemplateTags::Restore(p.text, p.tags), doc.Source()) << path.toStdString();
    // A "<#" left in the protected text is accepted only when the page has a script or a comment,
    // where tags are left as they are.
    EXPECT_FALSE(p.text.contains("<#") && !p.text.contains("<script") && !p.text.contains("<!--"))
        << "an unprotected tag in " << path.toStdString();
  }
}

TEST(TemplateTags, ExistingMarkerTextBlocksTheWysiwygView) {
  TPageDocument doc;
  // Page text that already holds the marker name "kelvo-tag" makes WysiwygBlockReason non-empty;
  // plain text leaves it empty.
  doc.SetSource("<p>kelvo-tag</p>");
  EXPECT_FALSE(doc.WysiwygBlockReason().isEmpty());
  doc.SetSource("<p>plain</p>");
  EXPECT_TRUE(doc.WysiwygBlockReason().isEmpty());
}

// When the engine's serialization lacks a tag's marker, the block reason names the lost tag; here
// the tag written inside an end tag has nowhere to survive.
TEST(TemplateTags, TagsTheEngineDroppedBlockTheWysiwygView) {
  TPageDocument doc;
  doc.SetSource("<p>a</p></p <#InEndTag>><p><#Kept></p>");
  // markers holds the marker text for each tag index, so index 1 is the one written for "<#Kept>".
  const QString marker1 = doc.Protected().markers.at(1);
  // The engine keeps the second tag and drops the attribute of the end tag.
  doc.SetLoadedSerialization("<html><head></head><body><p>a</p><p></p><p>" + marker1 + "</p></body></html>");
  EXPECT_TRUE(doc.WysiwygBlockReason().contains("<#InEndTag>")) << doc.WysiwygBlockReason().toStdString();
}

// Both meta forms are recognised and the name is lower-cased; a value that is a template tag, or
// "charset=" outside a meta tag, gives an empty result.
TEST(Charset, DeclaredCharset) {
  struct Case {
    const char *text;
    const char *charset;
  } cases[] = {
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">", "big5"},
      {"<META HTTP-EQUIV=Content-Type CONTENT=\"text/html; charset=UTF-8\">", "utf-8"},
      {"<meta charset=\"utf-8\">", "utf-8"},
      {"<meta charset=Big5>", "big5"},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=<#Charset>\">", ""},
      {"<p>charset=utf-8</p>", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(DeclaredCharset(QByteArray(c.text)), QByteArray(c.charset)) << c.text;
}

// Each fixture is decoded in its own charset and encoded back with the same charset and BOM flag,
// and the bytes must equal the file's, CRLF line ends included.
TEST(Charset, PagesAreReadInTheirCharsetAndWrittenBackUnchanged) {
  struct Case {
    const char *file;
    const char *charset;
  } cases[] = {{"tags-utf8.htm", "utf-8"}, {"tags-big5-crlf.htm", "big5"}, {"charset-tag-big5.htm", "big5"},
               {"brief.htm", "big5"}};
  for (const Case &c : cases) {
    const QByteArray bytes = ReadBytes(PageFixture(c.file));
    TPageText page;
    QString error;
    ASSERT_TRUE(DecodePage(bytes, &page, &error)) << c.file;
    EXPECT_EQ(page.charset, QByteArray(c.charset)) << c.file;
    // Only the files named for utf8 or big5 are expected to hold this text; the others are checked
    // just for the charset and the round trip.
    if (QByteArray(c.file).contains("utf8") || QByteArray(c.file).contains("big5")) {
      EXPECT_TRUE(page.text.contains(QString::fromUtf8("商品"))) << c.file;
    }
    QByteArray back, used;
    ASSERT_TRUE(EncodePage(page.text, page.charset, page.bom, &back, &used, &error));
    EXPECT_EQ(back, bytes) << c.file;
  }
}

// Without a declaration, bytes that decode as UTF-8 are taken as utf-8. A UTF-8 byte order mark is
// stripped from the text, recorded in bom and written back on encode.
TEST(Charset, UndeclaredUtf8AndByteOrderMark) {
  TPageText page;
  QString error;
  ASSERT_TRUE(DecodePage(QString::fromUtf8("<p>中文</p>").toUtf8(), &page, &error));
  EXPECT_EQ(page.charset, "utf-8");
  ASSERT_TRUE(DecodePage("\xEF\xBB\xBF<p>x</p>", &page, &error));
  EXPECT_TRUE(page.bom);
  EXPECT_EQ(page.text, "<p>x</p>");
  QByteArray back;
  // The used-charset output may be nullptr when the caller does not need it.
  ASSERT_TRUE(EncodePage(page.text, page.charset, page.bom, &back, nullptr, &error));
  EXPECT_EQ(back, QByteArray("\xEF\xBB\xBF<p>x</p>"));
}

TEST(Charset, CharactersBig5CannotHoldBecomeReferences) {
  QByteArray bytes;
  // Characters big5 can encode are written as big5 bytes, and the ones it cannot hold, the emoji
  // and "é", become decimal numeric character references.
  ASSERT_TRUE(EncodeText(QString::fromUtf8("A中\xF0\x9F\x98\x80é"), "big5", &bytes));
  QByteArray big5Zhong;
  ASSERT_TRUE(EncodeText(QString::fromUtf8("中"), "big5", &big5Zhong));
  EXPECT_EQ(big5Zhong, QByteArray("\xA4\xA4"));
  EXPECT_EQ(bytes, QByteArray("A\xA4\xA4&#128512;&#233;"));
}

TEST(Charset, InvalidBytesInTheDeclaredCharsetFailTheLoad) {
  TPageText page;
  QString error;
  // Bytes that are invalid in the declared charset make the load fail with a message instead of
  // being replaced.
  EXPECT_FALSE(DecodePage("<meta charset=utf-8><p>\xFF\xFE</p>", &page, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(PageDocument, FramesetsAreRefusedInAnyLetterCase) {
  // Each frameset page, whatever the letter case of its tags, fails to load, sets the frameset
  // flag, reports the fixed message and leaves Path empty.
  for (const QString &page : kelvo::test::FramesetPages()) {
    TPageDocument doc;
    QString error;
    bool frameset = false;
    EXPECT_FALSE(doc.Load(page, &error, &frameset)) << page.toStdString();
    EXPECT_TRUE(frameset);
    EXPECT_EQ(error, "Framesets can not be opened");
    EXPECT_TRUE(doc.Path().isEmpty());
  }
}

TEST(TemplateTags, RowTemplatesAreReadAsInsideATable) {
  // A fragment counts as a row template when its first element, after template tags, comments and
  // whitespace, is a row or a cell; a whole table, or a paragraph before the row, does not count.
  EXPECT_TRUE(TTemplateTags::IsRowTemplate("<#RowStart>\n<!-- x -->\n<TR><td>a</td></tr>"));
  EXPECT_TRUE(TTemplateTags::IsRowTemplate("<td>a</td>"));
  EXPECT_FALSE(TTemplateTags::IsRowTemplate("<table><tr><td>a</td></tr></table>"));
  EXPECT_FALSE(TTemplateTags::IsRowTemplate("<p>x</p><tr>"));
  TPageDocument doc;
  doc.SetSource("<#Start>\n<tr><td width=\"<#W>\"><#Cell></td></tr>\n<#End>\n");
  // Tags outside the row become comments and the tag in the cell becomes a kelvo-tag element;
  // WysiwygText wraps the protected text in a table so the rows are read as inside one.
  EXPECT_EQ(doc.Protected().markers.at(0), "<!--kelvo-tag:0-->");
  EXPECT_TRUE(doc.Protected().markers.at(2).startsWith("<kelvo-tag"));
  EXPECT_EQ(doc.Protected().markers.at(3), "<!--kelvo-tag:3-->");
  EXPECT_EQ(doc.WysiwygText(), "<table>" + doc.Protected().text + "</table>");
}

TEST(PageDocument, BaseFolderAndMissingFile) {
  TPageDocument doc;
  // BaseFolder is empty until a page loads, then the page's absolute folder with a trailing "/".
  EXPECT_TRUE(doc.BaseFolder().isEmpty());
  QString error;
  EXPECT_FALSE(doc.Load("/nonexistent/page.htm", &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(doc.Load(PageFixture("brief.htm"), &error));
  EXPECT_EQ(doc.BaseFolder(), QFileInfo(PageFixture("brief.htm")).absolutePath() + "/");
}

// The edited text is encoded in the page's declared big5, so the saved file differs from the
// fixture only in the replaced paragraph's bytes.
TEST(PageDocument, SaveWritesTheDeclaredCharsetAndFailureKeepsState) {
  const QString copy = kelvo::test::CopyToTempFolder(PageFixture("tags-big5-crlf.htm"));
  TPageDocument doc;
  QString error;
  ASSERT_TRUE(doc.Load(copy, &error));
  QString text = doc.Source();
  text.replace(QString::fromUtf8("最後一段"), QString::fromUtf8("最後的段落"));
  ASSERT_TRUE(doc.Save(copy, text, &error)) << error.toStdString();
  QByteArray expected = ReadBytes(PageFixture("tags-big5-crlf.htm"));
  QByteArray oldBytes, newBytes;
  EncodeText(QString::fromUtf8("最後一段"), "big5", &oldBytes);
  EncodeText(QString::fromUtf8("最後的段落"), "big5", &newBytes);
  expected.replace(oldBytes, newBytes);
  EXPECT_EQ(ReadBytes(copy), expected);

  // A folder that cannot be written: the save fails with a message and the document keeps its path.
  const QString locked = kelvo::test::MakeTempFolder("locked");
  // Removing the owner's write permission makes files impossible to create here for most users.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  // A user such as root may still write despite the permissions, so that failure is only checked
  // when the folder reports itself not writable.
  const bool rootCanWrite = QFileInfo(locked).isWritable();
  if (!rootCanWrite) {
    EXPECT_FALSE(doc.Save(locked + "/x.htm", text, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.Path(), QFileInfo(copy).absoluteFilePath());
  }
  // A folder that cannot be created under /proc must fail as well, and after either failure Path
  // still names the copy that was loaded.
  EXPECT_FALSE(doc.Save("/proc/kelvo-no-such-dir/x.htm", text, &error));
  EXPECT_EQ(doc.Path(), QFileInfo(copy).absoluteFilePath());
}

TEST(PageDocument, LocalLinksBecomeRelative) {
  struct Case {
    const char *text;
    const char *expected;
  } cases[] = {
      {"<img src=\"file:///home/u/Site/images\\pic.gif\">", "<img src=\"images/pic.gif\">"},
      {"<a href=\"FILE:///home/u/site/a.htm\">x</a> \\ kept", "<a href=\"a.htm\">x</a> \\ kept"},
      {"<img src=\"file:///home/u/other/p.gif\">", "<img src=\"file:///home/u/other/p.gif\">"},
      {"<img src=\"file:///home/u/Site/my%20pic.gif\">", "<img src=\"my%20pic.gif\">"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TPageDocument::RelativizeLocalLinks(c.text, "/home/u/Site/"), QString::fromUtf8(c.expected)) << c.text;
}
