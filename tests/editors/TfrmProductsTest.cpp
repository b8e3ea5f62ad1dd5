// "Product Entry" driven as the merchant drives it, on a real catalogue: the required name, the key filter,
// adding, renaming and removing pictures through the real file dialog and boxes, custom fields and
// attached files through their dialogs, and OK keeping / Cancel taking back all four tables and the files.
#include "TEditorsCatalogue.h"
#include "TModalScript.h"
#include "TPicturePreview.h"
#include "TestEnvironment.h"
#include "TfrmAttachedFile.h"
#include "TfrmCustomField.h"
#include "TfrmProducts.h"
#include "TfrmMain.h"
#include "TfrmSelectCustField.h"
#include "TfrmWaitforEditor2.h"
#include "RegistryStore.h"
#include "TDescriptionPreview.h"
#include "TCatalogueWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using kelvo::test::TEditorsCatalogue;

namespace {

// Lets the event loop run until the script reports that every step has been played, for at most
// `ms` (ten seconds by default). It returns false on timeout, so each caller wraps it in QVERIFY.
bool WaitForScript(const TModalScript &script, int ms = 10000) {
  return QTest::qWaitFor([&] { return script.Done(); }, ms);
}

// The step that picks a file in the picture dialog.
TModalScript::Step PickFile(const QString &path) {
  // The path is captured by value because the step runs later, once the modal dialog opens.
  // QVERIFY inside this void lambda only returns from the step, and the script then does not count
  // the step as done.
  return [path](QWidget *w) {
    auto *dialog = qobject_cast<QFileDialog *>(w);
    QVERIFY(dialog);
    // The name goes into the dialog's own file-name field and accept is invoked through the
    // meta-object, so the dialog closes as if the user had typed the name and confirmed.
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  };
}

// Reads the displayed text of one grid cell through the grid's model. Row and column are
// zero-based, so (2, 0) is the file name of the third picture row.
QString Cell(QTableView *grid, int row, int column) {
  return grid->model()->index(row, column).data().toString();
}

} // namespace

