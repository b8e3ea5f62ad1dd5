// The site file manager over a real file table ("filemanager.db") and a real site folder.
#include "SiteFileFacts.h"
#include "TBrantleFileManager.h"
#include "TPageCodec.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include "Table.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include "../sitegen/QtPrinters.h"
#include <gtest/gtest.h>

using kelvo::Table;
using kelvo::TableSchema;
using kelvo::test::MakeTempFolder;

namespace {

// Picks the "filemanager" schema out of the catalogue. An empty schema comes back if no schema has
// that name, and both the table file and the Table built in SetUp use the result.
TableSchema FileManagerSchema() {
  for (const TableSchema &s : TdmTables::CatalogueSchemas())
    if (s.tableName == "filemanager") return s;
  return {};
}

// Answers the questions from a script and keeps the warnings.
class ScriptedUi : public TFileManagerUi {
public:
  // Used front to back, one answer per question; once the list is empty, every further question is
  // answered No.
  QList<TFileDeleteAnswer> answers;
  QStringList questions;
  QStringList warnings;
  void ShowMessage(kelvo::MessageKind, const QString &text) override { warnings << text; }
  // The flag argument is ignored, and each question is recorded before it is answered.
  TFileDeleteAnswer AskDelete(const QString &question, bool) override {
    questions << question;
    return answers.isEmpty() ? TFileDeleteAnswer::No : answers.takeFirst();
  }
};

// A small GIF: a logical screen larger than its one frame (the frame's size is the picture's), a global
// colour table and a graphic control extension before the frame.
QByteArray GifBytes(int w, int h) {
  // Writes two bytes, low byte first: le16(300) gives 0x2C, then 0x01.
  const auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); };
  // The screen is 10 pixels wider and taller than the frame, so GifBytes(25, 7) declares a 35 x 17
  // screen and a 25 x 7 frame; a size reader that stopped at the screen would fail the picture
  // tests.
  QByteArray g = "GIF89a" + le16(w + 10) + le16(h + 10) + QByteArray("\x80\x00\x00", 3);
  g += QByteArray("\x00\x00\x00\xff\xff\xff", 6);                   // colour table of two entries
  g += QByteArray("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);           // graphic control extension
  g += "\x2c" + le16(0) + le16(0) + le16(w) + le16(h) + QByteArray(1, 0); // image descriptor
  g += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);                   // a little image data, trailer
  return g;
}

// Encodes a solid red picture with Qt's JPEG writer. The progressive flag chooses progressive
// scans, which the size reader must handle as well as baseline ones.
QByteArray JpegBytes(int w, int h, bool progressive) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return data;
}

class FileManagerTest : public ::testing::Test {
protected:
  // Each test gets a fresh temporary folder holding an empty file table beside a site folder. The
  // table is opened before the manager is built on it, and the destination keeps its trailing
  // slash because the tests join names straight onto m_site.
  void SetUp() override {
    m_folder = MakeTempFolder("fm");
    m_site = m_folder + "/site/";
    QDir().mkpath(m_site);
    Table::CreateTableFile(m_folder + "/filemanager.db", FileManagerSchema());
    m_table = std::make_unique<Table>(FileManagerSchema());
    m_table->SetFileName(m_folder + "/filemanager.db");
    m_table->Open();
    m_manager = std::make_unique<TBrantleFileManager>(m_table.get(), &m_ui);
    m_manager->SetDestinationFolder(m_site);
  }

