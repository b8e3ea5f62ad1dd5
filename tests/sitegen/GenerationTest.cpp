// The generation run over a real catalogue: pages, paging, buttons, preserved files, attachments.
#include "FileHelpers.h"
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

QString ReadPage(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return TPageCodec::Decode(f.readAll(), QStringLiteral("BIG5"));
}

struct Collect : TGenerationProgress {
  QStringList steps, messages;
  void StepStarted(const QString &l) override { steps << l; }
  void Message(kelvo::MessageKind, const QString &t) override { messages << t; }
};

class GenerationTest : public ::testing::Test {
protected:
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

TEST_F(GenerationTest, Smoke) {
  const int c = cat->AddCategory(QStringLiteral("Pizza"));
  for (int i = 0; i < 3; ++i) cat->AddProduct(c, QStringLiteral("Pizza %1").arg(i), QStringLiteral("P%1").arg(i), 10 + i);
  ASSERT_TRUE(Generate());
  printf("%s\n", qPrintable(progress.messages.join("\n")));
  printf("%s\n", qPrintable(QDir(site).entryList(QDir::Files).join(" ")));
  printf("%s\n", qPrintable(ReadPage(site + QStringLiteral("prod%1.htm").arg(c))));
}
