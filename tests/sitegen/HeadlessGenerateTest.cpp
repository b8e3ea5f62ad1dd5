// "TallyBrisk --generate CATALOGUE.tally [--clean]" as a function: the checks, the run and its exit codes.
#include "FileHelpers.h"
#include "HeadlessGenerate.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {
// Runs the command-line entry in this process, with its output and error text written into the two
// strings. Both streams are flushed so the strings are complete before the exit code is returned.
int RunCommand(const QStringList &args, QString *out, QString *err) {
  QTextStream o(out), e(err);
  const int code = RunHeadlessGenerate(args, o, e);
  o.flush();
  e.flush();
  return code;
}
} // namespace

// Exit code 0 means generated, 1 means a catalogue that cannot be opened or used, and 2 means no
// arguments.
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
    // The theme name is cleared only after the first save, so just the second file lacks a theme.
    cat.Store().Theme()->SetName(QString());
    noTheme = cat.SaveCatalogueFile(QStringLiteral("NoTheme"));
  }
  QString out, err;
  // The catalogue file alone, without --generate, is accepted as the command.
  EXPECT_EQ(RunCommand({tally, QStringLiteral("--clean")}, &out, &err), 0) << err.toStdString();
  const QString site = folder + QStringLiteral("Built Catalogue/");
  EXPECT_TRUE(out.contains(QStringLiteral("Generating Product Pages")));
  // The output names the written index page by its full path.
  EXPECT_TRUE(out.contains(site + QStringLiteral("index.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("index.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("tree.htm")));
  EXPECT_TRUE(QFile::exists(site + QStringLiteral("detailed1.htm")));

  out.clear();
  err.clear();
  // A catalogue without a theme is refused with exit 1 and the theme message.
  EXPECT_EQ(RunCommand({QStringLiteral("--generate"), noTheme}, &out, &err), 1);
  EXPECT_EQ(err.trimmed(), QStringLiteral("Please click the Administration button and select a Theme first."));
  err.clear();
  EXPECT_EQ(RunCommand({folder + QStringLiteral("absent.tally")}, &out, &err), 1);
  EXPECT_TRUE(err.startsWith(QStringLiteral("An error occurred while opening catalogue file")));
  err.clear();
  // No arguments at all gives exit code 2.
  EXPECT_EQ(RunCommand({}, &out, &err), 2);
}

namespace {
// A catalogue with one product whose site folder is `site` (relative to the catalogue's parent when not
// absolute); returns the catalogue file.
QString CatalogueWithSite(const QString &folder, const QString &site) {
  // content.htm and images/logo.jpg sit in the catalogue folder, so a clean of the wrong folder
  // would delete them.
  TSampleCatalogue cat(folder);
  const int c = cat.AddCategory(QStringLiteral("Tea"));
  cat.AddProduct(c, QStringLiteral("Green tea"), QStringLiteral("G"), 3);
  cat.WriteFile(QStringLiteral("content.htm"), "<html><body>Welcome</body></html>");
  cat.WriteFile(QStringLiteral("images/logo.jpg"), "JPEG");
  cat.Store().SetBuiltWebsitePath(site);
  return cat.SaveCatalogueFile();
}

// A missing file reads as an empty byte array.
QByteArray ReadFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A clean run is refused, with exit 1 and nothing touched, when the site folder contains the
// catalogue folder or the home folder.
TEST(HeadlessGenerate, CleanNeverEmptiesAFolderHoldingTheMerchantsFiles) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("hc")));
  const QString folder = root + QStringLiteral("shop/");
  // The merchant's own files beside and inside the catalogue folder.
  QDir().mkpath(folder);
  QFile letter(root + QStringLiteral("letter.htm"));
  ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
  letter.write("my letter");
  letter.close();
  const QString home = root + QStringLiteral("home/");
  QDir().mkpath(home);
  // HOME is pointed at a folder inside the temp root so the home check can be reached. Restore
  // sets it back when the test leaves, even on an early ASSERT.
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home));
  struct Restore {
    QByteArray home;
    ~Restore() { qputenv("HOME", home); }
  } restore{savedHome};
  struct Case {
    QString site;
    const char *refusal;
  } cases[] = {
      {root, "You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue."},
      {folder + QStringLiteral(".."), "You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue."},
      {home, "You cannot select your home directory, or a directory that contains it, as the destination."},
  };
  for (const Case &k : cases) {
    const QString tally = CatalogueWithSite(folder, k.site);
    QString out, err;
    EXPECT_EQ(RunCommand({QStringLiteral("--generate"), tally, QStringLiteral("--clean")}, &out, &err), 1) << k.site.toStdString();
    // The refusal is followed by one fixed second line.
    EXPECT_EQ(err, QString::fromUtf8(k.refusal) + QStringLiteral("\nPlease select or create a new directory.\n"));
    // Files beside and inside the catalogue folder keep their contents, and no index page appears
    // in root.
    EXPECT_EQ(ReadFile(root + QStringLiteral("letter.htm")), QByteArray("my letter"));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("content.htm")), QByteArray("<html><body>Welcome</body></html>"));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("images/logo.jpg")), QByteArray("JPEG"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("index.htm")));
  }
}

// A write failure ends the run with exit 1, exactly one error line and no "pages generated"
// summary.
TEST(HeadlessGenerate, AFolderThatCannotBeWrittenEndsTheRunWithOneMessage) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("hw")));
  struct Case {
    const char *name;
    std::function<QString(const QString &root)> prepare; // makes the site folder, returns it
    QString message;                                      // how the one message begins
  };
  const std::vector<Case> cases = {
      // Its picture folder is a file: the first picture cannot be written.
      {"pictures", [](const QString &r) {
         // A plain file named images stands where the picture folder must go.
         QDir().mkpath(r + QStringLiteral("s1"));
         QFile f(r + QStringLiteral("s1/images"));
         f.open(QIODevice::WriteOnly);
         return r + QStringLiteral("s1/");
       }, QStringLiteral("The folder \"%1s1/images/\" could not be created.").arg(root)},
      // A list page's place is taken by a folder: the product pages stop at it.
      {"pages", [](const QString &r) {
         // A folder, with a subfolder inside, stands where detailed1.htm must be written.
         QDir().mkpath(r + QStringLiteral("s2/detailed1.htm/inner"));
         return r + QStringLiteral("s2/");
       }, QStringLiteral("The file \"%1s2/detailed1.htm\" could not be written: ").arg(root)},
  };
  for (const Case &k : cases) {
    const QString site = k.prepare(root);
    // Each case uses its own catalogue folder under root.
    const QString tally = CatalogueWithSite(root + QString::fromLatin1(k.name), site);
    QString out, err;
    EXPECT_EQ(RunCommand({QStringLiteral("--generate"), tally}, &out, &err), 1) << k.name;
    // One newline means a single message, not one per failed file.
    EXPECT_EQ(err.count(u'\n'), 1) << k.name << ": " << err.toStdString();
    EXPECT_TRUE(err.startsWith(k.message)) << k.name << ": " << err.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("pages generated"))) << k.name;
  }
  // A folder without write permission (root may write anyway, so only for other users).
  if (::geteuid() != 0) {
    const QString site = root + QStringLiteral("locked/");
    QDir().mkpath(site);
    const QString tally = CatalogueWithSite(root + QStringLiteral("lk"), site);
    // Read and enter only, so no file can be created in the folder.
    QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString out, err;
    EXPECT_EQ(RunCommand({QStringLiteral("--generate"), tally, QStringLiteral("--clean")}, &out, &err), 1);
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    // Write permission is restored after the check.
    QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}