  // Creates any parent folders, then writes the file. A valid time is applied only after writing
  // and closing, so the write cannot replace it; setFileTime needs the file open again.
  void Write(const QString &name, const QByteArray &data, const QDateTime &time = {}) {
    const QString path = m_site + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    if (time.isValid()) {
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
  }

  // name -> (status, preserve)
  QMap<QString, int> Statuses() const {
    // A default TableFilter reads every row. The map holds FileName to FileStatus only, and QMap
    // keeps the names sorted, which the tests that compare key lists rely on.
    QMap<QString, int> m;
    for (const auto &rec : m_table->Query(kelvo::TableFilter()))
      m.insert(rec.Value("FileName").toString(), rec.Value("FileStatus").toInt());
    return m;
  }
  kelvo::TableRecord Row(const QString &name) const {
    // A name with no row gives an empty record, whose values convert to empty text, zero and
    // false.
    const auto rows = m_table->Query(kelvo::TableFilter::Equals("FileName", name));
    return rows.isEmpty() ? kelvo::TableRecord() : rows.first();
  }
  void SetPreserve(const QString &name, bool on) {
    // Locate makes the named row current, and Edit and Post change that current row. A failed
    // ASSERT here returns from this helper only, though the test is still marked failed.
    ASSERT_TRUE(m_table->Locate("FileName", name));
    m_table->Edit();
    m_table->SetValue("Preserve", on);
    m_table->Post();
  }

  // m_ui and m_table are declared before m_manager, so the manager, which was given pointers to
  // both, is destroyed first.
  QString m_folder, m_site;
  ScriptedUi m_ui;
  std::unique_ptr<Table> m_table;
  std::unique_ptr<TBrantleFileManager> m_manager;
};

// The 750 milliseconds give each written file time a fraction of a second that the stored times
// must be compared without.
const QDateTime kNoon(QDate(2024, 5, 1), QTime(12, 0, 0, 750));

TEST_F(FileManagerTest, FirstListingMarksEveryFileForUploadWithItsKindAndDescription) {
  Write("index.htm", "<html><head><Title> My  Shop </TITLE></head></html>");
  Write("images/logo.gif", GifBytes(40, 12));
  Write("images/big/photo.jpg", JpegBytes(64, 48, false));
  Write("files/manual.pdf", "%PDF");
  Write("cart.js", "var x;");
  Write(".hidden", "x");
  Write(".git/config", "x");
  m_manager->RefreshFileList();

  // Names starting with a dot, files and folders alike, are left out of the listing, and stored
  // names use backslashes between folders.
  const QMap<QString, int> expected = {{"index.htm", fsUpload},
                                       {"images\\logo.gif", fsUpload},
                                       {"images\\big\\photo.jpg", fsUpload},
                                       {"files\\manual.pdf", fsUpload},
                                       {"cart.js", fsUpload}};
  EXPECT_EQ(Statuses(), expected);
  // A title keeps its inner spacing but loses its outer spaces, so " My  Shop " becomes "My
  // Shop". Pictures get their pixel size, and an extension with no known type is stored as "0"
  // with an empty description.
  struct Case {
    const char *name, *type, *desc;
  } cases[] = {{"index.htm", "HTM", "My  Shop"},
               {"images\\logo.gif", "GIF", "w:40 h:12"},
               {"images\\big\\photo.jpg", "JPG", "w:64 h:48"},
               {"files\\manual.pdf", "0", ""},
               {"cart.js", "JS", ""}};
  for (const Case &c : cases) {
    const auto row = Row(c.name);
    EXPECT_EQ(row.Value("FileType").toString(), c.type) << c.name;
    EXPECT_EQ(row.Value("Desc").toString(), c.desc) << c.name;
    // The stored size is the file's size on disk, found by turning the stored backslashes back
    // into slashes.
    EXPECT_EQ(row.Value("FileSize").toLongLong(), QFileInfo(m_site + QString(c.name).replace('\\', '/')).size());
    EXPECT_FALSE(row.Value("Preserve").toBool());
  }
  EXPECT_EQ(m_table->RecNo(), 0);
  EXPECT_TRUE(m_ui.warnings.isEmpty());
}

TEST_F(FileManagerTest, ListingAgainFollowsChangesRemovalsAndReturns) {
  Write("index.htm", "<title>A</title>", kNoon);
  Write("about.htm", "<title>About</title>", kNoon);
  Write("gone.htm", "x", kNoon);
  Write("images/a.gif", GifBytes(2, 2), kNoon);
  m_manager->RefreshFileList();
  // Reporting the uploads as done makes them synchronized and stamps UploadDate.
  m_manager->ApplyTransferResults(fsSynchronized, m_manager->FilesWithStatus(fsUpload));
  EXPECT_TRUE(m_manager->FilesWithStatus(fsUpload).isEmpty());
  EXPECT_TRUE(Row("index.htm").Value("UploadDate").toDateTime().isValid());
  // Both pages are marked before the next listings, so the test can tell which marks a change
  // clears.
  SetPreserve("index.htm", true);
  SetPreserve("about.htm", true);

  // Unchanged (the file's time has a fraction of a second the table does not keep): statuses stay.
  m_manager->RefreshFileList();
  EXPECT_EQ(m_manager->FilesWithStatus(fsSynchronized).size(), 4);

  // A changed page, a changed time alone, a deleted file.
  Write("index.htm", "<title>Changed</title>", kNoon);
  Write("images/a.gif", GifBytes(2, 2), kNoon.addSecs(5));
  QFile::remove(m_site + "gone.htm");
  m_manager->RefreshFileList();
  const QMap<QString, int> expected = {
      {"index.htm", fsUpdate}, {"about.htm", fsSynchronized}, {"gone.htm", fsRemove}, {"images\\a.gif", fsUpdate}};
  EXPECT_EQ(Statuses(), expected);
  EXPECT_EQ(Row("index.htm").Value("Desc").toString(), "Changed");
  EXPECT_FALSE(Row("index.htm").Value("Preserve").toBool()); // changed outside: the mark goes
  EXPECT_TRUE(Row("about.htm").Value("Preserve").toBool());  // unchanged: the mark stays
  EXPECT_TRUE(m_manager->IsPreserved("about.htm"));
  EXPECT_FALSE(m_manager->IsPreserved("index.htm"));

  // The removed file comes back unchanged before the upload: it is to be sent again.
  Write("gone.htm", "x", kNoon);
  m_manager->RefreshFileList();
  EXPECT_EQ(Statuses().value("gone.htm"), fsUpload);

  // After an upload that removed it, the row is gone.
  QFile::remove(m_site + "gone.htm");
  m_manager->RefreshFileList();
  // Only a confirmed removal drops the row, leaving three of the four.
  m_manager->ApplyTransferResults(fsRemove, m_manager->FilesWithStatus(fsRemove));
  EXPECT_FALSE(Statuses().contains("gone.htm"));
  EXPECT_EQ(Statuses().size(), 3);
}

TEST_F(FileManagerTest, LinksLeadingOutOfTheSiteOrInALoopAreNotFollowed) {
  const QString outside = MakeTempFolder("private");
  QFile secret(outside + "/secret.txt");
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("private");
  secret.close();
  Write("index.htm", "<title>Home</title>");
  Write("images/pic.gif", GifBytes(3, 3));
  ASSERT_TRUE(QFile::link(outside, m_site + "private"));                     // folder outside
  ASSERT_TRUE(QFile::link(outside + "/secret.txt", m_site + "secret.txt"));  // file outside
  ASSERT_TRUE(QFile::link(m_site, m_site + "images/loop"));                  // back to the site folder
  ASSERT_TRUE(QFile::link(m_site + "images", m_site + "pictures"));          // inside: followed
  ASSERT_TRUE(QFile::link(m_site + "index.htm", m_site + "home.htm"));       // inside: followed
  ASSERT_TRUE(QFile::link(m_site + "missing.htm", m_site + "broken.htm"));   // broken
  m_manager->RefreshFileList();
  const QMap<QString, int> statuses = Statuses();
  // Only the two links that point inside the site are followed, and pictures lists the file in
  // images again under its own name. The outside folder, the outside file, the loop back to the
  // site and the broken link are all left out.
  EXPECT_EQ(statuses.keys(),
            QStringList({"home.htm", "images\\pic.gif", "index.htm", "pictures\\pic.gif"}));
  for (const QString &name : statuses.keys()) EXPECT_FALSE(name.contains("secret")) << name.toStdString();
}

TEST_F(FileManagerTest, DeletesStayInsideTheSiteFolderAndFollowTheAnswers) {
  const QString outside = MakeTempFolder("outside");
  QFile victim(outside + "/victim.htm");
  ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
  victim.write("keep me");
  victim.close();
  Write("a.htm", "a");
  Write("b.htm", "b");
  Write("c.htm", "c");
  Write("d.htm", "d");
  m_manager->RefreshFileList();

  // Rows that name a file outside the folder, directly or through a linked folder, never delete it.
  ASSERT_TRUE(QFile::link(outside, m_site + "linked"));
  // Three ways of naming the same outside file: climbing out with .., going through the linked
  // folder, and an absolute path. Each row is appended, left current by Post, tried with a
  // scripted Yes, and then deleted again.
  for (const QString &name : {QStringLiteral("..\\..\\outside\\victim.htm"), QStringLiteral("linked\\victim.htm"),
                              QString(outside + "/victim.htm")}) {
    m_table->Append();
    m_table->SetValue("FileName", name);
    m_table->SetValue("FileStatus", int(fsSynchronized));
    m_table->Post();
    m_ui.answers = {TFileDeleteAnswer::Yes};
    m_manager->SetStatusCurrent(fsRemove);
    EXPECT_TRUE(QFile::exists(outside + "/victim.htm")) << name.toStdString();
    // Although Yes was scripted, the file survives and the status stays fsSynchronized.
    EXPECT_EQ(m_table->Value("FileStatus").toInt(), int(fsSynchronized));
    EXPECT_TRUE(m_manager->LocalPath(name).isEmpty());
    m_table->Delete();
  }
  EXPECT_TRUE(m_ui.questions.isEmpty()); // nothing to ask about: those files are not the site's

  // One row: No keeps the file, Yes deletes it.
  ASSERT_TRUE(m_table->Locate("FileName", "a.htm"));
  m_ui.answers = {TFileDeleteAnswer::No};
  m_manager->SetStatusCurrent(fsRemove);
  EXPECT_TRUE(QFile::exists(m_site + "a.htm"));
  // Answering No keeps the local file, and the row becomes fsUpload.
  EXPECT_EQ(m_table->Value("FileStatus").toInt(), int(fsUpload));
  m_ui.answers = {TFileDeleteAnswer::Yes};
  m_manager->SetStatusCurrent(fsRemove);
  EXPECT_FALSE(QFile::exists(m_site + "a.htm"));
  EXPECT_EQ(m_table->Value("FileStatus").toInt(), int(fsRemove));
  EXPECT_EQ(m_ui.questions.last(), "Are you sure you want to delete 'a.htm' from your local drive?");

  // All rows: a.htm is already "Remove" (no question); No keeps b, Yes to All deletes c and d.
  m_ui.questions.clear();
  // a is skipped because it is already fsRemove, b takes the No, and YesToAll on c also deletes d
  // without asking, so two questions are asked in all.
  m_ui.answers = {TFileDeleteAnswer::No, TFileDeleteAnswer::YesToAll};
  m_manager->SetStatusAll(fsRemove);
  EXPECT_EQ(m_ui.questions.size(), 2);
  EXPECT_TRUE(QFile::exists(m_site + "b.htm"));
  EXPECT_FALSE(QFile::exists(m_site + "c.htm"));
  EXPECT_FALSE(QFile::exists(m_site + "d.htm"));
  const QMap<QString, int> expected = {{"a.htm", fsRemove}, {"b.htm", fsUpload}, {"c.htm", fsRemove}, {"d.htm", fsRemove}};
  EXPECT_EQ(Statuses(), expected);

  // Upload All: files that exist are sent, the others removed; No to All stops at once.
  m_manager->SetStatusAll(fsDoNothing);
  // Asking for fsUpload gives it only to b, whose local file exists; a, c and d, deleted above,
  // come out fsRemove.
  m_manager->SetStatusAll(fsUpload);
  const QMap<QString, int> afterUploadAll = {{"a.htm", fsRemove}, {"b.htm", fsUpload}, {"c.htm", fsRemove}, {"d.htm", fsRemove}};
  EXPECT_EQ(Statuses(), afterUploadAll);
  m_manager->SetStatusAll(fsDoNothing);
  // NoToAll on the first question leaves b with both its file and fsDoNothing.
  m_ui.answers = {TFileDeleteAnswer::NoToAll};
  m_manager->SetStatusAll(fsRemove);
  EXPECT_TRUE(QFile::exists(m_site + "b.htm"));
  EXPECT_EQ(Statuses().value("b.htm"), fsDoNothing);
}

TEST_F(FileManagerTest, AnEditedFileIsBroughtUpToDateAndKeepsItsMark) {
  Write("page.htm", "<title>One</title>", kNoon);
  m_manager->RefreshFileList();
  m_manager->ApplyTransferResults(fsSynchronized, {"page.htm"});
  SetPreserve("page.htm", true);
  ASSERT_TRUE(m_table->Locate("FileName", "page.htm"));
  EXPECT_FALSE(m_manager->BringCurrentUpToDate()); // nothing changed
  // Both the size and the time change: the title is longer and the time is a minute later.
  Write("page.htm", "<title>Two, longer</title>", kNoon.addSecs(60));
  // Bringing the row up to date sets fsUpload and the new size, but unlike a change found by a
  // listing it keeps Preserve.
  EXPECT_TRUE(m_manager->BringCurrentUpToDate());
  const auto row = Row("page.htm");
  EXPECT_EQ(row.Value("FileStatus").toInt(), int(fsUpload));
  EXPECT_TRUE(row.Value("Preserve").toBool());
  EXPECT_EQ(row.Value("FileSize").toLongLong(), QFileInfo(m_site + "page.htm").size());
  // The next listing sees it unchanged, so the mark stays.
  m_manager->RefreshFileList();
  EXPECT_TRUE(Row("page.htm").Value("Preserve").toBool());
}

TEST_F(FileManagerTest, TheFolderCountWarningComesOnce) {
  // Makes kFolderWarningCount + 3 folders (0 to count + 2 inclusive), so the warning must fire,
  // and it must fire only once.
  for (int i = 0; i <= TBrantleFileManager::kFolderWarningCount + 2; ++i)
    ASSERT_TRUE(QDir().mkpath(m_site + QString("d%1").arg(i)));
  Write("d7/x.htm", "x");
  m_manager->RefreshFileList();
  ASSERT_EQ(m_ui.warnings.size(), 1);
  EXPECT_TRUE(m_ui.warnings[0].startsWith("An excessive amount of files have been detected."));
  EXPECT_EQ(Statuses().keys(), QStringList{"d7\\x.htm"}); // the listing goes on
}

TEST_F(FileManagerTest, AFieldNameTheTableLacksIsWarnedAboutAndKept) {
  m_manager->SetFieldName(TBrantleFileManager::TField::Description, "Summary");
  ASSERT_EQ(m_ui.warnings.size(), 1);
  EXPECT_EQ(m_ui.warnings[0], "The required field Summary is empty");
  EXPECT_EQ(m_manager->FieldName(TBrantleFileManager::TField::Description), "Summary");
  // Only the name the table lacks warns; switching back to the existing Desc leaves the count at
  // one.
  m_manager->SetFieldName(TBrantleFileManager::TField::Description, "Desc");
  EXPECT_EQ(m_ui.warnings.size(), 1);
}

TEST(SiteFileFactsTest, PageTitles) {
  struct Case {
    QByteArray page;
    QString title;
  } cases[] = {
      {"<html><head><title>Shop</title>", "Shop"},
      {"<TITLE lang=en>  Spaced out \r\n</Title>", "Spaced out"},
      {"<title>No end", "No end"},
      {"<title", ""},
      {"<html>no title</html>", ""},
      {"<title>first</title><title>second</title>", "first"},
      {"<title>Tea &amp; Coffee &#8211; &lt;fresh&gt; &#x41;&nbsp;&bogus;</title>", QString::fromUtf8("Tea & Coffee \xe2\x80\x93 <fresh> A\xc2\xa0&bogus;")},
      {"<title>\xe5\x95\x86\xe5\xba\x97</title>", QString::fromUtf8("\xe5\x95\x86\xe5\xba\x97")},
  };
  // The title tag matches in any case and with attributes, and its text is trimmed of spaces and
  // line ends. An unclosed title runs to the end, a bare "<title" or no tag gives empty text, and
  // only the first title counts. Named, decimal and hex references are decoded, an unknown one
  // such as &bogus; is kept as written, and raw UTF-8 bytes are read as UTF-8.
  for (const Case &c : cases) EXPECT_EQ(kelvo::site::PageTitle(c.page), c.title) << c.page.toStdString();
  // A page in the market's character set.
  const QString shop = QString::fromUtf8("\xe5\x95\x86\xe5\xba\x97");
  // The title is encoded in BIG5 and the page declares that charset in a meta tag, so PageTitle
  // must follow the declaration to get the same text back.
  const QByteArray big5 = "<meta charset=\"big5\"><title>" + TPageCodec::Encode(shop, "BIG5") + "</title>";
  EXPECT_EQ(kelvo::site::PageTitle(big5), shop);
}

TEST(SiteFileFactsTest, PictureSizesFromTheirHeaders) {
  // Baseline and progressive JPEGs of odd sizes, and a GIF whose frame differs from its screen,
  // must all give the frame size.
  EXPECT_EQ(kelvo::site::JpegSize(JpegBytes(31, 17, false)), QSize(31, 17));
  EXPECT_EQ(kelvo::site::JpegSize(JpegBytes(33, 9, true)), QSize(33, 9));
  EXPECT_EQ(kelvo::site::GifSize(GifBytes(25, 7)), QSize(25, 7));
  // Empty data, a bare GIF signature, a bare JPEG start and a JPEG cut to 30 bytes all give
  // QSize(0, 0), not an invalid size, and each reader also rejects the other's format.
  for (const QByteArray &bad : {QByteArray(), QByteArray("GIF89a"), QByteArray("\xff\xd8\xff"), JpegBytes(4, 4, false).left(30)}) {
    EXPECT_EQ(kelvo::site::JpegSize(bad), QSize(0, 0));
    EXPECT_EQ(kelvo::site::GifSize(bad), QSize(0, 0));
  }
  // The type is the extension in upper case. css, a name without an extension, and a dot that
  // appears only in a folder name all give "0".
  for (const auto &[name, type] : {std::pair{"a.HTM", "HTM"}, {"b.html", "HTML"}, {"c.Jpeg", "JPEG"},
                                   {"d.asp", "ASP"}, {"e.css", "0"}, {"noext", "0"}, {"dir.d\\file", "0"}})
    EXPECT_EQ(kelvo::site::SiteFileType(name), type) << name;
}

} // namespace
