// The "Import Data" wizard driven offscreen on a real catalogue: its pages in turn (source, text format
// with preview, field mapping, options with a saved setting, the run with its summary), the setting last
// used coming back, update by a key field with a refused row, a source that cannot be read, and the
// catalogue window's Import commands opening the wizard, and the wizard with its summary in Chinese.
#include "TCatalogueFiles.h"
#include "TImportCatalogue.h"
#include "TImportFormatPage.h"
#include "TImportMappingPage.h"
#include "TImportOptionsPage.h"
#include "TImportRunPage.h"
#include "TImportSettingsStore.h"
#include "TImportSourcePage.h"
#include "TModalScript.h"
#include "TTranslationLoader.h"
#include "TestEnvironment.h"
#include "TfrmImport.h"
#include "TfrmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

using namespace kelvo::test;

namespace {

// Spins the event loop in 20 ms steps until the script has handled its dialogs or ms milliseconds
// have passed. It returns whether the script finished, so a test fails instead of hanging.
bool WaitForScript(TModalScript &script, int ms = 30000) {
  QElapsedTimer t;
  t.start();
  while (!script.Done() && t.elapsed() < ms) QTest::qWait(20);
  return script.Done();
}

// Chooses an item of a combo box by its data.
void ChooseData(QComboBox *box, const QVariant &data) { box->setCurrentIndex(box->findData(data)); }

// Runs the import from the options page and waits for the summary.
bool RunFromOptions(TfrmImport &wizard) {
  // On the options page, next() starts the import. If the wizard did not reach the run page, for
  // example because a page refused to advance, the function returns false at once.
  wizard.next();
  if (wizard.currentId() != TfrmImport::RunPage) return false;
  // The run page turns complete once its summary is there; the wait lasts up to 30 seconds.
  return QTest::qWaitFor([&] { return wizard.Run()->isComplete(); }, 30000);
}

} // namespace

// Each slot builds its own catalogue. Settings kept by TImportSettingsStore can still come back in
// a later slot, and the slots that depend on this reset the mapping explicitly.
class TfrmImportTest : public QObject {
  Q_OBJECT

private slots:
  void TextImportThroughEveryPage();
  void UpdateByKeyAndRefusedRow();
  void UnreadableSourceStaysOnTheFirstPage();
  void CatalogueWindowOpensTheWizard();
  void ChineseWizardAndSummary();
};

