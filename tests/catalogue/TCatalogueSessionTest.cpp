/*
 * Tests catalogue sessions against a scripted user interface that records every message and
 * answers the save and picture-deletion questions from preset values. Each test gets a fresh
 * fixture holding one table set, one interface and a session bound to both. Tests create
 * catalogues in temporary folders, then check the files on disk, the rows in the tables and what
 * the user was told. Some tests also build damaged folders and files by hand to check how creating
 * and opening react to them.
 */
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TTallyshop_2.h"
#include "TTheme.h"
#include "TestEnvironment.h"
#include "TdmTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Records messages and answers the save question from a script.
class ScriptedUi : public TCatalogueUi {
public:
  // Returned for every save question; the default No closes without saving.
  TSaveAnswer answer = TSaveAnswer::No;
  // Counts save questions, so tests can check that closing an unchanged catalogue asks nothing.
  int questions = 0;
  QStringList messages;
  TSaveAnswer AskSaveChanges(const QString &) override {
    ++questions;
    return answer;
  }
  // Only the text is kept; the message kind is ignored.
  void ShowMessage(kelvo::MessageKind, const QString &text) override { messages << text; }
  // The picture questions of a product deletion: asked file names, answers taken in turn (then No).
  QStringList imageQuestions;
  QList<TDeleteAnswer> imageAnswers;
  // Answers are consumed in question order; once the list is used up, every further question gets
  // No.
  TDeleteAnswer AskDeleteImage(const QString &fileName) override {
    imageQuestions << fileName;
    return imageAnswers.isEmpty() ? TDeleteAnswer::No : imageAnswers.takeFirst();
  }
};

// The tables and the interface are declared before the session, so they are constructed first and
// already exist when the session is given references to them.
class CatalogueSessionTest : public ::testing::Test {
protected:
  TdmTables tables;
  ScriptedUi ui;
  TCatalogueSession session{tables, ui};

  // Creates the catalogue in a fresh temporary folder with language 1028. A failure is reported
  // together with the interface's messages, and the returned path is folder/name.tally whether or
  // not creation worked.
  QString createCatalogue(const QString &name = "Shop") {
    const QString folder = kelvo::test::MakeTempFolder("cat");
    EXPECT_TRUE(session.CreateCatalogue(folder, name, 1028)) << ui.messages.join("\n").toStdString();
    return folder + "/" + name + ".tally";
  }
  // Appends a category row and returns the CategoryID that the table gave it when the row was
  // posted.
  int addCategory(const QString &name, int nodeType) {
    kelvo::Table &c = *tables.tblCategories;
    c.Append();
    c.SetValue("CatName", name);
    c.SetValue("NodeType", nodeType);
    c.Post();
    return int(c.FieldByName("CategoryID").AsInteger());
  }
  // A product in the current category, left current.
  qint64 addProduct(const QString &name) {
    // Returns the ProductID assigned on Post; the new row stays current, so later image rows
    // attach to it.
    kelvo::Table &p = *tables.tblProducts;
    p.Append();
    p.SetValue("ProductName", name);
    p.Post();
    return p.FieldByName("ProductID").AsInteger();
  }
  // An image row of the current product and, unless it names a path, its file in "images/".
  void addImage(const QString &fileName, int type) {
    kelvo::Table &i = *tables.tblImages;
    i.Append();
    i.SetValue("FileName", fileName);
    i.SetValue("ImageType", type);
    i.Post();
  }
  // Makes the parent folders, then writes a few bytes; a failed ASSERT here returns only from this
  // helper.
  static void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("picture");
  }
};