// init and cleanup give each slot a fresh catalogue, so no test sees another test's rows, files or
// current record.
class TfrmProductsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TEditorsCatalogue> shop;
  // Source pictures are written here, outside the catalogue's images folder, so the window has to
  // copy them in. It keeps a trailing slash so names can be appended directly.
  QString pictures;
  // The kettle's ProductID, used to build the expected `id:type:file` rows and the WHERE clauses.
  int kettle = 0;

  // A catalogue with one product that already has a picture, a custom field and an attached file.
  void MakeShop() {
    shop = std::make_unique<TEditorsCatalogue>("Window");
    QVERIFY(shop->Session().IsOpen());
    // Large pictures are fitted into 300 x 300 and thumbnails into 100 x 100. A 1000 x 500 source
    // therefore comes out as 300 x 150, as checked in addRenameAndRemovePictures.
    shop->SetImageSettings({300, 300}, {100, 100}, true);
    pictures = kelvo::test::MakeTempFolder("window-pictures") + "/";
    TdmTables &t = shop->Tables();
    kettle = shop->AddProduct("Kettle");
    // A 300 x 200 file already sits in the images folder, so the preview label for it reads "300 x
    // 200 Pixels".
    TEditorsCatalogue::WritePicture(shop->Images() + "kettle.jpg", {300, 200}, "JPG");
    // No ProductID is set here, yet later rows show this picture under the kettle's id. The row is
    // therefore tied to the current product, which has to be the kettle at this point.
    t.tblImages->Append();
    t.tblImages->SetValue("FileName", "kettle.jpg");
    t.tblImages->SetValue("ImageType", 0);
    t.tblImages->Post();
    // The field list is unfiltered before the new field goes in. FilterCustomFieldsForProduct at
    // the end narrows it again, once the linker row exists.
    t.tblCustomFields->ApplyFilter({}, false);
    t.tblCustomFields->Append();
    t.tblCustomFields->SetValue("CustomFieldName", "Colour");
    t.tblCustomFields->SetValue("CustomFieldType", 4);
    t.tblCustomFields->Post();
    // The key is read back only after Post, because the table assigns it. The linker row needs
    // that key.
    const int colour = int(t.tblCustomFields->Value("CustomFieldID").toLongLong());
    t.tblCustomFieldsLinker->Append();
    t.tblCustomFieldsLinker->SetValue("CustomFieldID", colour);
    t.tblCustomFieldsLinker->Post();
    t.FilterCustomFieldsForProduct();
    // One attachment of type "URL". ChangeEverything removes it and okKeepsAllFourTables expects
    // only the new file row to remain.
    t.tblAttachments->Append();
    t.tblAttachments->SetValue("FileTitle", "Manual");
    t.tblAttachments->SetValue("FileType", "URL");
    t.tblAttachments->SetValue("Filename", "http://example.com/manual.pdf");
    t.tblAttachments->Post();
  }

  // Everything the four tables hold, as another program reads it.
  QStringList Snapshot() {
    // Reads each file straight from disk through shop->Rows, not through the open tables module,
    // so it shows what was committed. Each ORDER BY fixes the row order, and each row is prefixed
    // with its file name, so two snapshots compare equal only when every listed table holds the
    // same rows.
    QStringList out;
    for (const auto &[file, sql] : QList<QPair<QString, QString>>{
             {"products.db", "SELECT ProductID, ProductName, ProductCode, CostExTax FROM products ORDER BY ProductID"},
             {"images.db", "SELECT ProductID, FileName, ImageType, \"Desc\" FROM images ORDER BY ProductID, FileName"},
             {"attachments.DB", "SELECT FilenameID, ProductID, FileTitle, FileType, Filename FROM attachments "
                                "ORDER BY FilenameID"},
             {"customfields.DB", "SELECT CustomFieldID, CustomFieldName, CustomFieldType FROM customfields "
                                 "ORDER BY CustomFieldID"},
             {"customfieldslinker.DB", "SELECT ProductID, CustomFieldID FROM customfieldslinker "
                                       "ORDER BY ProductID, CustomFieldID"}})
      for (const QStringList &row : shop->Rows(file, sql)) out << file + ": " + row.join('|');
    return out;
  }

  // Makes changes in every part of the window: name, a new picture, a new custom field linked, the old field
  // unlinked, a new attached file, the old one removed, the picture's hint.
  void ChangeEverything(TfrmProducts &w, const QString &photo) {
    // keyClicks appends to the existing text, so "Kettle" becomes "Kettle Deluxe", the name
    // okKeepsAllFourTables expects.
    QTest::keyClicks(w.edtProductName, " Deluxe");
    // The script is set up before the click because the click opens a modal file dialog and only
    // returns once a step has closed it.
    TModalScript script;
    script.Then("pick a picture", PickFile(photo), "QFileDialog");
    w.btnAddImage->click();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    // One existing picture plus the new large image and its thumbnail: one row becomes three.
    QCOMPARE(w.grdImages->model()->rowCount(), 3);

    TModalScript fields;
    fields.Then("new field", [](QWidget *wd) {
      auto *d = qobject_cast<TfrmCustomField *>(wd);
      QVERIFY(d);
      QTest::keyClicks(d->edtName, "Engraving");
      // Display type index 1 is shown in the grid as "Multiple Line Edit box" and stored as type
      // 1, as okKeepsAllFourTables checks.
      d->cbDisplayTypeDB->setCurrentIndex(1);
      d->btnOK->click();
    }, "TfrmCustomField");
    w.actNewField->trigger();
    QVERIFY(WaitForScript(fields));
    QCOMPARE(w.grdCustomFields->model()->rowCount(), 2);
    QCOMPARE(Cell(w.grdCustomFields, 1, 1), QString("Multiple Line Edit box"));

    TModalScript unlink;
    // Answers Yes to the confirmation box that the delete button opens.
    unlink.Reply(QMessageBox::Yes);
    // Row 0 is "Colour". Only its link is removed: the field itself stays in customfields, as
    // okKeepsAllFourTables shows.
    w.grdCustomFields->selectRow(0);
    w.btnDeleteField->click();
    QVERIFY(WaitForScript(unlink));
    QCOMPARE(w.grdCustomFields->model()->rowCount(), 1);
    QCOMPARE(Cell(w.grdCustomFields, 0, 0), QString("Engraving"));

    TModalScript files;
    files.Then("new file", [](QWidget *wd) {
      auto *d = qobject_cast<TfrmAttachedFile *>(wd);
      QVERIFY(d);
      QTest::keyClicks(d->edtTitle, "Recipe");
      d->cbFileType->setCurrentIndex(0);
      // The product window's key filter stays in the product window.
      QTest::keyClicks(d->edtLocation, "http://x/");
      // The slashes survive here, whereas the product name drops them, as
      // aNameIsRequiredAndTheKeyFilterDropsCharacters shows.
      QCOMPARE(d->edtLocation->text(), QString("http://x/"));
      // Hands a file location to the dialog without its browse dialog. It replaces the typed URL,
      // which column 2 later shows. File type index 0 is stored as "File".
      d->TakeChosenFile("/srv/Docs/Recipe Book.PDF");
      d->btnOK->click();
    }, "TfrmAttachedFile");
    w.btnAddFile->click();
    QVERIFY(WaitForScript(files));
    QCOMPARE(w.grdFiles->model()->rowCount(), 2);
    TModalScript removeFile;
    removeFile.Reply(QMessageBox::Yes);
    // Row 0 is the old "Manual" attachment, so afterwards only the new file row is left.
    w.grdFiles->selectRow(0);
    w.btnDeleteFile->click();
    QVERIFY(WaitForScript(removeFile));
    QCOMPARE(removeFile.Messages(), QStringList{"Are you sure you want to remove this file?"});
    QCOMPARE(w.grdFiles->model()->rowCount(), 1);
    QCOMPARE(Cell(w.grdFiles, 0, 2), QString("/srv/Docs/Recipe Book.PDF"));

    // The hint goes to kettle.jpg and is stored in its "Desc" column as "Shiny".
    w.grdImages->selectRow(0);
    QTest::keyClicks(w.edtImageDesc, "Shiny");
  }