void TfrmImportTest::TextImportThroughEveryPage() {
  TImportCatalogue shop("WizardText");
  const int category = shop.AddCategory("Lamps");
  const QString folder = MakeTempFolder("wizard") + "/";
  // The data uses semicolons and decimal commas. Price and Cat match no field name, so they must
  // be mapped by hand. The third row's price, cheap, is the row meant to fail.
  const QString file = WriteBytes(folder + "lamps.csv", QStringLiteral("ProductName;Price;Cat\n"
                                                                       "Floor lamp;45,50;%1\n"
                                                                       "Desk lamp;12;%1\n"
                                                                       "Bad lamp;cheap;%1\n")
                                                            .arg(category)
                                                            .toUtf8());
  {
    // The wizard lives in a block, so it is destroyed before the rows are read and before a second
    // wizard opens on the same session.
    TfrmImport wizard(shop.Session(), TImportTarget::Products);
    wizard.show();
    QCOMPARE(wizard.windowTitle(), QString("Import Data"));
    TImportSourcePage *source = wizard.Source();
    ChooseData(source->cbSourceKind, int(TImportSourceKind::DelimitedText));
    source->edtSource->setText(file);
    // A source kind and an existing file are enough to complete the source page.
    QVERIFY(source->isComplete());
    wizard.next();
    QCOMPARE(wizard.currentId(), int(TfrmImport::FormatPage));

    // The preview follows the format chosen.
    TImportFormatPage *format = wizard.Format();
    // The combo items carry the delimiter character itself as their data.
    ChooseData(format->cbDelimiter, QString(";"));
    ChooseData(format->cbDecimal, QString(","));
    // Refreshed after both choices, so the preview is built with the semicolon.
    format->RefreshPreview();
    QCOMPARE(format->tblPreview->columnCount(), 3);
    // The header line becomes the column titles, so the three data lines are rows 0 to 2.
    QVERIFY(format->tblPreview->rowCount() >= 3);
    QCOMPARE(format->tblPreview->horizontalHeaderItem(1)->text(), QString("Price"));
    // The preview shows the raw text: the decimal comma is not converted at this stage.
    QCOMPARE(format->tblPreview->item(0, 1)->text(), QString("45,50"));
    wizard.next();
    QCOMPARE(wizard.currentId(), int(TfrmImport::MappingPage));

    // Mapped by name where the names match; the merchant maps the others.
    TImportMappingPage *mapping = wizard.Mapping();
    QCOMPARE(mapping->SourceFieldBox("ProductName")->currentText(), QString("ProductName"));
    // Index 0 is the ignored entry, because Price does not match CostExTax by name.
    QCOMPARE(mapping->SourceFieldBox("CostExTax")->currentIndex(), 0); // (ignored)
    QVERIFY(!mapping->SourceFieldBox("Seq"));                          // numbered by the catalogue
    mapping->SourceFieldBox("CostExTax")->setCurrentText("Price");
    mapping->SourceFieldBox("CategoryID")->setCurrentText("Cat");
    // Append is the default, and the key field box is enabled only for update by key.
    QVERIFY(mapping->rbAppend->isChecked());
    QVERIFY(!mapping->cbKeyField->isEnabled());
    wizard.next();
    QCOMPARE(wizard.currentId(), int(TfrmImport::OptionsPage));

    TImportOptionsPage *options = wizard.Options();
    // Skip mode passes over rows with errors and writes them to the trace file; the other rows are
    // imported.
    options->rbSkip->setChecked(true);
    options->edtTraceFile->setText(folder + "trace.txt");
    options->edtSaveName->setText("Lamp supplier");
    {
      // The script answers the message box that saving shows with Ok; exactly one box is expected.
      TModalScript script;
      script.Reply(QMessageBox::Ok);
      QVERIFY(options->SaveSetting());
      QVERIFY(WaitForScript(script));
      QCOMPARE(script.Messages().size(), 1);
    }
    QVERIFY(RunFromOptions(wizard));

    TImportRunPage *run = wizard.Run();
    QVERIFY(run->Summary().has_value());
    QVERIFY2(run->lblSummary->text().contains("2 imported, 0 updated"), qPrintable(run->lblSummary->text()));
    // Rows are counted from the first data line, so row 3 is Bad lamp, and CostExTax is the field
    // it failed on.
    QVERIFY(run->memTrace->toPlainText().contains("row 3, CostExTax"));
    QVERIFY(wizard.Imported());
    // Importing is back to false once the run has finished.
    QVERIFY(!shop.Tables().Importing);
    wizard.accept();
  }
  // SQLite writes the REAL prices as 45.5 and 12.0. Seq numbers 0 and 1 follow the file order.
  QCOMPARE(shop.Rows("products.db", "SELECT ProductName, CostExTax, CategoryID, Seq FROM products ORDER BY Seq"),
           (QList<QStringList>{{"Floor lamp", "45.5", QString::number(category), "0"},
                               {"Desk lamp", "12.0", QString::number(category), "1"}}));
  QVERIFY(QFile::exists(folder + "trace.txt"));

  // The setting comes back: the last used when the wizard opens, the saved one by its name.
  QCOMPARE(TImportSettingsStore::Names(TImportTarget::Products), QStringList{"Lamp supplier"});
  // A new wizard on the same session starts from the last setting used. The page checks below see
  // the file, the semicolon, the comma and Price mapped again.
  TfrmImport again(shop.Session(), TImportTarget::Products);
  again.show();
  // The editor shows the path with native separators, so it is compared in that form.
  QCOMPARE(again.Source()->edtSource->text(), QDir::toNativeSeparators(file));
  QVERIFY(again.Source()->cbSavedSettings->findText("Lamp supplier") >= 0);
  again.next();
  QCOMPARE(again.Format()->cbDelimiter->currentData().toString(), QString(";"));
  QCOMPARE(again.Format()->cbDecimal->currentData().toString(), QString(","));
  again.next();
  QCOMPARE(again.Mapping()->SourceFieldBox("CostExTax")->currentText(), QString("Price"));
  // Rejected, so this second wizard imports nothing.
  again.reject();
}

