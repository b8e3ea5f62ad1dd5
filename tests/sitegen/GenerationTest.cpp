// The generation run over a real catalogue: pages, paging, buttons, preserved files, attachments.
#include "FileHelpers.h"
#include "MoneyFormat.h"
#include "TPageCodec.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Always decodes as BIG5, whatever the catalogue's language. A missing or unreadable file gives an
// empty string, which the tests read as "not written".
QString ReadPage(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return TPageCodec::Decode(f.readAll(), QStringLiteral("BIG5"));
}

// Records step labels and messages from GenerateSite, so tests can check their order and that no
// message appeared.
struct Collect : TGenerationProgress {
  QStringList steps, messages;
  void StepStarted(const QString &l) override { steps << l; }
  void ShowMessage(kelvo::MessageKind, const QString &t) override { messages << t; }
};

class GenerationTest : public ::testing::Test {
protected:
  // One tax, three pages and templates for the first two pages. site is the store's built-website
  // folder, where the producer writes.
  void SetUp() override {
    folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("g")));
    cat = std::make_unique<TSampleCatalogue>(folder);
    cat->AddTax(QStringLiteral("General Tax"), 10, 10);
    cat->AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
    cat->AddPage(QStringLiteral("About Us"), QStringLiteral("about.htm"));
    cat->AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
    cat->WriteFile(QStringLiteral("content.htm"), "<html><body><h1>Welcome</h1></body></html>");
    cat->WriteFile(QStringLiteral("about.htm"), "<html><body><h1>About</h1></body></html>");
    site = cat->Store().BuiltWebsitePath();
  }
  // Each call builds a fresh producer over the same tables and folder and passes clean straight to
  // GenerateSite. pages receives the producer's count of pages written.
  bool Generate(bool clean = false) {
    TdmSiteProducer producer(cat->Tables(), cat->Store(), folder);
    const bool ok = producer.GenerateSite(clean, &progress);
    pages = producer.PagesWritten();
    return ok;
  }
  QString folder, site;
  std::unique_ptr<TSampleCatalogue> cat;
  Collect progress;
  int pages = 0;
};

} // namespace

// With 10 products a page, 25 products give three list pages (10, 10, 5), and 10 products give
// exactly one page with neither Back nor Next.
TEST_F(GenerationTest, PagingFollowsTheProductsPerPage) {
  const int big = cat->AddCategory(QStringLiteral("Big"));
  const int ten = cat->AddCategory(QStringLiteral("Ten"));
  for (int i = 0; i < 25; ++i) cat->AddProduct(big, QStringLiteral("B%1").arg(i), QStringLiteral("B%1").arg(i), 1);
  for (int i = 0; i < 10; ++i) cat->AddProduct(ten, QStringLiteral("T%1").arg(i), QStringLiteral("T%1").arg(i), 1);
  // A hidden product gets neither a row nor a detail page.
  cat->AddProduct(ten, QStringLiteral("Hidden"), QStringLiteral("H"), 1, false);
  // This per-page count is what splits the category lists.
  cat->Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(10);
  ASSERT_TRUE(Generate());
  // A list page is named prod<category id>.htm, and each later page adds a letter through
  // PageFileName.
  const QString b = QStringLiteral("prod%1").arg(big), t = QStringLiteral("prod%1").arg(ten);
  struct Case {
    QString file;
    QString back;  // empty: no Back link
    QString next;  // empty: no Next link
    // Number of product rows expected on the page.
    int rows;
  } cases[] = {
      {b + ".htm", {}, b + "b.htm", 10}, {b + "b.htm", b + ".htm", b + "c.htm", 10}, {b + "c.htm", b + "b.htm", {}, 5},
      {t + ".htm", {}, {}, 10},
  };
  // Each link is checked twice: the exact href catches a link to the wrong file, and the bare
  // ">Back</a>" / "> Next</a>" catches a stray link on a page that should have none.
  for (const Case &c : cases) {
    const QString page = ReadPage(site + c.file);
    ASSERT_FALSE(page.isEmpty()) << c.file.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("<tr class=\"product\">")), c.rows) << c.file.toStdString();
    EXPECT_EQ(page.contains(QStringLiteral("<a href=\"%1\" Target=\"content\">Back</a>").arg(c.back)), !c.back.isEmpty());
    EXPECT_EQ(page.contains(QStringLiteral("\">Back</a>")), !c.back.isEmpty()) << c.file.toStdString();
    EXPECT_EQ(page.contains(QStringLiteral("<a href=\"%1\" Target=\"content\"> Next</a>").arg(c.next)), !c.next.isEmpty());
    EXPECT_EQ(page.contains(QStringLiteral("\"> Next</a>")), !c.next.isEmpty()) << c.file.toStdString();
  }
  // Ten visible products fill one page exactly. The hidden eleventh does not spill onto a second
  // page.
  EXPECT_FALSE(QFile::exists(site + t + "b.htm"));
  EXPECT_FALSE(ReadPage(site + t + ".htm").contains(QStringLiteral("Hidden")));
  // Detail pages are numbered over the run; rows link to their own product's page.
  EXPECT_TRUE(QFile::exists(site + "detailed35.htm"));
  // 25 + 10 visible products are numbered detailed1 to detailed35, so the hidden product took no
  // number.
  EXPECT_FALSE(QFile::exists(site + "detailed36.htm"));
  // detailed1 holds B0, the first product added to the first category.
  EXPECT_TRUE(ReadPage(site + "detailed1.htm").contains(QStringLiteral("<h1>B0</h1>")));
  // B0's row on the first list page links to detailed1.htm.
  EXPECT_TRUE(ReadPage(site + b + ".htm").contains(QStringLiteral("<a href=\"detailed1.htm\">More Info</a>")));
  // The cart page is present in the site even though the test wrote no template for it.
  EXPECT_TRUE(QFile::exists(site + "viewcart.htm"));
}

