// The clean-ups of pages that come back from the HTML editor: only attribute values inside tags change,
// addresses with a scheme stay, pictures are copied under a free name, the page keeps its character set and
// line ends, and an unchanged page is not written.
#include "THtmlCleanups.h"
#include "THtmlPage.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &data) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

QString Picture(const QString &path, QRgb colour) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(colour);
  QDir().mkpath(QFileInfo(path).absolutePath());
  image.save(path, "PNG");
  return path;
}

class Cleanups : public ::testing::Test {
protected:
  void SetUp() override {
    project = kelvo::test::MakeTempFolder("project") + "/";
    elsewhere = kelvo::test::MakeTempFolder("elsewhere") + "/";
  }
  // Localises the pictures of a text given as the page of the project folder.
  QString Localise(const QString &text, QStringList *errors = nullptr) {
    THtmlPage page;
    page.SetText(text);
    QStringList e;
    THtmlCleanups::LocalisePictures(page, project, project, errors ? errors : &e);
    return page.Text();
  }
  QString project, elsewhere;
};

} // namespace

TEST_F(Cleanups, PicturesAreCopiedAndOnlyTheirAttributeValuesChange) {
  Picture(elsewhere + "my pic.png", qRgb(255, 0, 0));
  Picture(elsewhere + "back.png", qRgb(0, 255, 0));
  Picture(project + "local.png", qRgb(0, 0, 255));
  const struct {
    QString in, out;
  } cases[] = {
      // Forward slashes and "%20" for a blank: the picture's own name with a real blank.
      {"<img src=\"" + elsewhere + "my%20pic.png\">", "<img src=\"images/my pic.png\">"},
      {"<IMG SRC='file://" + elsewhere + "my%20pic.png' alt=x>", "<IMG SRC='images/my pic.png' alt=x>"},
      // An unquoted value that needs quotes gets them.
      {"<img src=" + elsewhere + "my%20pic.png>", "<img src=\"images/my pic.png\">"},
      // Lower-case attribute names stay as they are; so does every other attribute.
      {"<td background=\"" + elsewhere + "back.png\" width=3>", "<td background=\"images/back.png\" width=3>"},
      {"<img src=local.png>", "<img src=images/local.png>"},
      // Text is never touched, not even words that look like attributes.
      {"<p>src=\"" + elsewhere + "my%20pic.png\" and HTTP:// and %20</p>",
       "<p>src=\"" + elsewhere + "my%20pic.png\" and HTTP:// and %20</p>"},
      // Addresses with a scheme, scripts, pictures already there, pages: left alone.
      {"<img src=\"http://example.com/a.png\">", "<img src=\"http://example.com/a.png\">"},
      {"<img src=\"HTTPS://example.com/a.png\">", "<img src=\"HTTPS://example.com/a.png\">"},
      {"<img src=\"//cdn.example.com/a.png\">", "<img src=\"//cdn.example.com/a.png\">"},
      {"<img src=\"data:image/png;base64,AAAA\">", "<img src=\"data:image/png;base64,AAAA\">"},
      {"<script src=\"cart.js\"></script>", "<script src=\"cart.js\"></script>"},
      {"<img src=\"images/local.png\">", "<img src=\"images/local.png\">"},
      {"<iframe src=\"" + project + "about.htm\"></iframe>", "<iframe src=\"" + project + "about.htm\"></iframe>"},
      {"<a href=\"" + elsewhere + "back.png\">link</a>", "<a href=\"" + elsewhere + "back.png\">link</a>"},
      // Template tags and closing tags have no attributes to change.
      {"<#ProductImage src=\"x.png\"></img>", "<#ProductImage src=\"x.png\"></img>"},
  };
  for (const auto &c : cases) EXPECT_EQ(Localise(c.in), c.out) << c.in.toStdString();
  EXPECT_EQ(ReadAll(project + "images/my pic.png"), ReadAll(elsewhere + "my pic.png"));
  EXPECT_EQ(ReadAll(project + "images/back.png"), ReadAll(elsewhere + "back.png"));
  EXPECT_EQ(ReadAll(project + "images/local.png"), ReadAll(project + "local.png"));
}

TEST_F(Cleanups, ADifferentPictureOfTheSameNameGetsANewName) {
  Picture(project + "images/logo.png", qRgb(1, 1, 1)); // the catalogue's own logo
  Picture(elsewhere + "logo.png", qRgb(200, 0, 0));    // another picture named the same
  Picture(elsewhere + "same/logo.png", qRgb(1, 1, 1)); // a copy of the catalogue's logo
  EXPECT_EQ(Localise("<img src=\"" + elsewhere + "logo.png\">"), "<img src=\"images/logo_2.png\">");
  EXPECT_EQ(Localise("<img src=\"" + elsewhere + "same/logo.png\">"), "<img src=\"images/logo.png\">");
  EXPECT_EQ(ReadAll(project + "images/logo_2.png"), ReadAll(elsewhere + "logo.png"));
  EXPECT_NE(ReadAll(project + "images/logo.png"), ReadAll(elsewhere + "logo.png")) << "the logo is not replaced";
  EXPECT_EQ(QDir(project + "images").entryList(QDir::Files).size(), 2);
}