// The file updates G-1 and adds B-1 with an empty name, which the import must refuse as data row
// 2.
void TfrmImportTest::UpdateByKeyAndRefusedRow() {
  TImportCatalogue shop("WizardUpdate");
  const int category = shop.AddCategory("Tea");
  shop.AddProduct("Green tea", category, "G-1", 5);
  const QString folder = MakeTempFolder("wizardupdate") + "/";
  const QString file = WriteBytes(folder + "tea.csv", "ProductCode,ProductName,CostExTax\nG-1,Green tea 100g,6\nB-1,,4\n");

  // drive runs the whole wizard with Stop on error, once for each value of keep. keep chooses
  // whether rows before the refused one are stored.
  const auto drive = [&](bool keep) {
    TModalScript unexpected; // any message box is rejected and recorded
    TfrmImport wizard(shop.Session(), TImportTarget::Products);
    wizard.show();
    ChooseData(wizard.Source()->cbSourceKind, int(TImportSourceKind::DelimitedText));
    wizard.Source()->edtSource->setText(file);
    wizard.next();
    ChooseData(wizard.Format()->cbDelimiter, QString(","));
    ChooseData(wizard.Format()->cbDecimal, QString("."));
    wizard.next();
    // The last setting (another file's) left a mapping behind: map by name afresh.
    QTest::mouseClick(wizard.Mapping()->btnMapByName, Qt::LeftButton);
    QCOMPARE(wizard.Mapping()->SourceFieldBox("CostExTax")->currentText(), QString("CostExTax"));
    // With append and update, a row whose ProductCode matches an existing product updates that
    // product instead of adding one.
    wizard.Mapping()->rbAppendUpdate->setChecked(true);
    QVERIFY(wizard.Mapping()->cbKeyField->isEnabled());
    wizard.Mapping()->cbKeyField->setCurrentText("ProductCode");
    wizard.next();
    // Stop: the first refused row ends the run.
    wizard.Options()->rbStop->setChecked(true);
    wizard.Options()->chkKeepRows->setChecked(keep);
    QVERIFY(RunFromOptions(wizard));
    const QString summary = wizard.Run()->lblSummary->text();
    QVERIFY2(summary.contains("row 2") && summary.contains("A Product Name is required"), qPrintable(summary));
    // Without keep, the run is stored as one piece and undone, and the summary says so. With keep,
    // G-1's update stays.
    QCOMPARE(summary.contains("Nothing was stored"), !keep);
    // The G-1 update is counted only when it was kept.
    QVERIFY2(summary.contains(keep ? "0 imported, 1 updated" : "0 imported, 0 updated"), qPrintable(summary));
    wizard.accept();
    // Checked after accept, so any box raised while the wizard closes also fails the test.
    QVERIFY2(unexpected.Unexpected().isEmpty(), qPrintable(unexpected.Unexpected().join("; ")));
  };
  // One transaction: nothing changes.
  drive(false);
  // Still the old name and 5.0: the update was undone together with the refused row.
  QCOMPARE(shop.Rows("products.db", "SELECT ProductName, CostExTax FROM products"),
           (QList<QStringList>{{"Green tea", "5.0"}}));
  // The rows before the refused one kept: the update stays.
  drive(true);
  // G-1 has its new name and price, and B-1 was never added.
  QCOMPARE(shop.Rows("products.db", "SELECT ProductName, CostExTax FROM products"),
           (QList<QStringList>{{"Green tea 100g", "6.0"}}));
}

// One wizard serves both cases. Each bad source must raise a single message naming its file and
// keep the wizard on the source page.
void TfrmImportTest::UnreadableSourceStaysOnTheFirstPage() {
  TImportCatalogue shop("WizardBad");
  shop.AddCategory("All");
  const QString folder = MakeTempFolder("wizardbad") + "/";
  TfrmImport wizard(shop.Session(), TImportTarget::Products);
  wizard.show();
  const struct {
    TImportSourceKind kind;
    QString file;
  } cases[] = {{TImportSourceKind::DelimitedText, folder + "missing.csv"},
               {TImportSourceKind::SQLite, WriteBytes(folder + "text.db", "not a database")}};
  for (const auto &c : cases) {
    ChooseData(wizard.Source()->cbSourceKind, int(c.kind));
    wizard.Source()->edtSource->setText(c.file);
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    // next() is what opens the source; the script answers the message box it raises.
    wizard.next();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().size(), 1);
    QVERIFY2(script.Messages()[0].contains(QFileInfo(c.file).fileName()), qPrintable(script.Messages()[0]));
    QCOMPARE(wizard.currentId(), int(TfrmImport::SourcePage));
  }
  wizard.reject();
}