TEST(PageFileName, LettersThenNumbers) {
  // Page 1 keeps the name, pages 2 to 26 insert b to z before ".htm", and from page 27 on "_" and
  // the page number are inserted instead, e.g. 27 gives prod5_27.htm.
  EXPECT_EQ(TdmSiteProducer::PageFileName("prod5.htm", 1), "prod5.htm");
  EXPECT_EQ(TdmSiteProducer::PageFileName("prod5.htm", 2), "prod5b.htm");
  EXPECT_EQ(TdmSiteProducer::PageFileName("prod5.htm", 26), "prod5z.htm");
  EXPECT_EQ(TdmSiteProducer::PageFileName("prod5.htm", 27), "prod5_27.htm");
  EXPECT_EQ(TdmSiteProducer::PageFileName("prod5.htm", 300), "prod5_300.htm");
}

TEST_F(GenerationTest, ButtonsPagesAndPreservedFiles) {
  cat->AddPage(QStringLiteral("Secret"), QStringLiteral("secret.htm"), true, false);   // disabled
  cat->AddPage(QStringLiteral("Terms"), QStringLiteral("terms.htm"), false, true);     // no button
  // The last argument, 2, makes this one button link with Target="_blank", as the banner check
  // below shows.
  cat->AddPage(QStringLiteral("Home & Garden"), QStringLiteral("Home Garden.htm"), true, true, 2);
  cat->WriteFile(QStringLiteral("secret.htm"), "<html>secret</html>");
  // terms.htm is a registered page, so it is produced and its tag is filled with the store title.
  cat->WriteFile(QStringLiteral("terms.htm"), "<html><#WWWTitle> terms</html>");
  cat->WriteFile(QStringLiteral("Index.htm"), "<html>catalogue index <#WWWTitle></html>");
  // Only page.HTM, with an upper-case extension, is copied as is; its tag is not replaced below.
  cat->WriteFile(QStringLiteral("page.HTM"), "<html><#WWWTitle></html>");
  cat->WriteFile(QStringLiteral("keep.htm"), "<html>new</html>");
  // Preserve stops keep.htm in the site folder from being replaced or removed, even by the clean
  // run below.
  cat->Preserve(QStringLiteral("keep.htm"));
  cat->AddCategory(QStringLiteral("Pizza"));
  cat->Store().SetLeadingPagename(QStringLiteral("home.htm"));
  // The merchant's own keep.htm is placed in the site folder before a clean run.
  QDir().mkpath(site);
  QFile keep(site + QStringLiteral("keep.htm"));
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("merchant's own");
  keep.close();
  ASSERT_TRUE(Generate(true));
  EXPECT_TRUE(progress.messages.isEmpty()) << progress.messages.join("|").toStdString();
  // The steps are reported in this fixed order.
  EXPECT_EQ(progress.steps, (QStringList{"Clean Up Directory", "Generating Navigation Buttons",
                                         "Copying and Generating Theme Files", "Copying required HTML pages",
                                         "Copying required Images", "Generating Product Pages"}));
  // A disabled page is neither copied nor given a button.
  EXPECT_FALSE(QFile::exists(site + "secret.htm"));
  // Produced pages end with CR LF and get the store title, "Sample Shop", in place of <#WWWTitle>.
  EXPECT_EQ(ReadPage(site + "terms.htm"), QStringLiteral("<html>Sample Shop terms</html>\r\n"));
  // The theme's index.htm becomes the leading page; the catalogue's Index.htm keeps its lower-case name.
  EXPECT_TRUE(ReadPage(site + "home.htm").contains(QStringLiteral("<frameset")));
  // SetLeadingPagename sends the theme's index page to home.htm, so the catalogue's Index.htm can
  // take index.htm and is produced as well.
  EXPECT_EQ(ReadPage(site + "index.htm"), QStringLiteral("<html>catalogue index Sample Shop</html>\r\n"));
  // The copied file keeps its bytes: no tag replaced and no CR LF added.
  EXPECT_EQ(ReadPage(site + "page.htm"), QStringLiteral("<html><#WWWTitle></html>"));  // copied, not produced
  QFile kept(site + "keep.htm");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("merchant's own"));
  const QString banner = ReadPage(site + "banner.htm");
  // A button picture is named after its page file's base name plus _off or _on.
  EXPECT_TRUE(banner.contains(QStringLiteral("<img name=\"content\" border=\"0\" src=\"images/content_off.gif\"")));
  EXPECT_TRUE(banner.contains(QStringLiteral("<a href=\"viewcart.htm\" Target=\"content\"")));
  // The href keeps the page file name with its space.
  EXPECT_TRUE(banner.contains(QStringLiteral("<a href=\"Home Garden.htm\" Target=\"_blank\"")));
  // The button's alt text is HTML-escaped.
  EXPECT_TRUE(banner.contains(QStringLiteral("alt=\"Home &amp; Garden\"")));
  EXPECT_FALSE(banner.contains(QStringLiteral("secret")));
  EXPECT_FALSE(banner.contains(QStringLiteral("terms")));
  EXPECT_TRUE(banner.contains(QStringLiteral("function MM_swapImage()")));
  EXPECT_TRUE(banner.contains(QStringLiteral("onLoad=\"MM_preloadImages('images/content_on.gif','#")));
  // Picture names turn spaces into underscores, so the picture for "Home Garden.htm" is checked as
  // home_garden_off.gif.
  for (const char *f : {"content_off.gif", "content_on.gif", "about_off.gif", "viewcart_on.gif", "home garden_off.gif"})
    if (QString(f).contains(' ')) EXPECT_TRUE(QFile::exists(site + "images/home_garden_off.gif"));
    else EXPECT_TRUE(QFile::exists(site + "images/" + f)) << f;
  EXPECT_TRUE(QFile::exists(site + "images/lastnode.gif"));  // tree icons
  EXPECT_TRUE(QFile::exists(site + "images/logo.gif"));      // theme picture
  // A second run without emptying the folder writes the same pictures under the same names (an earlier
  // picture is replaced, not kept beside a new name), so the pages stay the same.
  const QString banner1 = ReadPage(site + "banner.htm");
  // A run without cleaning must not leave a second "&" name beside an existing picture.
  ASSERT_TRUE(Generate(false));
  EXPECT_FALSE(QFile::exists(site + "images/content_off&.gif"));
  EXPECT_EQ(ReadPage(site + "banner.htm"), banner1);
  // Two buttons of one name in a run, or a preserved picture of that name, still get names of their own.
  cat->AddPage(QStringLiteral("About again"), QStringLiteral("about.htm"));
  // A preserved picture name is treated as taken even though no such file exists, so the Terms
  // button picks terms_off&.gif and the preserved name is never written.
  cat->Preserve(QStringLiteral("images/terms_off.gif"));
  cat->AddPage(QStringLiteral("Terms button"), QStringLiteral("terms.htm"));
  ASSERT_TRUE(Generate(false));
  const QString banner2 = ReadPage(site + "banner.htm");
  EXPECT_TRUE(banner2.contains(QStringLiteral("src=\"images/about_off.gif\"")));
  EXPECT_TRUE(banner2.contains(QStringLiteral("src=\"images/about_off&amp;.gif\"")));
  EXPECT_TRUE(banner2.contains(QStringLiteral("src=\"images/terms_off&amp;.gif\"")));
  EXPECT_FALSE(QFile::exists(site + "images/terms_off.gif"));
}

