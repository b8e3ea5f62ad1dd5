// The site folder checks, emptying it, and copying with preserved files.
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "SiteFiles.h"
#include "SiteFolder.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Creates any missing parent folders, then writes the given bytes, which default to a single "x".
// If the open fails, ASSERT_TRUE returns only from this helper, so the calling test goes on and
// fails at its own checks.
void Touch(const QString &path, const QByteArray &data = "x") {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}
// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of throwing.
QByteArray Read(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Calls SiteFolderRefusal with the catalogue folder, a candidate site folder and the program
// folder. It returns the refusal message, or an empty string when the candidate is accepted.
TEST(SiteFolder, RefusesSystemProgramAndCatalogueFolders) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("check")));
  const QString p = root + QStringLiteral("prog/");
  const QString c = root + QStringLiteral("shop/");
  QDir().mkpath(p + QStringLiteral("Themes/Theme 1"));
  QDir().mkpath(p + QStringLiteral("help"));
  QDir().mkpath(c);
  // An empty message means the candidate must be accepted. Any other text must match the returned
  // refusal exactly.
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
      // Folders that hold the merchant's files: emptying them would delete those files.
      {QDir::homePath(), "You cannot select your home directory, or a directory that contains it, as the destination."},
      {root, "You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue."},
      {root + QStringLiteral("shop/.."), "You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue."},
  };
  // The paths are compared after they are resolved. For example, c + "x/../" counts as the
  // catalogue folder even though "x" does not exist, and root + "shop/.." counts as root, which
  // contains both the catalogue and the program folder.
  for (const Case &k : cases)
    EXPECT_EQ(SiteFolderRefusal(c, k.site, p), QString::fromUtf8(k.message)) << k.site.toStdString();
  // The folder above the home folder (unless that is the root, which has its own message).
  const QString aboveHome = QFileInfo(QDir::homePath() + QStringLiteral("/..")).canonicalFilePath();
  // When the home folder sits directly under "/", its parent is the root, and the root check would
  // give a different message, so the case is skipped.
  if (aboveHome != u"/") {
    EXPECT_EQ(SiteFolderRefusal(c, aboveHome, p),
              QStringLiteral("You cannot select your home directory, or a directory that contains it, as the destination."));
  }
  // The check shows the refusal with the closing advice.
  QStringList warnings;
  // CheckSiteFolder finds the program folder through the global setting, not through an argument,
  // so the setting is pointed at the test's program folder for these two calls.
  kelvo::SetProgramFolder(p);
  // Passing the catalogue folder itself as the site is refused. This yields the one warning
  // checked below, made of the refusal, a "\r" and the advice line.
  EXPECT_FALSE(CheckSiteFolder(c, c, [&](const QString &w) { warnings << w; }));
  // An accepted folder returns true and adds no warning, which is why exactly one warning is
  // expected.
  EXPECT_TRUE(CheckSiteFolder(c, root + QStringLiteral("site/"), [&](const QString &w) { warnings << w; }));
  // Restores the program folder so that later tests in the same process do not see the temporary
  // one.
  kelvo::SetProgramFolder(kelvo::test::BinDir());
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings[0], QStringLiteral("You have selected your current project directory to create your catalogue.\r"
                                        "Please select or create a new directory."));
}

// Each candidate holds a symbolic link, and the expected messages show that the refusal is decided
// by where the link leads, not by its spelling.
TEST(SiteFolder, LinksAreFollowedBeforeTheChecks) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("links")));
  const QString p = root + QStringLiteral("prog/");
  const QString c = root + QStringLiteral("shop/");
  QDir().mkpath(p);
  QDir().mkpath(c);
  // These links point at the home folder, at a system folder, and from inside the catalogue back
  // up to root.
  ASSERT_TRUE(QFile::link(QDir::homePath(), root + QStringLiteral("home-link")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), root + QStringLiteral("etc-link")));
  ASSERT_TRUE(QFile::link(root, c + QStringLiteral("up-link")));
  // A link to the home folder, a folder not made yet below a link into the system, a link above the catalogue.
  EXPECT_EQ(SiteFolderRefusal(c, root + QStringLiteral("home-link"), p),
            QStringLiteral("You cannot select your home directory, or a directory that contains it, as the destination."));
  // The part "new/site" does not exist yet, but the part up to the link is still resolved, so the
  // candidate lands inside the system folder and is refused.
  EXPECT_EQ(SiteFolderRefusal(c, root + QStringLiteral("etc-link/new/site"), p),
            QStringLiteral("You cannot select anywhere inside your Windows directory as the destination."));
  // This path resolves to root, which contains the catalogue.
  EXPECT_EQ(SiteFolderRefusal(c, c + QStringLiteral("up-link/"), p),
            QStringLiteral("You have selected a directory that contains your current project or the Tallyshop main directory to create your catalogue."));
  // This path resolves to root/site, which neither contains nor lies inside a protected folder, so
  // no message is returned.
  EXPECT_EQ(SiteFolderRefusal(c, c + QStringLiteral("up-link/site"), p), QString());
}