private slots:
  void init() { MakeShop(); }
  void cleanup() { shop.reset(); }

  // Appending before the window opens makes the window edit a new, empty product.
  void aNameIsRequiredAndTheKeyFilterDropsCharacters() {
    TdmTables &t = shop->Tables();
    t.tblProducts->Append();
    TfrmProducts w(t, shop->Store(), shop->Folder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("Product Entry"));
    // The filter drops '/', '"' and '\' as they are typed: "T/P\"1\\0" leaves "TP10".
    QTest::keyClicks(w.edtProductCode, "T/P\"1\\0");
    QCOMPARE(w.edtProductCode->text(), QString("TP10"));
    // Starting on another page shows that a refused OK brings the window back to the details page.
    w.pgProduct->setCurrentIndex(TfrmProducts::FreightPage);
    TModalScript script;
    // Dismisses the message box that OK raises for the missing name.
    script.Reply(QMessageBox::Ok);
    w.btnOK->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"A Product Name is required"});
    QVERIFY(w.isVisible());
    QCOMPARE(w.pgProduct->currentIndex(), int(TfrmProducts::DetailsPage));
    // Blanks count as a name; typed quotes and slashes do not reach it.
    QTest::keyClicks(w.edtProductName, " Tea \"pot\" 1/2\\");
    QCOMPARE(w.edtProductName->text(), QString(" Tea pot 12"));
    w.btnOK->click();
    // With a name present, OK closes without any box, so the result can be checked right away.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(shop->Rows("products.db", "SELECT ProductCode FROM products WHERE ProductName = ' Tea pot 12'"),
             QList<QStringList>{{"TP10"}});
  }

  void addRenameAndRemovePictures() {
    TdmTables &t = shop->Tables();
    // Edits the current product, the kettle with its one picture.
    t.tblProducts->Edit();
    TfrmProducts w(t, shop->Store(), shop->Folder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.pgProduct->setCurrentIndex(TfrmProducts::ImagePage);
    QCOMPARE(w.grdImages->model()->rowCount(), 1);
    QCOMPARE(w.lblPictureSize->text(), QString("300 x 200 Pixels"));
    QVERIFY(!w.imgPreview->Image().isNull());

    // Add: the file dialog, then the large image and the thumbnail.
    const QString photo = TEditorsCatalogue::WritePicture(pictures + "Teapot.PNG", {1000, 500});
    // Ticking this makes adding a picture also produce the "sml_" thumbnail row.
    w.chkAutoThumbnail->setChecked(true);
    TModalScript add;
    add.Then("pick", PickFile(photo), "QFileDialog");
    w.btnAddImage->click();
    QVERIFY(WaitForScript(add));
    QCOMPARE(w.grdImages->model()->rowCount(), 3);
    // "Teapot.PNG" is stored lower-cased as JPEG: "teapot.jpg" for the large image and
    // "sml_teapot.jpg" for the thumbnail.
    QCOMPARE(Cell(w.grdImages, 2, 0), QString("sml_teapot.jpg"));
    QCOMPARE(Cell(w.grdImages, 2, 1), QString("Thumbnail Image"));
    QCOMPARE(Cell(w.grdImages, 1, 1), QString("Large Detailed Image"));
    QCOMPARE(QImageReader(shop->Images() + "teapot.jpg").size(), QSize(300, 150));

    // Rename the new large image.
    w.grdImages->selectRow(1);
    // Selecting a row reloads the size label from that row's file: 1000 x 500 fitted into 300 x
    // 300 gives 300 x 150.
    QCOMPARE(w.lblPictureSize->text(), QString("300 x 150 Pixels"));
    TModalScript rename;
    // The first answer contains a space and is refused, so a second one is given. The refusal is
    // the second message the script recorded. The ".jpg" extension is kept on the new name.
    rename.Input("Pot Front", true).Input("pot_front", true);
    w.btnRenameImage->click();
    QVERIFY(WaitForScript(rename));
    QCOMPARE(rename.Messages().value(1), QString("Remove characters \"/\\:*?\"<>|\" and spaces."));
    // The rename happens on disk at once, and the current image record follows it.
    QVERIFY(QFileInfo::exists(shop->Images() + "pot_front.jpg"));
    QVERIFY(!QFileInfo::exists(shop->Images() + "teapot.jpg"));
    QCOMPARE(t.tblImages->Value("FileName").toString(), QString("pot_front.jpg"));

    // Remove the old picture: asked, gone from the grid; its file goes when OK keeps the change.
    w.grdImages->selectRow(0);
    QCOMPARE(Cell(w.grdImages, 0, 0), QString("kettle.jpg"));
    TModalScript remove;
    remove.Reply(QMessageBox::Yes);
    w.btnDeleteImage->click();
    QVERIFY(WaitForScript(remove));
    QCOMPARE(remove.Messages(), QStringList{"Are you sure you want to delete this image \"kettle.jpg\"?"});
    QCOMPARE(w.grdImages->model()->rowCount(), 2);
    // Removing a row only marks the file; the file is deleted on OK, which lets Cancel keep it.
    QVERIFY(QFileInfo::exists(shop->Images() + "kettle.jpg"));
    w.btnOK->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!QFileInfo::exists(shop->Images() + "kettle.jpg"));
    const QString id = QString::number(kettle);
    // Each ImageRows entry is ProductID:ImageType:FileName. Type 0 is the large image and type 1
    // the thumbnail.
    QCOMPARE(shop->ImageRows(), (QStringList{id + ":0:pot_front.jpg", id + ":1:sml_teapot.jpg"}));
  }

  void cancelTakesBackAllFourTablesAndTheFiles() {
    TdmTables &t = shop->Tables();
    const QStringList before = Snapshot();
    // Recorded so the test can check that Cancel also deletes the files the window copied in.
    const QStringList filesBefore = QDir(shop->Images()).entryList(QDir::Files);
    t.tblProducts->Edit();
    {
      TfrmProducts w(t, shop->Store(), shop->Folder());
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      ChangeEverything(w, TEditorsCatalogue::WritePicture(pictures + "spout.png", {500, 500}));
      // The new picture is already copied in before Cancel, so the later comparison proves that
      // Cancel removes it.
      QVERIFY(QFileInfo::exists(shop->Images() + "spout.jpg"));
      w.btnCancel->click();
      QCOMPARE(w.result(), int(QDialog::Rejected));
    }
    QCOMPARE(Snapshot(), before);
    QCOMPARE(QDir(shop->Images()).entryList(QDir::Files), filesBefore);
    // The tables module shows the product as it was.
    QCOMPARE(t.tblProducts->Value("ProductName").toString(), QString("Kettle"));
    // The module's own tables are back to one picture, one attachment and one linked field, not
    // only the files on disk.
    QCOMPARE(t.tblImages->RecordCount(), 1);
    QCOMPARE(t.tblAttachments->RecordCount(), 1);
    QCOMPARE(t.tblCustomFields->RecordCount(), 1);
  }

  void descriptionsAreEditedInTheHtmlEditor() {
    // The merchant's HTML editor is a stand-in program: it writes a whole page with a picture that lies beside
    // it, then leaves a mark; the waiting window is confirmed and the page's body comes back.
    const QString tools = kelvo::test::MakeTempFolder("editor") + "/";
    // The picture lies beside the page the script writes, so the window has to copy it into the
    // catalogue.
    TEditorsCatalogue::WritePicture(tools + "spout.png", {20, 20});
    QFile standIn(tools + "stand-in.sh");
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script writes the page to the path it is given in $1, then creates "$1.done" as a signal
    // that it has finished.
    standIn.write("#!/bin/sh\nprintf '%s' '<html><head><title>x</title></head><body>\n<p>Hand <i>made</i> "
                  "<img src=\"" + QFile::encodeName(tools) + "spout.png\"></p>\n</body></html>' > \"$1\"\n"
                  "touch \"$1.done\"\n");
    standIn.close();
    // Without the owner's execute permission the script could not be launched as the editor.
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString editorKey = "\\Software\\Kelvo\\TallyBrisk\\HTML Editor";
    // Selects the script as the HTML editor. AlwaysUse keeps any choice of editor from being
    // asked.
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "SelectedEditorName", TRegistryValueType::Text,
                       standIn.fileName());
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "AlwaysUse", TRegistryValueType::Boolean, true);

    TdmTables &t = shop->Tables();
    t.tblProducts->Edit();
    t.tblProducts->SetValue("ShortDescription", "Brief");
    TfrmProducts w(t, shop->Store(), shop->Folder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.pgDescriptions->setCurrentIndex(1);
    TModalScript script;
    // The waiting window is modal. The step waits up to ten seconds for a ".done" file in the
    // catalogue folder, which shows that the page was written there, and only then confirms the
    // edit.
    script.Then("waiting for the editor", [&](QWidget *wd) {
      auto *waiting = qobject_cast<TfrmWaitforEditor2 *>(wd);
      QVERIFY(waiting);
      QVERIFY(QTest::qWaitFor([&] {
        return !QDir(shop->Folder()).entryList({"*.done"}, QDir::Files).isEmpty();
      }, 10000));
      waiting->btnEdited->click();
    }, "TfrmWaitforEditor2");
    w.btnEditDescription->click();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    QVERIFY(w.htmlLongDescription->toPlainText().contains("Hand made"));
    w.btnOK->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // The body only, the picture copied into the catalogue's images and named from there; the brief one kept.
    const QString id = QString::number(kettle);
    // Only the body's inner content is stored, with the picture's source rewritten relative to the
    // catalogue as "images/spout.png". The short description set before opening the window is
    // unchanged.
    QCOMPARE(shop->Rows("products.db", "SELECT LongDescription, ShortDescription FROM products WHERE ProductID = " + id),
             (QList<QStringList>{{"<p>Hand <i>made</i> <img src=\"images/spout.png\"></p>", "Brief"}}));
    QVERIFY(QFileInfo::exists(shop->Images() + "spout.png"));
    // Removes the signal files and turns AlwaysUse off again, so the registry does not steer later
    // runs.
    for (const QString &left : QDir(shop->Folder()).entryList({"*.done"}, QDir::Files)) QFile::remove(shop->Folder() + left);
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "AlwaysUse", TRegistryValueType::Boolean, false);
  }

  void okKeepsAllFourTables() {
    TdmTables &t = shop->Tables();
    t.tblProducts->Edit();
    TfrmProducts w(t, shop->Store(), shop->Folder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ChangeEverything(w, TEditorsCatalogue::WritePicture(pictures + "lid.png", {500, 500}));
    w.btnOK->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    const QString id = QString::number(kettle);
    QCOMPARE(shop->Rows("products.db", "SELECT ProductName FROM products WHERE ProductID = " + id),
             QList<QStringList>{{"Kettle Deluxe"}});
    // kettle.jpg stays, and "lid.png" becomes "lid.jpg" (type 0) plus "sml_lid.jpg" (type 1).
    QCOMPARE(shop->ImageRows(), (QStringList{id + ":0:kettle.jpg", id + ":0:lid.jpg", id + ":1:sml_lid.jpg"}));
    QCOMPARE(shop->Rows("images.db", "SELECT \"Desc\" FROM images WHERE FileName = 'kettle.jpg'"),
             QList<QStringList>{{"Shiny"}});
    QCOMPARE(shop->Rows("attachments.DB", "SELECT FileTitle, FileType, Filename FROM attachments"),
             (QList<QStringList>{{"Recipe", "File", "/srv/Docs/Recipe Book.PDF"}}));
    // "Colour" is still in customfields although it was unlinked. "Engraving" is stored with type
    // 1.
    QCOMPARE(shop->Rows("customfields.DB", "SELECT CustomFieldName, CustomFieldType FROM customfields "
                                           "ORDER BY CustomFieldID"),
             (QList<QStringList>{{"Colour", "4"}, {"Engraving", "1"}}));
    // The new field's key is assigned by the table, so it is looked up before the linker row is
    // compared.
    const QString engraving =
        shop->Rows("customfields.DB", "SELECT CustomFieldID FROM customfields WHERE CustomFieldName = 'Engraving'")
            .value(0)
            .value(0);
    // After the unlink, the kettle is linked to "Engraving" alone.
    QCOMPARE(shop->Rows("customfieldslinker.DB", "SELECT ProductID, CustomFieldID FROM customfieldslinker"),
             (QList<QStringList>{{id, engraving}}));
  }

  void existingFieldsAreChosenFromThoseNotLinked() {
    TdmTables &t = shop->Tables();
    // A second field made for another product.
    shop->AddProduct("Cup");
    // As in MakeShop, the list is unfiltered so that "Size" goes into the whole table. Nothing
    // links it to a product.
    t.tblCustomFields->ApplyFilter({}, false);
    t.tblCustomFields->Append();
    t.tblCustomFields->SetValue("CustomFieldName", "Size");
    t.tblCustomFields->Post();
    // Adding "Cup" moved the current product, so the kettle is selected again before the window
    // opens.
    shop->SelectProduct(kettle);
    t.tblProducts->Edit();
    TfrmProducts w(t, shop->Store(), shop->Folder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.grdCustomFields->model()->rowCount(), 1);
    // A field made in the window first: the chooser reads the table beside the window's open changes.
    TModalScript made;
    made.Then("new field", [](QWidget *wd) {
      auto *d = qobject_cast<TfrmCustomField *>(wd);
      QVERIFY(d);
      QTest::keyClicks(d->edtName, "Gift note");
      d->btnOK->click();
    }, "TfrmCustomField");
    w.actNewField->trigger();
    QVERIFY(WaitForScript(made));
    QCOMPARE(w.grdCustomFields->model()->rowCount(), 2);
    TModalScript script;
    script.Then("choose", [](QWidget *wd) {
      auto *d = qobject_cast<TfrmSelectCustField *>(wd);
      QVERIFY(d);
      // "Colour" and "Gift note" are linked already: only "Size" is offered.
      QCOMPARE(d->grdFields->model()->rowCount(), 1);
      QCOMPARE(d->grdFields->model()->index(0, 1).data().toString(), QString("Size"));
      d->btnOK->click();
    }, "TfrmSelectCustField");
    w.actExistingField->trigger();
    QVERIFY(WaitForScript(script, 3000));
    // Choosing "Size" links it: Colour, Gift note and Size.
    QCOMPARE(w.grdCustomFields->model()->rowCount(), 3);
    w.btnCancel->click();
  }
  void addAndModifyInTheCatalogueWindowOpenTheProductWindow() {
    const QString file = shop->File();
    // Releases the catalogue file so that the main window can open it itself.
    shop->Session().ReleaseCatalogue(false);
    // Makes the catalogue window's Add and Modify actions open TfrmProducts. It is reset at the
    // end of the test.
    TCatalogueWindows::ProductEditor = TfrmProducts::EditCatalogueProduct;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.OpenCatalogueFromFile(file));
    kelvo::Table &categories = *w.Session().Tables().tblCategories;
    QVERIFY(categories.Locate("CatName", "Shirts"));
    w.SelectCategory(int(categories.Value("CategoryID").toLongLong()));
    bool buttonsHidden = false;
    TModalScript script;
    script.Then("new product", [&](QWidget *wd) {
      auto *window = qobject_cast<TfrmProducts *>(wd);
      QVERIFY(window);
      // Read while the product window is still open: both buttons are hidden during the edit and
      // shown again afterwards.
      buttonsHidden = !w.btnAdd->isVisible() && !w.btnModify->isVisible();
      QTest::keyClicks(window->edtProductName, "Milk jug");
      QTest::keyClicks(window->edtProductCode, "MJ-1");
      window->btnOK->click();
    }, "TfrmProducts");
    w.actAddProduct->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY(buttonsHidden);
    QVERIFY(w.btnAdd->isVisible());
    QCOMPARE(shop->Rows("products.db", "SELECT ProductCode FROM products WHERE ProductName = 'Milk jug'"),
             QList<QStringList>{{"MJ-1"}});
    QVERIFY(w.Session().Modified());
    // Modify, then Cancel: the product stays as it was and the catalogue is not marked changed.
    QVERIFY(w.Session().SaveCatalogue());
    QVERIFY(!w.Session().Modified());
    QVERIFY(w.Session().Tables().tblProducts->Locate("ProductName", "Milk jug"));
    TModalScript cancel;
    cancel.Then("modify", [](QWidget *wd) {
      auto *window = qobject_cast<TfrmProducts *>(wd);
      QVERIFY(window);
      QCOMPARE(window->edtProductName->text(), QString("Milk jug"));
      QTest::keyClicks(window->edtProductName, " (large)");
      window->btnCancel->click();
    }, "TfrmProducts");
    w.actModifyProduct->trigger();
    QVERIFY(WaitForScript(cancel));
    QCOMPARE(shop->Rows("products.db", "SELECT ProductName FROM products WHERE ProductCode = 'MJ-1'"),
             QList<QStringList>{{"Milk jug"}});
    // Cancel must leave the products table browsing, not still in edit.
    QCOMPARE(w.Session().Tables().tblProducts->State(), kelvo::DataSetState::Browse);
    QVERIFY(!w.Session().Modified());

    // Add, a picture (the new product is stored first to carry it), then Cancel: neither the product nor
    // its picture stays, on disk or in the catalogue window's grid.
    const int shown = w.grdProducts->model()->rowCount();
    const QString photo = TEditorsCatalogue::WritePicture(pictures + "bowl.png", {400, 300});
    TModalScript dropped;
    dropped.Then("new product with a picture", [&](QWidget *wd) {
      auto *window = qobject_cast<TfrmProducts *>(wd);
      QVERIFY(window);
      QTest::keyClicks(window->edtProductName, "Sugar bowl");
      // Opens the modal file dialog and returns only after the next step has picked the file. For
      // that reason the two steps are queued in this order.
      window->btnAddImage->click(); // the script's next step picks the file
      QCOMPARE(window->grdImages->model()->rowCount(), 2);
      // Both files exist before Cancel, because the product was stored first to carry the picture.
      QVERIFY(QFileInfo::exists(shop->Images() + "bowl.jpg"));
      QVERIFY(QFileInfo::exists(shop->Images() + "sml_bowl.jpg"));
      window->btnCancel->click();
    }, "TfrmProducts");
    dropped.Then("pick", PickFile(photo), "QFileDialog");
    w.actAddProduct->trigger();
    QVERIFY(WaitForScript(dropped));
    QVERIFY2(dropped.Unexpected().isEmpty(), qPrintable(dropped.Unexpected().join("; ")));
    QCOMPARE(shop->Rows("products.db", "SELECT count(*) FROM products WHERE ProductName = 'Sugar bowl'"),
             QList<QStringList>{{"0"}});
    QCOMPARE(shop->Rows("images.db", "SELECT count(*) FROM images WHERE FileName = 'bowl.jpg'"),
             QList<QStringList>{{"0"}});
    QVERIFY(!QFileInfo::exists(shop->Images() + "bowl.jpg"));
    QVERIFY(!QFileInfo::exists(shop->Images() + "sml_bowl.jpg"));
    QCOMPARE(w.grdProducts->model()->rowCount(), shown);
    QCOMPARE(w.Session().Tables().tblProducts->State(), kelvo::DataSetState::Browse);
    // Clears the hook and releases the catalogue, so neither outlives this test.
    TCatalogueWindows::ProductEditor = {};
    w.Session().ReleaseCatalogue(false);
  }
};

KELVO_QTEST_MAIN(TfrmProductsTest)
#include "TfrmProductsTest.moc"
