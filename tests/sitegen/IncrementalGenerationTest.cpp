// Generating again: files whose bytes do not change are left untouched (same file, same time), a change
// rewrites exactly the pages it shows on, and the pages made on several threads are the pages made on one.
#include "FileHelpers.h"
#include "SiteFiles.h"
#include "TSampleCatalogue.h"
#include "TSiteBuildCache.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Only messages are kept; a test expects none.
struct Collect : TGenerationProgress {
  QStringList messages;
  void ShowMessage(kelvo::MessageKind, const QString &t) override { messages << t; }
};

class IncrementalGeneration : public ::testing::Test {
protected:
  // Three products a page split the seven teas over three pages (3, 3, 1) and the two cups onto
  // one. The teas share a picture and a custom field, and the first cup has an attachment.
  void SetUp() override {
    folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("inc")));
    cat = std::make_unique<TSampleCatalogue>(folder);
    cat->AddTax(QStringLiteral("GST"), 10, 0);
    cat->AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
    cat->AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
    cat->WriteFile(QStringLiteral("content.htm"), "<html><body><h1>Welcome</h1></body></html>");
    cat->WriteFile(QStringLiteral("images/t1.jpg"), "thumbnail");
    cat->WriteFile(QStringLiteral("docs/manual.pdf"), "PDF");
    cat->Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(3);
    const int size = cat->AddCustomField(0, QStringLiteral("Size"), {}, 10, 0, QStringLiteral("M"));
    tea = cat->AddCategory(QStringLiteral("Tea"));
    cupsCategory = cat->AddCategory(QStringLiteral("Cups"));
    cat->AddCategory(QStringLiteral("Empty"));
    for (int i = 0; i < 7; ++i) {
      const int p = cat->AddProduct(tea, QStringLiteral("Tea %1").arg(i), QStringLiteral("T%1").arg(i), 10 + i, true, QStringLiteral("GST"));
      cat->AddImage(p, 1, QStringLiteral("t1.jpg"), QStringLiteral("Tea"));
      cat->LinkCustomField(p, size);
      teas << p;
    }
    for (int i = 0; i < 2; ++i) cups << cat->AddProduct(cupsCategory, QStringLiteral("Cup %1").arg(i), QStringLiteral("C%1").arg(i), 4);
    cat->AddAttachment(cups.first(), folder + QStringLiteral("docs/manual.pdf"), QStringLiteral("Manual"));
    site = AddPathSeparator(cat->Store().BuiltWebsitePath());
  }
  // threads goes to SetPageThreads. changed and pages are read from the producer after the run.
  bool Generate(bool clean = false, int threads = 0) {
    TdmSiteProducer producer(cat->Tables(), cat->Store(), folder);
    producer.SetPageThreads(threads);
    const bool ok = producer.GenerateSite(clean, &progress);
    changed = producer.FilesChanged();
    pages = producer.PagesWritten();
    return ok;
  }
  QString folder, site;
  std::unique_ptr<TSampleCatalogue> cat;
  int tea = 0, cupsCategory = 0;
  QList<int> teas, cups;
  Collect progress;
  int changed = 0, pages = 0;
};

} // namespace

TEST_F(IncrementalGeneration, NothingChangedLeavesEveryFileUntouched) {
  ASSERT_TRUE(Generate());
  EXPECT_TRUE(progress.messages.isEmpty()) << progress.messages.join("|").toStdString();
  const int allPages = pages;
  const QMap<QString, TFileStamp> first = FolderStamps(site);
  // The run must produce more than 30 files for the comparison to mean much.
  ASSERT_GT(first.size(), 30);
  // On the first run every file in the folder counts as changed.
  EXPECT_EQ(changed, first.size()); // every file was new

  // Again: every page is made or found current, and no file is written.
  ASSERT_TRUE(Generate());
  // ChangedFiles lists names whose stamps differ; none may.
  EXPECT_EQ(ChangedFiles(first, FolderStamps(site)), QStringList());
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(pages, allPages);

  // Without the record of the last run, the pages are made again and compared: still nothing is written.
  ASSERT_TRUE(QFile::remove(TSiteBuildCache::CacheFile(site)));
  ASSERT_TRUE(Generate());
  EXPECT_EQ(ChangedFiles(first, FolderStamps(site)), QStringList());
  EXPECT_EQ(changed, 0);
}

// teas[4] is the fifth tea, so it is detailed5 on the second list page (teas 4 to 6). teas[0] is
// detailed1 on the first list page.
TEST_F(IncrementalGeneration, AChangeRewritesExactlyThePagesItShowsOn) {
  ASSERT_TRUE(Generate());
  QMap<QString, TFileStamp> before = FolderStamps(site);
  struct Case {
    const char *what;
    std::function<void()> change;
    QStringList expected;
  };
  // The tea products are detailed1 to detailed7 on prodT.htm, prodTb.htm, prodTc.htm (three a page).
  const QString t = QStringLiteral("prod%1").arg(tea);
  const std::vector<Case> cases = {
      {"a product's name", [&] { cat->SetProductField(teas[4], QStringLiteral("ProductName"), QStringLiteral("Oolong")); },
       {QStringLiteral("detailed5.htm"), t + QStringLiteral("b.htm")}},
      {"a product's price", [&] { cat->SetProductField(teas[0], QStringLiteral("CostExTax"), 99.5); },
       {QStringLiteral("detailed1.htm"), t + QStringLiteral(".htm")}},
      {"a page edited by hand", [&] {
         // The hand edit appends to a generated page. The next run must restore it and touch
         // nothing else.
         QFile f(site + QStringLiteral("detailed2.htm"));
         f.open(QIODevice::Append);
         f.write("<!-- mine -->");
       }, {QStringLiteral("detailed2.htm")}},
      {"a page removed", [&] { QFile::remove(site + t + QStringLiteral("c.htm")); }, {t + QStringLiteral("c.htm")}},
  };
  for (const Case &c : cases) {
    c.change();
    // Stamps are taken after the change, so a hand edit itself is not counted as a change.
    const QMap<QString, TFileStamp> changedByHand = FolderStamps(site);
    ASSERT_TRUE(Generate()) << c.what;
    QStringList expected = c.expected;
    expected.sort();
    EXPECT_EQ(ChangedFiles(changedByHand, FolderStamps(site)), expected) << c.what;
    before = FolderStamps(site);
  }
  // The edited page is the generated page again.
  QFile edited(site + QStringLiteral("detailed2.htm"));
  ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
  EXPECT_FALSE(edited.readAll().contains("<!-- mine -->"));
}

// The same catalogue generated with one thread and then with four must give the same files with
// the same bytes.
TEST_F(IncrementalGeneration, PagesMadeOnSeveralThreadsAreThePagesMadeOnOne) {
  ASSERT_TRUE(Generate(false, 1));
  QMap<QString, QByteArray> one;
  for (const QString &name : FolderStamps(site).keys()) {
    QFile f(site + name);
    f.open(QIODevice::ReadOnly);
    one.insert(name, f.readAll());
  }
  // Another site folder, made by four threads from nothing.
  cat->Store().SetBuiltWebsitePath(folder + QStringLiteral("Four"));
  const QString four = AddPathSeparator(cat->Store().BuiltWebsitePath());
  ASSERT_TRUE(Generate(false, 4));
  const QMap<QString, TFileStamp> fourFiles = FolderStamps(four);
  // Same set of file names in both folders.
  EXPECT_EQ(fourFiles.keys(), one.keys());
  for (const QString &name : fourFiles.keys()) {
    QFile f(four + name);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), one.value(name)) << name.toStdString();
  }
}