// The site holds links to the merchant's folder and files. Emptying must remove only the links and
// must neither delete nor change the targets.
TEST(SiteFolder, EmptyingNeverFollowsALink) {
  const QString root = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("nofollow")));
  const QString s = root + QStringLiteral("site/");
  const QString mine = root + QStringLiteral("merchant/");
  Touch(mine + QStringLiteral("letter.htm"), "mine");
  Touch(mine + QStringLiteral("photo.jpg"), "mine");
  QFile::setPermissions(mine + QStringLiteral("photo.jpg"), QFileDevice::ReadOwner);
  Touch(s + QStringLiteral("index.htm"));
  QDir().mkpath(s + QStringLiteral("images"));
  // A link to the merchant's folder inside the site, and links to the merchant's files at both levels.
  ASSERT_TRUE(QFile::link(mine, s + QStringLiteral("images/docs")));
  ASSERT_TRUE(QFile::link(mine + QStringLiteral("photo.jpg"), s + QStringLiteral("photo.jpg")));
  ASSERT_TRUE(QFile::link(mine + QStringLiteral("letter.htm"), s + QStringLiteral("images/letter.htm")));
  QStringList warnings;
  EmptySiteFolder(s, {}, [&](const QString &w) { warnings << w; });
  // Any warning is joined into the failure text so that it shows which file caused it.
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("index.htm")));
  // The links themselves are removed; what they lead to is untouched, its permissions too.
  EXPECT_FALSE(QFileInfo(s + QStringLiteral("photo.jpg")).isSymLink());
  EXPECT_FALSE(QFileInfo(s + QStringLiteral("images/letter.htm")).isSymLink());
  // The link to a folder is still there: emptying neither removes it nor descends into it, and the
  // folder's files keep their bytes.
  EXPECT_TRUE(QFileInfo(s + QStringLiteral("images/docs")).isSymLink());
  EXPECT_EQ(Read(mine + QStringLiteral("letter.htm")), QByteArray("mine"));
  EXPECT_EQ(Read(mine + QStringLiteral("photo.jpg")), QByteArray("mine"));
  EXPECT_FALSE(QFile::permissions(mine + QStringLiteral("photo.jpg")).testFlag(QFileDevice::WriteOwner));
}

// WriteFileIfChanged returns true only when it writes. The file stamp is used to show that an
// unchanged write leaves the file untouched.
TEST(SiteFolder, WritingOnlyWhatChangesAndNeverHalfAFile) {
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("write")));
  const QString page = s + QStringLiteral("page.htm");
  EXPECT_TRUE(WriteFileIfChanged(page, "one"));
  const TFileStamp written = FileStamp(page);
  // The same bytes: nothing is written (the same file, the same time); other bytes: written, with no
  // temporary file left.
  EXPECT_FALSE(WriteFileIfChanged(page, "one"));
  // The stamp is the same, so the file was not rewritten.
  EXPECT_TRUE(FileStamp(page) == written);
  EXPECT_TRUE(WriteFileIfChanged(page, "two"));
  EXPECT_TRUE(FileStamp(page) != written);
  EXPECT_EQ(Read(page), QByteArray("two"));
  // The new bytes go first to a file named with ".part~" appended, and that file must not remain
  // afterwards.
  EXPECT_FALSE(QFile::exists(page + QStringLiteral(".part~")));
  // A link in the site is replaced by the file; what it led to keeps its bytes.
  Touch(s + QStringLiteral("outside.txt"), "outside");
  ASSERT_TRUE(QFile::link(s + QStringLiteral("outside.txt"), s + QStringLiteral("linked.htm")));
  // The bytes equal the link target's bytes, yet the call still writes and returns true, because
  // the link is replaced with a real file. The target keeps its own content.
  EXPECT_TRUE(WriteFileIfChanged(s + QStringLiteral("linked.htm"), "outside"));
  EXPECT_FALSE(QFileInfo(s + QStringLiteral("linked.htm")).isSymLink());
  EXPECT_EQ(Read(s + QStringLiteral("outside.txt")), QByteArray("outside"));
  // A file that cannot be written raises the site's write error with the file's name.
  QDir().mkpath(s + QStringLiteral("folder.htm/inner"));
  try {
    WriteFileIfChanged(s + QStringLiteral("folder.htm"), "x");
    ADD_FAILURE() << "no error";
  } catch (const TSiteWriteError &e) {
    // The error message begins with the quoted full path. Only that prefix is checked, because the
    // reason that follows comes from the system.
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The file \"") + s + QStringLiteral("folder.htm\" could not be written: ")));
  }
  // The temporary file is removed on failure as well.
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("folder.htm.part~")));
  // Copies: unchanged, copied, and a source that cannot be read.
  QString error;
  // The first copy reports Copied, and a repeat with the same source reports Unchanged.
  EXPECT_EQ(CopyFileIfChanged(page, s + QStringLiteral("copy.htm")), TCopyResult::Copied);
  EXPECT_EQ(CopyFileIfChanged(page, s + QStringLiteral("copy.htm")), TCopyResult::Unchanged);
  // A missing source reports SourceUnreadable, fills the optional error text and creates no
  // destination file.
  EXPECT_EQ(CopyFileIfChanged(s + QStringLiteral("absent"), s + QStringLiteral("copy2.htm"), &error), TCopyResult::SourceUnreadable);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("copy2.htm")));
}