TEST_F(CatalogueSessionTest, NewCatalogueHasTablesStarterPagesAndSavedStore) {
  const QString file = createCatalogue();
  ASSERT_TRUE(session.IsOpen());
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(session.Modified());
  const QString folder = QFileInfo(file).absolutePath() + "/";
  // Every table file the catalogue uses must exist in wwwDB.
  for (const QString &table : TdmTables::CatalogueFileNames())
    EXPECT_TRUE(QFileInfo::exists(folder + "wwwDB/" + table)) << table.toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + "content.htm"));
  EXPECT_TRUE(QFileInfo::exists(folder + "about.htm"));
  // Only content.htm and about.htm are written as starter pages, even though three page rows are
  // created.
  EXPECT_FALSE(QFileInfo::exists(folder + "viewcart.htm"));
  EXPECT_EQ(tables.tblAdditionalPages->RecordCount(), 3);
  EXPECT_EQ(tables.tblTaxes->RecordCount(), 2);
  EXPECT_EQ(session.Store()->Language(), 1028);
  EXPECT_FALSE(session.Store()->Theme()->Name().isEmpty()) << "the first theme is copied into the store";
  EXPECT_EQ(session.History().Newest(), QFileInfo(file).absoluteFilePath());
  // The catalogue file holds customer details and the scrambled FTP password: the owner's only.
  const auto anyone = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
  // Masking with every group and other bit must leave nothing, so only the owner can read or write
  // the file.
  EXPECT_EQ(QFileInfo(file).permissions() & anyone, QFile::Permissions());

  // The catalogue file reads back with every property equal.
  TTallyshop_2 reread;
  QString error;
  ASSERT_TRUE(reread.LoadSettings(file, &error)) << error.toStdString();
  QString difference;
  // SameProperties fills in the first property that differs, which is shown if the comparison
  // fails.
  EXPECT_TRUE(TStreamObject::SameProperties(*session.Store(), reread, &difference)) << difference.toStdString();
}

TEST_F(CatalogueSessionTest, CaptionFollowsModifiedState) {
  // With no catalogue open, the caption is only the program title.
  EXPECT_EQ(session.Caption(), "Kelvo Tallyshop Brisk");
  const QString file = createCatalogue("Caption");
  // The open caption adds the catalogue's folder with native separators and the catalogue name
  // without its .tally extension.
  const QString base = "Kelvo Tallyshop Brisk - " + QDir::toNativeSeparators(QFileInfo(file).absolutePath() + "/") +
                       "Caption";
  EXPECT_EQ(session.Caption(), base);
  session.SetModified(true);
  EXPECT_EQ(session.Caption(), base + " [Modified]");
}

TEST_F(CatalogueSessionTest, CloseAsksOnlyWhenModifiedAndCancelKeepsItOpen) {
  createCatalogue();
  ASSERT_TRUE(session.CloseCatalogue());
  EXPECT_EQ(ui.questions, 0);
  EXPECT_FALSE(session.IsOpen());

  // The newest history entry is the file just created, so it is reopened from there.
  const QString file = session.History().Newest();
  ASSERT_TRUE(session.OpenCatalogueFile(file));
  session.SetModified(true);
  // Cancel refuses the close and leaves the catalogue open, so the session is still modified for
  // the next step.
  ui.answer = TSaveAnswer::Cancel;
  EXPECT_FALSE(session.CloseCatalogue());
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(ui.questions, 1);

  // Yes saves what changed before closing.
  session.Store()->SetWWWTitle("Tea Shop");
  ui.answer = TSaveAnswer::Yes;
  EXPECT_TRUE(session.CloseCatalogue());
  TTallyshop_2 reread;
  // Reading the file back shows that the Yes answer wrote the title before the catalogue closed.
  ASSERT_TRUE(reread.LoadSettings(file));
  EXPECT_EQ(reread.WWWTitle(), "Tea Shop");
}

TEST_F(CatalogueSessionTest, UnreadableCatalogueFileIsRefusedWithTheVersionMessage) {
  const QString folder = kelvo::test::MakeTempFolder("bad");
  QFile bad(folder + "/Broken.tally");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not an object stream");
  bad.close();
  EXPECT_FALSE(session.OpenCatalogueFile(bad.fileName()));
  EXPECT_FALSE(session.IsOpen());
  // A stream that cannot be read gives exactly one message and leaves no catalogue open.
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(ui.messages[0],
            "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version.");
}

TEST_F(CatalogueSessionTest, FailedSaveKeepsTheCatalogueOpenAndModified) {
  const QString file = createCatalogue("Stuck");
  // A folder in place of the catalogue file makes the write fail whoever runs the test.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));
  session.SetModified(true);
  // A failed save reports an error, returns false and keeps the modified flag.
  EXPECT_FALSE(session.SaveCatalogue());
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(ui.messages.last(),
            "An error occurred while saving. Please ensure that there\r\nis enought hard drive space and try again.");
  ui.answer = TSaveAnswer::Yes;
  // Yes tries to save again; that save fails too, so the close is refused.
  EXPECT_FALSE(session.CloseCatalogue()) << "closing after a failed save would lose the settings";
  EXPECT_TRUE(session.IsOpen());
}