void TfrmImportTest::CatalogueWindowOpensTheWizard() {
  RegisterImportWindows();
  TImportCatalogue shop("WindowImport");
  // The file path is kept, then the catalogue is released so the main window can open it itself.
  // The TImportCatalogue destructor later finds the catalogue closed.
  const QString file = shop.File();
  shop.Session().ReleaseCatalogue(false);

  TfrmMain w;
  w.show();
  QVERIFY(w.OpenCatalogueFromFile(file));
  QVERIFY(w.actImportProducts->isEnabled());
  // "Import Categories" is there but hidden (a hidden action cannot be triggered): the window's handler runs it.
  QVERIFY(!w.actImportCategories->isVisible());

  // No category yet: refused before the wizard opens, with the window's text.
  {
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    w.actImportProducts->trigger();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().size(), 1);
    QVERIFY(script.Messages()[0].startsWith("A category is required first"));
  }

  // Categories, then products, each through the wizard the command opens.
  const QString folder = MakeTempFolder("windowimport") + "/";
  // The categories file is imported first, because products are refused while no category exists.
  const QString categories = WriteBytes(folder + "categories.csv", "CatName\nKitchen\nGarden\n");
  const QString products = WriteBytes(folder + "products.csv", "ProductName,ProductCode\nSpade,S-1\n");
  // importStep builds a window handler for the script. It drives the wizard it is given through
  // every page, with comma delimiter and map by name, then runs and accepts it, storing in *ran
  // whether the run reached its summary. A failing QVERIFY returns only from the inner lambda,
  // which is why ran is checked afterwards.
  const auto importStep = [](const QString &source, bool *ran) {
    return [source, ran](QWidget *window) {
      auto *wizard = qobject_cast<TfrmImport *>(window);
      QVERIFY(wizard);
      ChooseData(wizard->Source()->cbSourceKind, int(TImportSourceKind::DelimitedText));
      wizard->Source()->edtSource->setText(source);
      wizard->next();
      ChooseData(wizard->Format()->cbDelimiter, QString(","));
      wizard->next();
      QTest::mouseClick(wizard->Mapping()->btnMapByName, Qt::LeftButton);
      wizard->next();
      *ran = RunFromOptions(*wizard);
      wizard->accept();
    };
  };
  bool ran = false;
  {
    TModalScript script;
    // The handler is bound to a window of the class TfrmImport.
    script.Then("category import", importStep(categories, &ran), "TfrmImport");
    w.OpenImportCategories();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
  }
  QVERIFY(ran);
  // The catalogue's table files lie in wwwDB beside the catalogue file.
  const QString db = QFileInfo(file).absolutePath() + "/wwwDB/";
  QCOMPARE(QueryFile(db + "category.db", "SELECT CatName, Seq FROM category ORDER BY Seq"),
           (QList<QStringList>{{"Kitchen", "0"}, {"Garden", "1"}}));
  ran = false;
  {
    TModalScript script;
    script.Then("product import", importStep(products, &ran), "TfrmImport");
    w.actImportProducts->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
  }
  QVERIFY(ran);
  // The window's own session must also end its import state.
  QVERIFY(!w.Session().Tables().Importing);
  // The product had no category: it is in the catch-all category, which the tree shows now.
  QCOMPARE(QueryValue(db + "products.db", "SELECT ProductName FROM products"), QString("Spade"));
  QCOMPARE(QueryValue(db + "category.db", "SELECT COUNT(*) FROM category WHERE CatName = 'Uncategorised Products'"),
           QString("1"));
  // Three nodes: Kitchen, Garden and the catch-all category made for Spade.
  QCOMPARE(w.Session().Tables().CategoryTree()->Count(), 3);
}