// A site folder equal to the catalogue folder is refused: one message, GenerateSite returns false,
// and nothing is written.
TEST_F(GenerationTest, RefusedFolderWritesNothing) {
  cat->Store().SetBuiltWebsitePath(folder);
  EXPECT_FALSE(Generate());
  ASSERT_EQ(progress.messages.size(), 1);
  EXPECT_TRUE(progress.messages[0].startsWith(QStringLiteral("You have selected your current project directory")));
  EXPECT_FALSE(QFile::exists(folder + "index.htm"));
}

// A local attachment is copied under files/ and a URL is linked as it stands. A missing file
// produces one message, yet the run still succeeds.
TEST_F(GenerationTest, AttachmentsAreCopiedOrReported) {
  const int c = cat->AddCategory(QStringLiteral("Books"));
  const int p = cat->AddProduct(c, QStringLiteral("Guide"), QStringLiteral("G1"), 5);
  cat->WriteFile(QStringLiteral("docs/manual.pdf"), "PDF");
  cat->AddAttachment(p, folder + QStringLiteral("docs/manual.pdf"), QStringLiteral("Manual"));
  // The fourth argument marks this attachment as a URL rather than a file.
  cat->AddAttachment(p, QStringLiteral("http://example.com/datasheet"), QStringLiteral("Data \"sheet\""), QStringLiteral("URL"));
  cat->AddAttachment(p, folder + QStringLiteral("docs/missing.pdf"), QStringLiteral("Missing"));
  ASSERT_TRUE(Generate());
  EXPECT_TRUE(QFile::exists(site + "files/manual.pdf"));
  ASSERT_EQ(progress.messages.size(), 1);
  // The message carries the full path given and a CR LF line break.
  EXPECT_EQ(progress.messages[0], QStringLiteral("An Attached Product File '%1' can not be located.\r\nPlease ensure that the path is correct.")
                                      .arg(folder + "docs/missing.pdf"));
  const QString detail = ReadPage(site + "detailed1.htm");
  EXPECT_TRUE(detail.contains(QStringLiteral("<b> <a href=\"files/manual.pdf\">Manual</a><br>")));
  // The URL attachment's label is HTML-escaped in the link text.
  EXPECT_TRUE(detail.contains(QStringLiteral("<b> <a href=\"http://example.com/datasheet\">Data &quot;sheet&quot;</a><br>")));
}