// A proposed folder is created under www with the lowest unused number. Here Cat 1 and Cat 2 are
// made, Cat 2 is removed and Cat 3 is added, so the next proposal fills the gap at Cat 2 instead
// of taking Cat 4.
TEST_F(CatalogueSessionTest, NewCatalogueFolderProposalFillsGaps) {
  const QString first = session.ProposeNewCatalogueFolder();
  EXPECT_TRUE(QFileInfo(first).isDir());
  EXPECT_TRUE(first.endsWith("/www/Cat 1/"));
  const QString second = session.ProposeNewCatalogueFolder();
  EXPECT_TRUE(second.endsWith("/www/Cat 2/"));
  QDir(second).removeRecursively();
  QDir().mkpath(QFileInfo(first).dir().absolutePath() + "/Cat 3");
  EXPECT_TRUE(session.ProposeNewCatalogueFolder().endsWith("/www/Cat 2/"));
}

} // namespace

namespace {

TEST_F(CatalogueSessionTest, NewCatalogueNeverOverwritesAnExistingOne) {
  const QString file = createCatalogue("First");
  const QString folder = QFileInfo(file).absolutePath();
  // This tax row is added to the two starter rows; finding three rows after reopening shows that
  // the refused creation did not rewrite the tables.
  tables.tblTaxes->Append();
  tables.tblTaxes->FieldByName("TaxName").SetAsString("Kept Tax");
  tables.tblTaxes->Post();
  ASSERT_TRUE(session.CloseCatalogue());
  // The folder already holds a catalogue, so creating one under a different name is refused and
  // nothing stays open.
  EXPECT_FALSE(session.CreateCatalogue(folder, "Second", 3081));
  EXPECT_FALSE(session.IsOpen());
  EXPECT_TRUE(ui.messages.last().contains("already holds a catalogue"));
  ASSERT_TRUE(session.OpenCatalogueFile(file));
  EXPECT_EQ(tables.tblTaxes->RecordCount(), 3);
}

} // namespace