void TfrmImportTest::ChineseWizardAndSummary() {
  TImportCatalogue shop("WizardChinese");
  const int category = shop.AddCategory("Tea");
  const QString folder = MakeTempFolder("wizardchinese") + "/";
  // Jasmine's price, cheap, is the one row meant to be passed over; Oolong and Green import.
  const QString file = WriteBytes(folder + "tea.csv", QStringLiteral("ProductName,CostExTax,CategoryID\n"
                                                                     "Oolong,12,%1\nJasmine,cheap,%1\nGreen,8,%1\n")
                                                          .arg(category)
                                                          .toUtf8());
  // Apply(1028) switches the translations. The guard restores 3081 on any exit, including a failed
  // check, so later tests do not run with the Chinese texts.
  QVERIFY(TTranslationLoader::Apply(1028));
  const auto english = qScopeGuard([] { TTranslationLoader::Apply(3081); });

  TModalScript unexpected; // any message box is rejected and recorded
  TfrmImport wizard(shop.Session(), TImportTarget::Products);
  wizard.show();
  // The wizard's own buttons, the page and the options are all in Chinese.
  QCOMPARE(wizard.windowTitle(), QString::fromUtf8("匯入資料"));
  QCOMPARE(wizard.buttonText(QWizard::NextButton), QString::fromUtf8("下一步(&N) >"));
  QCOMPARE(wizard.buttonText(QWizard::CancelButton), QString::fromUtf8("取消"));
  QCOMPARE(wizard.Source()->title(), QString::fromUtf8("來源"));
  QCOMPARE(wizard.Source()->btnBrowse->text(), QString::fromUtf8("瀏覽(&B)..."));
  ChooseData(wizard.Source()->cbSourceKind, int(TImportSourceKind::DelimitedText));
  QCOMPARE(wizard.Source()->cbSourceKind->currentText(), QString::fromUtf8("可變長度記錄（以分隔字元分隔欄位）"));
  wizard.Source()->edtSource->setText(file);
  wizard.next();
  ChooseData(wizard.Format()->cbDelimiter, QString(","));
  QCOMPARE(wizard.Format()->cbDelimiter->currentText(), QString::fromUtf8("逗號 (,)"));
  wizard.next();
  QTest::mouseClick(wizard.Mapping()->btnMapByName, Qt::LeftButton);
  wizard.Mapping()->rbAppend->setChecked(true); // an earlier test's setting may come back with update by key
  wizard.next();
  // Checked before the run, so a box raised while paging through fails here rather than at the
  // end.
  QVERIFY2(unexpected.Unexpected().isEmpty(), qPrintable(unexpected.Unexpected().join("; ")));
  QCOMPARE(wizard.currentId(), int(TfrmImport::OptionsPage));
  // On the options page the commit button carries the import text.
  QCOMPARE(wizard.button(QWizard::CommitButton)->text(), QString::fromUtf8("匯入(&I)"));
  wizard.Options()->rbSkip->setChecked(true);
  QVERIFY(RunFromOptions(wizard));

  // The summary comes from the import itself: its counts and the plural text of the row passed over.
  const QString summary = wizard.Run()->lblSummary->text();
  // Two imported (Oolong and Green), none updated.
  QVERIFY2(summary.contains(QString::fromUtf8("已匯入 2 筆，已更新 0 筆")), qPrintable(summary));
  QVERIFY2(summary.contains(QString::fromUtf8("已略過 1 筆有錯誤的資料列")), qPrintable(summary));
  // Rows are counted from the first data line, so the trace starts with Jasmine's row 2.
  QVERIFY2(wizard.Run()->memTrace->toPlainText().startsWith(QString::fromUtf8("第 2 列")),
           qPrintable(wizard.Run()->memTrace->toPlainText()));
  QCOMPARE(wizard.button(QWizard::FinishButton)->text(), QString::fromUtf8("完成(&F)"));
  // Accepting closes the wizard; the recorder is checked once more for any box raised on the way
  // out.
  wizard.accept();
  QVERIFY2(unexpected.Unexpected().isEmpty(), qPrintable(unexpected.Unexpected().join("; ")));
}

KELVO_QTEST_MAIN(TfrmImportTest)
#include "TfrmImportTest.moc"
