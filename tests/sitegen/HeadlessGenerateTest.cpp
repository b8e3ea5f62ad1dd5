// "TallyBrisk --generate CATALOGUE.tally [--clean]" as a function: the checks, the run and its exit codes.
#include "FileHelpers.h"
#include "HeadlessGenerate.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
int RunCommand(const QStringList &args, QString *out, QString *err) {
  QTextStream o(out), e(err);
  const int code = RunHeadlessGenerate(args, o, e);
  o.flush();
  e.flush();
  return code;
}
} // namespace

TEST(HeadlessGenerate, GeneratesIntoBuiltCatalogueAndChecksFirst) {
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("h")));
  QString tally, noTheme;
  {
    TSampleCatalogue cat(folder);
    cat.AddTax(QStringLiteral("General Tax"), 10, 0);
    cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
    cat.WriteFile(QStringLiteral("content.htm"), "<html><body>Hello</body></html>");
    const int c = cat.AddCategory(QStringLiteral("Tea"));
    cat.AddProduct(c, QStringLiteral("Green tea"), QStringLiteral("G"), 3);
    cat.Store().SetBuiltWebsitePath(QString()); // no site folder yet: "Built Catalogue" is made
    tally = cat.SaveCatalogueFile();
    cat.Store().Theme()->SetName(QString());
    noTheme = cat.SaveCatalogueFile(QStringLiteral("NoTheme"));
  }
  QString out, err;
  EXPECT_EQ(RunCommand({tally, QStringLiteral("--clean")}, &out, &err), 0) << err.toStdString();
  const QString site = folder + QStringLiteral("Built Catalogue/");
  EXPECT_TRUE(out.contains(QStringLiteral("Generating Product Pages")));
  EXPECT_TRUE(out.contains(site + QStringLiteral("index.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("index.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("tree.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("detailed1.htm")));

  out.clear();
  err.clear();
  EXPECT_EQ(RunCommand({QStringLiteral("--generate"), noTheme}, &out, &err), 1);
  EXPECT_EQ(err.trimmed(), QStringLiteral("Please click the Administration button and select a Theme first."));
  err.clear();
  EXPECT_EQ(RunCommand({folder + QStringLiteral("absent.tally")}, &out, &err), 1);
  EXPECT_TRUE(err.startsWith(QStringLiteral("An error occurred while opening catalogue file")));
  err.clear();
  EXPECT_EQ(RunCommand({}, &out, &err), 2);
}