namespace {

TEST_F(CatalogueSessionTest, DeletingAProductKeepsPictureFilesOtherRowsStillName) {
  const QString folder = QFileInfo(createCatalogue("Pictures")).absolutePath() + "/";
  const QString images = folder + "images/";
  addCategory("Tea", 0);
  const qint64 a = addProduct("Assam");
  for (const char *f : {"a-only.jpg", "big_a.jpg", "shared.jpg", "sml_a.jpg"}) touch(images + f);
  touch(folder + "outside.jpg");
  // Rows in the image view's order: type 0 by name, then the thumbnail.
  addImage("../outside.jpg", 0);
  addImage("a-only.jpg", 0);
  addImage("big_a.jpg", 0);
  addImage("shared.jpg", 0);
  addImage("sml_a.jpg", 1);
  // Darjeeling names shared.jpg too, so that file must outlive Assam's deletion.
  const qint64 b = addProduct("Darjeeling");
  addImage("shared.jpg", 0);
  addProduct("Ceylon");
  addImage("SML_A.JPG", 1); // the same file for a system that ignores letter case
  // Only the current product's image rows are visible, so Ceylon shows just its one row.
  ASSERT_EQ(tables.tblImages->RecordCount(), 1);

  // Making Assam current again brings back its five image rows.
  ASSERT_TRUE(tables.tblProducts->Locate("ProductID", a));
  ASSERT_EQ(tables.tblImages->RecordCount(), 5);
  // Clearing the flag ensures that the deletion itself is what marks the catalogue modified.
  session.SetModified(false);
  // In question order: outside Yes, a-only No, big_a Yes, shared Yes to All, which also covers
  // sml_a. Of these files, only big_a.jpg is actually deleted.
  ui.imageAnswers = {TDeleteAnswer::Yes, TDeleteAnswer::No, TDeleteAnswer::Yes, TDeleteAnswer::YesToAll};
  EXPECT_TRUE(session.DeleteCurrentProduct()) << ui.messages.join('\n').toStdString();
  // Yes to All answers the rest without asking.
  EXPECT_EQ(ui.imageQuestions, (QStringList{"../outside.jpg", "a-only.jpg", "big_a.jpg", "shared.jpg"}));
  EXPECT_TRUE(QFileInfo::exists(folder + "outside.jpg")) << "a row naming a path deletes no file";
  EXPECT_TRUE(QFileInfo::exists(images + "a-only.jpg")) << "answered No";
  EXPECT_FALSE(QFileInfo::exists(images + "big_a.jpg"));
  EXPECT_TRUE(QFileInfo::exists(images + "shared.jpg")) << "Darjeeling still shows it";
  EXPECT_TRUE(QFileInfo::exists(images + "sml_a.jpg")) << "Ceylon still names it";
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
  EXPECT_TRUE(session.Modified());
  // The product and every image row of it are gone; the others keep theirs and are numbered afresh.
  EXPECT_TRUE(tables.tblProducts->Query(kelvo::TableFilter::Equals("ProductID", a)).isEmpty());
  EXPECT_TRUE(tables.tblImages->Query(kelvo::TableFilter::Equals("ProductID", a)).isEmpty());
  // Two image rows remain: Darjeeling's shared.jpg and Ceylon's SML_A.JPG.
  EXPECT_EQ(tables.tblImages->Query({}).size(), 2);
  QStringList seqs;
  for (const kelvo::TableRecord &r : tables.tblProducts->ReadAll())
    seqs << r.Value("ProductName").toString() + "=" + r.Value("Seq").toString();
  // The remaining products are numbered again from 0, in their stored order.
  EXPECT_EQ(seqs, (QStringList{"Darjeeling=0", "Ceylon=1"}));

  // Once the last row naming it goes, the file goes.
  ASSERT_TRUE(tables.tblProducts->Locate("ProductID", b));
  ui.imageQuestions.clear();
  ui.imageAnswers = {TDeleteAnswer::Yes};
  // Darjeeling was the last row naming shared.jpg, so a single Yes deletes it, while Ceylon's row
  // still keeps sml_a.jpg.
  EXPECT_TRUE(session.DeleteCurrentProduct());
  EXPECT_EQ(ui.imageQuestions, QStringList{"shared.jpg"});
  EXPECT_FALSE(QFileInfo::exists(images + "shared.jpg"));
  EXPECT_TRUE(QFileInfo::exists(images + "sml_a.jpg"));

  // A product being added is only cancelled.
  const int before = tables.tblProducts->RecordCount();
  tables.tblProducts->Append();
  // Deleting a row that is still being appended only cancels the insert, returns false and removes
  // nothing.
  EXPECT_FALSE(session.DeleteCurrentProduct());
  EXPECT_EQ(tables.tblProducts->State(), kelvo::DataSetState::Browse);
  EXPECT_EQ(tables.tblProducts->RecordCount(), before);
}

TEST_F(CatalogueSessionTest, EveryStoredProductChangeMarksTheCatalogueModified) {
  createCatalogue("Modified");
  addCategory("Tea", 0);
  session.SetModified(false);
  addProduct("Assam");
  EXPECT_TRUE(session.Modified());
  session.SetModified(false);
  tables.tblTaxes->Append();
  tables.tblTaxes->SetValue("TaxName", "GST");
  tables.tblTaxes->Post();
  // A posted tax row leaves the flag unset, unlike the posted product above.
  EXPECT_FALSE(session.Modified()) << "only product rows count";
}

TEST_F(CatalogueSessionTest, SiteBuildChecksComeBeforeTheSiteFolder) {
  const QString folder = QFileInfo(createCatalogue("Build")).absolutePath() + "/";
  TTallyshop_2 &store = *session.Store();
  const QString theme = store.Theme()->Name();
  ASSERT_FALSE(theme.isEmpty());
  struct Case {
    QString theme;
    int cart;
    bool ok;
    QString message;
  };
  // A missing theme is reported first, whatever the cart; a theme with cart -1 gives the cart
  // message; only a theme with cart 0 passes, with no message.
  const Case cases[] = {
      {"", 0, false, "Please click the Administration button and select a Theme first."},
      {"", -1, false, "Please click the Administration button and select a Theme first."},
      {theme, -1, false, "A shopping cart has not been selected. Please select one first from Administration"},
      {theme, 0, true, ""},
  };
  for (const Case &c : cases) {
    ui.messages.clear();
    store.Theme()->SetName(c.theme);
    store.ShoppingCart()->SetSelectedCart(c.cart);
    EXPECT_EQ(session.CheckSiteBuildSettings(), c.ok) << c.message.toStdString();
    EXPECT_EQ(ui.messages.join('\n'), c.message);
  }

  // A missing site folder becomes "Built Catalogue" in the catalogue folder; an existing one is kept.
  store.SetBuiltWebsitePath(folder + "gone/");
  EXPECT_TRUE(session.PrepareSiteFolder());
  EXPECT_EQ(store.BuiltWebsitePath(), folder + "Built Catalogue/");
  EXPECT_TRUE(QFileInfo(folder + "Built Catalogue").isDir());
  const QString own = kelvo::test::MakeTempFolder("site") + "/";
  store.SetBuiltWebsitePath(own);
  EXPECT_TRUE(session.PrepareSiteFolder());
  EXPECT_EQ(store.BuiltWebsitePath(), own);
  // A file where the folder should be cannot become one.
  ASSERT_TRUE(QDir(folder + "Built Catalogue").removeRecursively());
  touch(folder + "Built Catalogue");
  // An empty path also falls back to "Built Catalogue", but a file already takes that name, so the
  // folder cannot be made and one message is shown.
  store.SetBuiltWebsitePath(QString());
  ui.messages.clear();
  EXPECT_FALSE(session.PrepareSiteFolder());
  EXPECT_EQ(ui.messages, QStringList{"Creating New Folder"});
}

TEST_F(CatalogueSessionTest, AnInterruptedCreationIsMadeAgainOrFinished) {
  // What a creation killed at each step leaves, made by hand: the marker first, then tables, pages and at
  // last the catalogue file.
  const QString folder = kelvo::test::MakeTempFolder("killed") + "/";
  const QString tableFolder = folder + "wwwDB/";
  ASSERT_TRUE(QDir().mkpath(tableFolder));
  const auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // An empty marker is enough to mark the folder as an unfinished creation, even beside table
  // files.
  write(tableFolder + "creating.tmp", {});
  write(tableFolder + "category.db", "half a table");
  // A journal beside a table stands for what a write killed partway can leave behind.
  write(tableFolder + "products.db-journal", "a journal");
  // A file the catalogue does not use must survive the re-creation.
  write(tableFolder + "notes.txt", "the merchant's own file");
  EXPECT_TRUE(TCatalogueSession::IsUnfinishedCreation(folder));
  EXPECT_FALSE(TCatalogueSession::HoldsCatalogue(folder));
  // Created again: the leftovers go, nothing else does, and the catalogue opens.
  ASSERT_TRUE(session.CreateCatalogue(folder, "Again", 3081)) << ui.messages.join('\n').toStdString();
  EXPECT_FALSE(TCatalogueSession::IsUnfinishedCreation(folder));
  EXPECT_TRUE(TCatalogueSession::HoldsCatalogue(folder));
  EXPECT_FALSE(QFileInfo::exists(tableFolder + "products.db-journal"));
  EXPECT_TRUE(QFileInfo::exists(tableFolder + "notes.txt"));
  // Two tax rows, the starter count, show that the tables were made again instead of reused.
  EXPECT_EQ(tables.tblTaxes->RecordCount(), 2);
  ASSERT_TRUE(session.CloseCatalogue());
  ASSERT_TRUE(session.OpenCatalogueFile(folder + "Again.tally"));
  ASSERT_TRUE(session.CloseCatalogue());

  // Killed after its catalogue file was written: opening that file finishes the creation.
  write(tableFolder + "creating.tmp", {});
  EXPECT_FALSE(TCatalogueSession::HoldsCatalogue(folder));
  // Opening the catalogue file removes the marker, which finishes the creation.
  ASSERT_TRUE(session.OpenCatalogueFile(folder + "Again.tally"));
  EXPECT_FALSE(TCatalogueSession::IsUnfinishedCreation(folder));
  EXPECT_TRUE(TCatalogueSession::HoldsCatalogue(folder));
  ASSERT_TRUE(session.CloseCatalogue());

  // A finished catalogue is never made over.
  EXPECT_FALSE(session.CreateCatalogue(folder, "Third", 3081));
  EXPECT_TRUE(ui.messages.last().contains("already holds a catalogue"));
}

TEST_F(CatalogueSessionTest, ATableWithoutItsColumnsIsNamedWhenOpening) {
  const QString file = createCatalogue("Columns");
  const QString products = QFileInfo(file).absolutePath() + "/wwwDB/products.db";
  ASSERT_TRUE(session.CloseCatalogue());
  // Another tool left the product table without its "ShowProduct" column.
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(products).constData(), &db), SQLITE_OK);
  // The table is changed with SQLite directly, outside the session, so that opening meets a table
  // that lacks a column it needs.
  EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE products DROP COLUMN ShowProduct", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  ui.messages.clear();
  EXPECT_FALSE(session.OpenCatalogueFile(file));
  EXPECT_FALSE(session.IsOpen());
  // The failed open also leaves every table closed, not only the session.
  EXPECT_FALSE(tables.TablesOpen());
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(ui.messages[0], "An error occurred while opening catalogue file\r\n"
                            "The table 'products.db' does not have the columns ShowProduct.");
}

} // namespace

