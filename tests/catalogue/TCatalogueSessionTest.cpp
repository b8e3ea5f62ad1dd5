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

namespace {

// Records messages and answers the save question from a script.
class ScriptedUi : public TCatalogueUi {
public:
  TSaveAnswer answer = TSaveAnswer::No;
  int questions = 0;
  QStringList messages;
  TSaveAnswer AskSaveChanges(const QString &) override {
    ++questions;
    return answer;
  }
  void ShowMessage(TMessageKind, const QString &text) override { messages << text; }
};

class CatalogueSessionTest : public ::testing::Test {
protected:
  TdmTables tables;
  ScriptedUi ui;
  TCatalogueSession session{tables, ui};

  QString createCatalogue(const QString &name = "Shop") {
    const QString folder = kelvo::test::MakeTempFolder("cat");
    EXPECT_TRUE(session.CreateCatalogue(folder, name, 1028)) << ui.messages.join("\n").toStdString();
    return folder + "/" + name + ".tally";
  }
};

TEST_F(CatalogueSessionTest, NewCatalogueHasTablesStarterPagesAndSavedStore) {
  const QString file = createCatalogue();
  ASSERT_TRUE(session.IsOpen());
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(session.Modified());
  const QString folder = QFileInfo(file).absolutePath() + "/";
  for (const QString &table : TdmTables::CatalogueFileNames())
    EXPECT_TRUE(QFileInfo::exists(folder + "wwwDB/" + table)) << table.toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + "content.htm"));
  EXPECT_TRUE(QFileInfo::exists(folder + "about.htm"));
  EXPECT_FALSE(QFileInfo::exists(folder + "viewcart.htm"));
  EXPECT_EQ(tables.tblAdditionalPages->RecordCount(), 3);
  EXPECT_EQ(tables.tblTaxes->RecordCount(), 2);
  EXPECT_EQ(session.Store()->Language(), 1028);
  EXPECT_FALSE(session.Store()->Theme()->Name().isEmpty()) << "the first theme is copied into the store";
  EXPECT_EQ(session.History().Newest(), QFileInfo(file).absoluteFilePath());

  // The catalogue file reads back with every property equal.
  TTallyshop_2 reread;
  QString error;
  ASSERT_TRUE(reread.LoadSettings(file, &error)) << error.toStdString();
  QString difference;
  EXPECT_TRUE(TStreamObject::SameProperties(*session.Store(), reread, &difference)) << difference.toStdString();
}

TEST_F(CatalogueSessionTest, CaptionFollowsModifiedState) {
  EXPECT_EQ(session.Caption(), "Kelvo Tallyshop Brisk");
  const QString file = createCatalogue("Caption");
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

  const QString file = session.History().Newest();
  ASSERT_TRUE(session.OpenCatalogueFile(file));
  session.SetModified(true);
  ui.answer = TSaveAnswer::Cancel;
  EXPECT_FALSE(session.CloseCatalogue());
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(ui.questions, 1);

  // Yes saves what changed before closing.
  session.Store()->SetWWWTitle("Tea Shop");
  ui.answer = TSaveAnswer::Yes;
  EXPECT_TRUE(session.CloseCatalogue());
  TTallyshop_2 reread;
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
  EXPECT_FALSE(session.SaveAllClick());
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(ui.messages.last(),
            "An error occurred while saving. Please ensure that there\r\nis enought hard drive space and try again.");
  ui.answer = TSaveAnswer::Yes;
  EXPECT_FALSE(session.CloseCatalogue()) << "closing after a failed save would lose the settings";
  EXPECT_TRUE(session.IsOpen());
}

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
  tables.tblTaxes->Append();
  tables.tblTaxes->FieldByName("TaxName").SetAsString("Kept Tax");
  tables.tblTaxes->Post();
  ASSERT_TRUE(session.CloseCatalogue());
  EXPECT_FALSE(session.CreateCatalogue(folder, "Second", 3081));
  EXPECT_FALSE(session.IsOpen());
  EXPECT_TRUE(ui.messages.last().contains("already holds a catalogue"));
  ASSERT_TRUE(session.OpenCatalogueFile(file));
  EXPECT_EQ(tables.tblTaxes->RecordCount(), 3);
}

} // namespace