// The file names mix cases of extensions, nested folders and extensions that are left alone, so a
// single run of EmptySiteFolder shows which files it deletes.
TEST(SiteFolder, EmptiesSiteFilesButKeepsPreservedTopLevelFiles) {
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("empty")));
  for (const char *name : {"index.htm", "keep.htm", "a.HTML", "b.JPG", "c.gif", "d.js", "e.asp", "f.bmp", "g.jpeg",
                           "notes.txt", "images/keep.htm", "images/x.gif", "images/deep/y.js", "images/deep/z.txt"})
    Touch(s + QLatin1String(name));
  // The predicate receives names relative to the site folder with "/" separators, as the
  // "images/keep.htm" entry shows.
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
  // Emptying deletes files but leaves folders, even when they are emptied.
  EXPECT_TRUE(QDir(s + QStringLiteral("images/deep")).exists());
  EXPECT_TRUE(warnings.isEmpty());
}

TEST(SiteFolder, DeleteFileWaitingReportsWhatStays) {
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("delete")));
  Touch(s + QStringLiteral("ro.htm"));
  QFile::setPermissions(s + QStringLiteral("ro.htm"), QFileDevice::ReadOwner);
  QStringList warnings;
  const auto warn = [&](const QString &w) { warnings << w; };
  // The read-only file is deleted after its flag is cleared.
  EXPECT_TRUE(DeleteFileWaiting(s + QStringLiteral("ro.htm"), warn)); // read-only is cleared first
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("ro.htm")));
  // A file that does not exist counts as deleted and produces no warning.
  EXPECT_TRUE(DeleteFileWaiting(s + QStringLiteral("absent.htm"), warn));
  // A folder in the way of a file cannot be removed as a file.
  QDir().mkpath(s + QStringLiteral("busy.htm/inner"));
  // A folder cannot be deleted as a file. The result is false and exactly one warning is added,
  // starting with the quoted path and a "\r".
  EXPECT_FALSE(DeleteFileWaiting(s + QStringLiteral("busy.htm"), warn));
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Error removing file \"") + s + QStringLiteral("busy.htm\".\rFile may be in use")));
}

// The destination name prefix "images/" is added to each file name before the preserved check.
// That is why the predicate tests "images/minus.gif".
TEST(SiteFolder, CopyFolderFilesSkipsPreservedAndReplacesOthers) {
  const QString src = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("src")));
  const QString s = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("site")));
  Touch(src + QStringLiteral("plus.gif"), "new");
  Touch(src + QStringLiteral("minus.gif"), "new");
  Touch(src + QStringLiteral("sub/ignored.gif"), "new");
  Touch(s + QStringLiteral("images/plus.gif"), "old");
  Touch(s + QStringLiteral("images/minus.gif"), "old");
  // The empty last argument is passed for the warning callback.
  CopyFolderFiles(src, s + QStringLiteral("images/"), QStringLiteral("images/"),
                  [](const QString &name) { return name == u"images/minus.gif"; }, {});
  EXPECT_EQ(Read(s + QStringLiteral("images/plus.gif")), QByteArray("new"));
  EXPECT_EQ(Read(s + QStringLiteral("images/minus.gif")), QByteArray("old"));
  // The file in the source's subfolder does not land flat in the destination as
  // images/ignored.gif.
  EXPECT_FALSE(QFile::exists(s + QStringLiteral("images/ignored.gif")));
}