TEST_F(GenerationTest, PagesAreWrittenInBig5) {
  // Setting the language to 1028 makes BIG5 the catalogue's page set.
  cat->Store().SetLanguage(1028); // Chinese Traditional: pages in BIG5
  const int c = cat->AddCategory(QStringLiteral("茶葉"));
  cat->AddProduct(c, QStringLiteral("烏龍茶 12\" Tom's <b>"), QStringLiteral("T-1"), 100);
  ASSERT_TRUE(Generate());
  QFile f(site + QStringLiteral("prod%1.htm").arg(c));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains(TPageCodec::Encode(QStringLiteral("烏龍茶"), QStringLiteral("BIG5"))));
  // The UTF-8 form is absent, so the page was not also written in UTF-8.
  EXPECT_FALSE(bytes.contains(QStringLiteral("烏龍茶").toUtf8()));
  EXPECT_TRUE(bytes.contains("charset=BIG5"));
  const QString page = TPageCodec::Decode(bytes, QStringLiteral("BIG5"));
  // The name is escaped with the same entities as HtmlEscape, both in the text and in the hidden
  // field's value.
  EXPECT_TRUE(page.contains(QStringLiteral("<span class=\"product-name\">烏龍茶 12&quot; Tom&#39;s &lt;b&gt;</span>")));
  EXPECT_TRUE(page.contains(QStringLiteral("name=\"pde\" value=\"烏龍茶 12&quot; Tom&#39;s &lt;b&gt;\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("\r\n")));
  // Any LF not preceded by CR fails the test.
  EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  const QString tree = ReadPage(site + "tree.htm");
  EXPECT_TRUE(tree.contains(QStringLiteral(">茶葉</a>")));
  // Tree branches are numbered from 0.
  EXPECT_TRUE(tree.contains(QStringLiteral("ExpandIt('Branch_0'")));
}

// A lone CR, a lone LF and a CR LF pair each count as one line end. "a\r\r\nb\n\nc\r\n\r"
// therefore gives two ends after a, two after b, one after c and one for the last CR. An empty
// template still gives a single CR LF, and "\n\r" gives two. The <#ProductsList> tag expands to
// nothing on this page.
TEST_F(GenerationTest, EveryWrittenLineEndsWithCrLf) {
  // Templates with any mix of line ends, ASCII or not: every line of the page ends with CR LF, the last too.
  const struct {
    QByteArray templ;
    QByteArray page;
  } cases[] = {
      {"", "\r\n"},
      {"a", "a\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\r\r\nb\n\nc\r\n\r", "a\r\n\r\nb\r\n\r\nc\r\n\r\n"},
      {"\n\r", "\r\n\r\n"},
      {"x<#ProductsList>y\n", "xy\r\n"},
      {"\xAF\xF9\ra\nb", "\xAF\xF9\r\na\r\nb\r\n"},                  // a page in the catalogue's set (BIG5)
      {"\xEF\xBB\xBF\xE8\x8C\xB6\ra", "\xAF\xF9\r\na\r\n"},              // a UTF-8 template, written in BIG5
  };
  // BIG5 as the catalogue's set, so the non-UTF-8 case is read and written in BIG5. The UTF-8 case
  // has its byte-order mark dropped and is re-encoded in BIG5.
  cat->Store().SetLanguage(1028);
  TdmSiteProducer producer(cat->Tables(), cat->Store(), folder);
  QDir().mkpath(site);
  int n = 0;
  for (const auto &c : cases) {
    const QString name = QStringLiteral("t%1.htm").arg(n++);
    cat->WriteFile(name, c.templ);
    // ProducePage runs one template into one output file, without a full generation run.
    producer.ProducePage(folder + name, site + name);
    QFile f(site + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(f.readAll(), c.page) << "template " << c.templ.toStdString();
  }
}

TEST_F(GenerationTest, ASecondRunShowsChangedColoursAndMoneyFormat) {
  // Colours and money texts are remembered during a run only: the same producer run again after the
  // merchant changed them writes the new ones.
  const int c = cat->AddCategory(QStringLiteral("Tea"));
  // 12.5 plus the 10% General Tax is 13.75.
  cat->AddProduct(c, QStringLiteral("Green"), QStringLiteral("G-1"), 12.5, true, QStringLiteral("General Tax")); // 13.75 with tax
  const QString page = site + QStringLiteral("prod%1.htm").arg(c);
  const TMoneyFormat saved = kelvo::CurrentMoneyFormat();
  TdmSiteProducer producer(cat->Tables(), cat->Store(), folder);
  TProductBriefLayout &brief = *cat->Store().Theme()->ProductBriefLayout();
  brief.SetCellColor1(0x0000FF); // red (blue, green, red from the low byte up)
  ASSERT_TRUE(producer.GenerateSite(false, &progress));
  // 0x0000FF is written as #ff0000: the low byte becomes the first pair of the HTML colour.
  EXPECT_TRUE(ReadPage(page).contains(QStringLiteral("bgcolor=\"#ff0000\""), Qt::CaseInsensitive)) << ReadPage(page).toStdString();
  EXPECT_TRUE(ReadPage(page).contains(QStringLiteral("$13.75")));

  brief.SetCellColor1(0x00FF00);
  TMoneyFormat euro;
  euro.CurrencyString = QStringLiteral("EUR");
  euro.CurrencyFormat = 3;
  euro.DecimalSeparator = u',';
  euro.ThousandSeparator = u'.';
  kelvo::SetMoneyFormat(euro);
  // The same producer object runs again, so it must pick up the new colour and money format rather
  // than reuse what it used before.
  const bool ok = producer.GenerateSite(false, &progress);
  // Restored before the assertion, so a failed run does not leave the euro format set for later
  // tests.
  kelvo::SetMoneyFormat(saved);
  ASSERT_TRUE(ok);
  const QString again = ReadPage(page);
  EXPECT_TRUE(again.contains(QStringLiteral("bgcolor=\"#00ff00\""), Qt::CaseInsensitive)) << again.toStdString();
  // With these settings the price appears as "13,75 EUR".
  EXPECT_TRUE(again.contains(QStringLiteral("13,75 EUR"))) << again.toStdString();
  EXPECT_FALSE(again.contains(QStringLiteral("$13.75")));
}

TEST_F(GenerationTest, StarterPagesAndNamesShowInTheCataloguesCharacterSet) {
  // The starter pages are written in UTF-8 and declare the set through the <#Charset> tag.
  struct Case {
    int language;
    QString title;
    QByteArray titleBytes; // in the page as written
    const char *charset;
  } cases[] = {
      {1028, QStringLiteral("關於我們"), TPageCodec::Encode(QStringLiteral("關於我們"), QStringLiteral("BIG5")), "BIG5"},
      {1033, QStringLiteral("Café Crème"), "Caf\xE9 Cr\xE8me", "iso-8859-1"},
      {1033, QStringLiteral("茶 Tea"), "&#33590; Tea", "iso-8859-1"},
  };
  for (const Case &c : cases) {
    // Each case switches the language and rewrites about.htm, then runs a full generation.
    cat->Store().SetLanguage(c.language);
    // StarterPage gives UTF-8 text declaring its set through <#Charset>. The page must come out in
    // the language's set, with 茶, absent from iso-8859-1, written as &#33590;.
    cat->WriteFile(QStringLiteral("about.htm"), TdmTables::StarterPage(c.title));
    ASSERT_TRUE(Generate());
    QFile f(site + QStringLiteral("about.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    EXPECT_TRUE(page.contains("<h1><b>" + c.titleBytes + "</b></h1>")) << page.toStdString();
    EXPECT_TRUE(page.contains(QByteArray("charset=") + c.charset)) << page.toStdString();
  }
  // Names from the tables too: an English catalogue's list page holds "è" as one Windows-1252 byte.
  const int category = cat->AddCategory(QStringLiteral("Crème"));
  cat->AddProduct(category, QStringLiteral("Brûlée"), QStringLiteral("B1"), 4);
  ASSERT_TRUE(Generate());
  QFile list(site + QStringLiteral("prod%1.htm").arg(category));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const QByteArray bytes = list.readAll();
  // The final "e" is written \x65 because "\xE9e" would read as one longer hex escape in C++.
  EXPECT_TRUE(bytes.contains("Br\xFBl\xE9\x65"));
  EXPECT_TRUE(bytes.contains("charset=iso-8859-1"));
}