TEST_F(Cleanups, APictureThatCannotBeCopiedKeepsItsReference) {
  QStringList errors;
  const QString in = "<img src=\"" + elsewhere + "missing.gif\">";
  EXPECT_EQ(Localise(in, &errors), in);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Image was not copied\r\nFrom: " + elsewhere + "missing.gif\r\nTo: "))
      << errors[0].toStdString();
}

TEST(HtmlCleanups, EscapedTagsComeBackAndLoneSignsStay) {
  const struct {
    QString in, out;
  } cases[] = {
      {"&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
      {"&lt;#ProductName&gt; costs less", "<#ProductName> costs less"},
      {"2 &lt; 3 and 5 &gt; 4", "2 &lt; 3 and 5 &gt; 4"},
      {"&lt;&gt;", "&lt;&gt;"},
      {"a &lt; b &lt;i&gt;c&lt;/i&gt;", "a &lt; b <i>c</i>"},
      {"<p title=\"&lt;b&gt;\">x</p>", "<p title=\"&lt;b&gt;\">x</p>"}, // inside a tag: an attribute value
  };
  for (const auto &c : cases) {
    THtmlPage page;
    page.SetText(c.in);
    THtmlCleanups::TurnBackEntities(page);
    EXPECT_EQ(page.Text(), c.out) << c.in.toStdString();
  }
}

TEST(HtmlCleanups, BodyAndTags) {
  const struct {
    QString in, out;
  } bodies[] = {
      {"<p>No body at all</p>", "<p>No body at all</p>"},
      {"<html><head><title>t</title></head><BODY bgcolor=white>\r\n  <p>Inside</p>\r\n</body></html>", "<p>Inside</p>"},
      {"<html><body>open to the end", "open to the end"},
      {"<bodyguard>x</bodyguard>", "<bodyguard>x</bodyguard>"},
      {"<body><img src=\"file:///C:/My Pictures/tea.gif\"></body>", "<img src=\"images/tea.gif\">"},
  };
  for (const auto &c : bodies) EXPECT_EQ(THtmlCleanups::BodyOf(c.in), c.out) << c.in.toStdString();
  THtmlPage page;
  page.SetText("<p>One <b>two</b></p> three <unclosed");
  THtmlCleanups::StripTags(page);
  EXPECT_EQ(page.Text(), "One two three ");
}

TEST_F(Cleanups, ABig5PageStaysBig5WithItsLineEnds) {
  Picture(elsewhere + "cup.png", qRgb(9, 9, 9));
  // "茶壺" (tea pot) in BIG5 is AF F9 B3 FD.
  const QByteArray teapot("\xAF\xF9\xB3\xFD");
  const QByteArray page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\"></head>\r\n"
                          "<body>\r\n<p>" + teapot + "</p>\r\n<img src=\"" + QFile::encodeName(elsewhere) +
                          "cup.png\" alt=\"" + teapot + "\">\r\n</body></html>\r\n";
  const QString path = project + "page.htm";
  WriteAll(path, page);
  THtmlPage html;
  QString error;
  ASSERT_TRUE(html.Load(path, &error)) << error.toStdString();
  EXPECT_EQ(html.Charset(), "big5");
  QStringList errors;
  THtmlCleanups::Run(html, {true, false, true, false}, project, project, &errors);
  EXPECT_TRUE(errors.isEmpty());
  ASSERT_TRUE(html.Save(&error)) << error.toStdString();
  QByteArray expected = page;
  expected.replace(QFile::encodeName(elsewhere) + "cup.png", "images/cup.png");
  EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(Cleanups, AnUnchangedPageIsNotWritten) {
  const QByteArray page = "<html><body>\n<p>Already clean</p>\n<img src=\"images/cup.png\">\n</body></html>\n";
  const QString path = project + "clean.htm";
  WriteAll(path, page);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
  THtmlPage html;
  QString error;
  ASSERT_TRUE(html.Load(path, &error));
  QStringList errors;
  THtmlCleanups::Run(html, {true, false, true, false}, project, project, &errors);
  EXPECT_FALSE(html.Changed());
  ASSERT_TRUE(html.Save(&error));
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "the file was not replaced";
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(ReadAll(path), page);
}
