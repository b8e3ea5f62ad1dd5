// The site folder checks, emptying it, and copying with preserved files.
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "SiteFolder.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
void Touch(const QString &path, const QByteArray &data = "x") {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}
QByteArray Read(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(SiteFolder, RefusesSystemProgramAndCatalogueFolders) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("check")));
  const QString p = root + QStringLiteral("prog/");
  const QString c = root + QStringLiteral("shop/");
  QDir().mkpath(p + QStringLiteral("Themes/Theme 1"));
  QDir().mkpath(p + QStringLiteral("help"));
  QDir().mkpath(c);
  struct Case {
    QString site;
    const char *message; // empty: accepted
  } cases[] = {
      {QStringLiteral("/"), "You cannot select the root of a directory as the destination."},
      {QStringLiteral("/etc/site"), "You cannot select anywhere inside your Windows directory as the destination."},
      {QStringLiteral("/usr/local/"), "You cannot select anywhere inside your Windows directory as the destination."},
      {QStringLiteral("/opt"), "You cannot select Program Files directory as the destination."},
      {p, "You have selected the Tallyshop main directory to create your catalogue."},
      {p + QStringLiteral("Themes/Theme 1/"), "You have selected anywhere in the Tallyshop themes directory to create your catalogue."},
      {p + QStringLiteral("help"), "You have selected the Tallyshop help directory to create your catalogue."},
      {c, "You have selected your current project directory to create your catalogue."},
      {c + QStringLiteral("x/../"), "You have selected your current project directory to create your catalogue."},
      {c + QStringLiteral("Built Catalogue/"), ""},
      {root + QStringLiteral("elsewhere"), ""},
  };
  for (const Case &k : cases)
    EXPECT_EQ(SiteFolderRefusal(c, k.site, p), QString::fromUtf8(k.message)) << k.site.toStdString();
  // The check shows the refusal with the closing advice.
  QStringList warnings;
  kelvo::SetProgramFolder(p);
  EXPECT_FALSE(CheckSiteFolder(c, c, [&](const QString &w) { warnings << w; }));
  EXPECT_TRUE(CheckSiteFolder(c, root + QStringLiteral("site/"), [&](const QString &w) { warnings << w; }));
  kelvo::SetProgramFolder(kelvo::test::BinDir());
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings[0], QStringLiteral("You have selected your current project directory to create your catalogue.\r"
                                        "Please select or create a new directory."));
}

TEST(SiteFolder, EmptiesSiteFilesButKeepsPreservedTopLevelFiles) {
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("empty")));
  for (const char *name : {"index.htm", "keep.htm", "a.HTML", "b.JPG", "c.gif", "d.js", "e.asp", "f.bmp", "g.jpeg",
                           "notes.txt", "images/keep.htm", "images/x.gif", "images/deep/y.js", "images/deep/z.txt"})
    Touch(s + QLatin1String(name));
  const TIsPreserved preserved = [](const QString &name) {
    return name == u"keep.htm" || name == u"images/keep.htm";
  };
  QStringList warnings;
  EmptySiteFolder(s, preserved, [&](const QString &w) { warnings << w; });
  QStringList left;
  for (const char *name : {"index.htm", "keep.htm", "a.HTML", "b.JPG", "c.gif", "d.js", "e.asp", "f.bmp", "g.jpeg",
                           "notes.txt", "images/keep.htm", "images/x.gif", "images/deep/y.js", "images/deep/z.txt"})
    if (QFile::exists(s + QLatin1String(name))) left << QLatin1String(name);
  // Preserved files are kept at the top level only; other files and the folders stay.
  EXPECT_EQ(left, (QStringList{"keep.htm", "notes.txt", "images/deep/z.txt"}));
  EXPECT_TRUE(QDir(s + QStringLiteral("images/deep")).exists());
  EXPECT_TRUE(warnings.isEmpty());
}

TEST(SiteFolder, DeleteFileWaitingReportsWhatStays) {
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("delete")));
  Touch(s + QStringLiteral("ro.htm"));
  QFile::setPermissions(s + QStringLiteral("ro.htm"), QFileDevice::ReadOwner);
  QStringList warnings;
  const auto warn = [&](const QString &w) { warnings << w; };
  EXPECT_TRUE(DeleteFileWaiting(s + QStringLiteral("ro.htm"), warn)); // read-only is cleared first
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("ro.htm")));
  EXPECT_TRUE(DeleteFileWaiting(s + QStringLiteral("absent.htm"), warn));
  // A folder in the way of a file cannot be removed as a file.
  QDir().mkpath(s + QStringLiteral("busy.htm/inner"));
  EXPECT_FALSE(DeleteFileWaiting(s + QStringLiteral("busy.htm"), warn));
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Error removing file \"") + s + QStringLiteral("busy.htm\".\rFile may be in use")));
}

TEST(SiteFolder, CopyFolderFilesSkipsPreservedAndReplacesOthers) {
  const QString src = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("src")));
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("site")));
  Touch(src + QStringLiteral("plus.gif"), "new");
  Touch(src + QStringLiteral("minus.gif"), "new");
  Touch(src + QStringLiteral("sub/ignored.gif"), "new");
  Touch(s + QStringLiteral("images/plus.gif"), "old");
  Touch(s + QStringLiteral("images/minus.gif"), "old");
  CopyFolderFiles(src, s + QStringLiteral("images/"), QStringLiteral("images/"),
                  [](const QString &name) { return name == u"images/minus.gif"; }, {});
  EXPECT_EQ(Read(s + QStringLiteral("images/plus.gif")), QByteArray("new"));
  EXPECT_EQ(Read(s + QStringLiteral("images/minus.gif")), QByteArray("old"));
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("images/ignored.gif")));
}
