// The editors' small dialogs and the hand-off's windows, driven offscreen on a real catalogue: the
// additional-page dialog with its link helpers, the custom-field dialog's live preview, the chooser, the
// attached-file and workflow dialogs, the image viewer, the category dialog's type check, and the editor
// choice and waiting windows.
#include "RegistryStore.h"
#include "TBrantleImageDialog.h"
#include "TCategoryTreeControl.h"
#include "TEditorChoice.h"
#include "TEditorsCatalogue.h"
#include "TLinkHelpers.h"
#include "TModalScript.h"
#include "TPicturePreview.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "TfrmAttachedFile.h"
#include "TfrmCategory.h"
#include "TfrmCustomField.h"
#include "TfrmLinkEdit.h"
#include "TfrmSelectCustField.h"
#include "TfrmSelectFilenameEditor2.h"
#include "TfrmSelectWhichEditor2.h"
#include "TfrmWaitforEditor2.h"
#include "TfrmWorkFlow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using kelvo::test::TEditorsCatalogue;

namespace {

// Pumps events while polling, so modal dialogs opened by a preceding click are answered by the
// script during the wait; returns false if script.Done() is still false after ms milliseconds.
bool WaitForScript(const TModalScript &script, int ms = 10000) {
  return QTest::qWaitFor([&] { return script.Done(); }, ms);
}

// An unreadable file reads as empty, so a comparison against it fails on content instead of
// stopping the test.
QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper, so a failed open is recorded but the calling test goes
// on.
void WriteAll(const QString &path, const QByteArray &data) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The category tree as the category dialog sees it: nothing selected, no children.
class TFlatTree : public TCategoryTreeControl {
public:
  int SelectedCategoryID() const override { return -1; }
  int SelectedLevel() const override { return 0; }
  bool HasChildren(int) const override { return false; }
  // Ignores selection requests, so the dialog always sees the flat state that the other overrides
  // report.
  void SelectCategory(int) override {}
};

} // namespace

// Every slot works on a fresh catalogue made by init and dropped by cleanup, so rows and files
// written in one test never reach the next.
class EditorDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TEditorsCatalogue> shop;

private slots:
  // Runs before each slot; a session that did not open fails the test before its body starts.
  void init() {
    shop = std::make_unique<TEditorsCatalogue>("shop");
    QVERIFY(shop->Session().IsOpen());
  }
  void cleanup() { shop.reset(); }

  // Trace: OK with nothing typed raises the Name message; after a name is typed, OK raises the URL
  // message. The quotes typed into the name are filtered out, so the name becomes Our Story.
  void linkEditChecksNameAndLinkAndFilterKeys() {
    kelvo::Table &pages = *shop->Tables().tblAdditionalPages;
    pages.Append();
    TfrmLinkEdit dialog(pages, shop->Folder());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Additional Pages"));
    TModalScript script;
    // One OK for each of the two refusals that follow, answered in order.
    script.Reply(QMessageBox::Ok).Reply(QMessageBox::Ok);
    dialog.btnOK->click();
    QTest::keyClicks(dialog.edtPageName, "Our \"Story\"");
    dialog.btnOK->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), (QStringList{"The required field Name is empty", "The required field URL is empty"}));
    QCOMPARE(dialog.edtPageName->text(), QString("Our Story"));
    // A slash cannot be typed; an address beginning with "www." gets "http://" when the box is left.
    QTest::keyClicks(dialog.edtURL, "www.kelvo.test/story");
    QCOMPARE(dialog.edtURL->text(), QString("www.kelvo.teststory"));
    dialog.edtPageName->setFocus();
    // The completed address is checked in the table row, which shows the dialog writes the box
    // into the record.
    dialog.CompleteWebAddress();
    QCOMPARE(pages.Value("URL").toString(), QString("http://www.kelvo.teststory"));
    dialog.cbURLTarget->setCurrentIndex(2);
    dialog.chkPageEnable->setChecked(true);
    dialog.btnOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    pages.Post(); // the caller posts
    // URLTarget 2 comes from combo index 2 and PageEnable 1 from the ticked box; ButtonItem keeps
    // 0.
    QCOMPARE(shop->Rows("additionalpages.db", "SELECT PageName, URL, URLTarget, ButtonItem, PageEnable FROM "
                                              "additionalpages WHERE PageName = 'Our Story'"),
             (QList<QStringList>{{"Our Story", "http://www.kelvo.teststory", "2", "0", "1"}}));
  }

  void newHtmlPageNeverReplacesAnExistingPage() {
    const QString about = shop->Folder() + "about.htm";
    QVERIFY(QFileInfo::exists(about));
    const QByteArray aboutBefore = ReadAll(about);
    kelvo::Table &pages = *shop->Tables().tblAdditionalPages;
    pages.Append();
    TfrmLinkEdit dialog(pages, shop->Folder());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // "about.html" would be written as "about.htm": taken. A blank is refused next. The page then opens in the
    // HTML editor, whose choice window is cancelled here.
    TModalScript script;
    // Three names are offered in turn: the first clashes with about.htm, the second contains a
    // blank, and the third is accepted and becomes contact.htm.
    script.Input("about.html").Input("contact us").Input("contact").Then("editor choice", [](QWidget *w) {
      QVERIFY(qobject_cast<TfrmSelectWhichEditor2 *>(w));
      static_cast<QDialog *>(w)->reject();
    }, "TfrmSelectWhichEditor2");
    dialog.btnNewPage->click();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    QCOMPARE(script.Messages(), (QStringList{"File Name", "New Name", "Remove characters \"/\\:*?\"<>|\" and spaces."}));
    // The existing page keeps its bytes, although the first name offered would have mapped onto
    // it.
    QCOMPARE(ReadAll(about), aboutBefore);
    QCOMPARE(dialog.edtURL->text(), QString("contact.htm"));
    QVERIFY(ReadAll(shop->Folder() + "contact.htm").contains("<html"));
    // A cancelled helper leaves the link as it was.
    TModalScript cancel;
    // The prompt is cancelled, so no name reaches the helper and the URL written earlier stays.
    cancel.Input(QString(), false);
    dialog.btnNewPage->click();
    QVERIFY(WaitForScript(cancel));
    QCOMPARE(pages.Value("URL").toString(), QString("contact.htm"));
    // Drops the appended row, so nothing from this test is posted.
    pages.Cancel();
  }

  void selectFileAsksBeforeReplacingAndNeverReplacesTheCatalogue() {
    const QString outside = kelvo::test::MakeTempFolder("outside") + "/";
    WriteAll(outside + "Price List.PDF", "new prices");
    WriteAll(shop->Folder() + "price list.pdf", "old prices");
    // Copy: Yes; replace: No. Nothing is linked and the old file stays.
    TModalScript no;
    no.Reply(QMessageBox::Yes).Reply(QMessageBox::No);
    // A clash is found regardless of case: Price List.PDF meets price list.pdf, the question names
    // the file already there, and an empty result means nothing was linked.
    QCOMPARE(TLinkHelpers::TakeLinkFile(shop->Folder(), outside + "Price List.PDF", nullptr), QString());
    QVERIFY(WaitForScript(no));
    QCOMPARE(no.Messages().value(1),
             QString("A file named price list.pdf is already in your catalogue folder. Do you want to replace it?"));
    QCOMPARE(ReadAll(shop->Folder() + "price list.pdf"), QByteArray("old prices"));
    // Yes to both: replaced, with no temporary file left.
    TModalScript yes;
    yes.Reply(QMessageBox::Yes).Reply(QMessageBox::Yes);
    // After replacing, the link takes the name of the file already in the folder, lower case, not
    // the incoming one.
    QCOMPARE(TLinkHelpers::TakeLinkFile(shop->Folder(), outside + "Price List.PDF", nullptr), QString("price list.pdf"));
    QVERIFY(WaitForScript(yes));
    QCOMPARE(ReadAll(shop->Folder() + "price list.pdf"), QByteArray("new prices"));
    // The catalogue file is never replaced.
    WriteAll(outside + "Shop.tally", "not a catalogue");
    const QByteArray catalogue = ReadAll(shop->File());
    TModalScript refuse;
    // Yes to the copy question, then Ok on the refusal, which comes as a second message instead of
    // a replace question.
    refuse.Reply(QMessageBox::Yes).Reply(QMessageBox::Ok);
    QCOMPARE(TLinkHelpers::TakeLinkFile(shop->Folder(), outside + "Shop.tally", nullptr), QString());
    QVERIFY(WaitForScript(refuse));
    QVERIFY(refuse.Messages().value(1).contains("cannot be replaced"));
    QCOMPARE(ReadAll(shop->File()), catalogue);
    // A file already in the catalogue folder is linked under its own name, without a question.
    WriteAll(shop->Folder() + "Menu.HTM", "<p>menu</p>");
    QCOMPARE(TLinkHelpers::TakeLinkFile(shop->Folder(), shop->Folder() + "Menu.HTM", nullptr), QString("Menu.HTM"));
    // The hidden and partial-file patterns match no leftovers from the three copies above.
    QVERIFY(QDir(shop->Folder()).entryList({".kelvo*", "*.part"}, QDir::Hidden | QDir::Files).isEmpty());
  }

  // The prompt is shown without the mailto: prefix, and the typed address is returned with it put
  // back in front.
  void emailLinkIsPrefilledFromTheLink() {
    TModalScript script;
    QString prefilled;
    script.Then("address", [&prefilled](QWidget *w) {
      auto *input = qobject_cast<QInputDialog *>(w);
      QVERIFY(input);
      prefilled = input->textValue();
      input->setTextValue("orders@kelvo.test");
      input->accept();
    }, "QInputDialog");
    QCOMPARE(TLinkHelpers::AskEmailLink("mailto:sales@kelvo.test", nullptr), QString("mailto:orders@kelvo.test"));
    QVERIFY(WaitForScript(script));
    QCOMPARE(prefilled, QString("sales@kelvo.test"));
  }

  void customFieldPreviewFollowsTheRow() {
    kelvo::Table &fields = *shop->Tables().tblCustomFields;
    fields.ApplyFilter({}, false);
    fields.Append();
    TfrmCustomField dialog(fields);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pgTypes->currentIndex(), 0);
    QTest::keyClicks(dialog.edtName, "Size");
    dialog.spnSize0->setValue(10);
    // Size 10 sets the single-line preview to PreviewWidth(10) and is stored in the row as
    // MinValue 10.
    QCOMPARE(dialog.prvSingleLine->width(), dialog.PreviewWidth(10));
    QCOMPARE(fields.Value("MinValue").toInt(), 10);
    // Check box: ticked only for the stored word "True".
    dialog.cbDisplayTypeDB->setCurrentIndex(TfrmCustomField::CheckBox);
    QCOMPARE(dialog.pgTypes->currentIndex(), int(TfrmCustomField::CheckBox));
    // Written straight into the row, so RefreshPreview is called to make the dialog read it again;
    // lowercase true leaves the box unticked.
    fields.SetValue("DefaultValue", "true");
    dialog.RefreshPreview();
    QVERIFY(!dialog.prvCheckBox->isChecked());
    dialog.chkDefault2->setChecked(true);
    QCOMPARE(fields.Value("DefaultValue").toString(), QString("True"));
    QVERIFY(dialog.prvCheckBox->isChecked());
    // Lists: the values one per line; the default selected only when it is one of them.
    dialog.cbDisplayTypeDB->setCurrentIndex(TfrmCustomField::DropDownList);
    dialog.memValues4->setPlainText("Small\nMedium\nLarge");
    QTest::keyClicks(dialog.edtDefault4, "Huge");
    QCOMPARE(dialog.prvDropDown->count(), 3);
    // Huge is not among the three values, so nothing is selected and the index stays -1.
    QCOMPARE(dialog.prvDropDown->currentIndex(), -1);
    dialog.edtDefault4->clear();
    QTest::keyClicks(dialog.edtDefault4, "Large");
    QCOMPARE(dialog.prvDropDown->currentText(), QString("Large"));
    dialog.cbDisplayTypeDB->setCurrentIndex(TfrmCustomField::List);
    dialog.spnRows3->setValue(3);
    QCOMPARE(dialog.prvList->currentItem()->text(), QString("Large"));
    QCOMPARE(dialog.prvList->height(), dialog.PreviewHeight(3));
    // The values were typed on the drop-down page, yet the list page shows them too.
    QCOMPARE(dialog.memValues3->toPlainText(), QString("Small\nMedium\nLarge")); // the other page follows
    QCOMPARE(dialog.windowTitle(), QString("Edit Custom Field"));
    fields.Cancel();
  }

  // The first call runs with no custom fields at all: OK stays disabled and the cancelled chooser
  // returns -1. After two fields are posted, row 1 is Colour, its description is shown, and the
  // returned id maps back to Colour in the table.
  void chooserListsEveryFieldWithoutLinksAndDisablesOkWhenNoneIsLeft() {
    TdmTables &t = shop->Tables();
    const int product = shop->AddProduct("Mug");
    Q_UNUSED(product);
    TModalScript none;
    none.Then("empty", [](QWidget *w) {
      auto *d = qobject_cast<TfrmSelectCustField *>(w);
      QVERIFY(d);
      QVERIFY(!d->btnOK->isEnabled());
      d->btnCancel->click();
    }, "TfrmSelectCustField");
    QCOMPARE(TfrmSelectCustField::SelectCustomField(t, shop->Folder(), nullptr), -1);
    QVERIFY(WaitForScript(none));
    t.tblCustomFields->ApplyFilter({}, false);
    for (const char *name : {"Size", "Colour"}) {
      t.tblCustomFields->Append();
      t.tblCustomFields->SetValue("CustomFieldName", name);
      t.tblCustomFields->SetValue("CustomFieldDescription", QString(name) + " of the mug");
      t.tblCustomFields->Post();
    }
    TModalScript both;
    both.Then("all", [](QWidget *w) {
      auto *d = qobject_cast<TfrmSelectCustField *>(w);
      QVERIFY(d);
      QCOMPARE(d->grdFields->model()->rowCount(), 2);
      d->grdFields->selectRow(1);
      QCOMPARE(d->lblDescription->text(), QString("Colour of the mug"));
      d->btnOK->click();
    }, "TfrmSelectCustField");
    const int chosen = TfrmSelectCustField::SelectCustomField(t, shop->Folder(), nullptr);
    QVERIFY(WaitForScript(both));
    QCOMPARE(shop->Rows("customfields.DB", "SELECT CustomFieldName FROM customfields WHERE CustomFieldID = " +
                                               QString::number(chosen)),
             QList<QStringList>{{"Colour"}});
  }

  // Trace: OK with nothing raises the Title message; after the title is typed, OK raises the File
  // Type message. File type index 1 is stored as URL, and the chosen path keeps its upper-case
  // letters.
  void attachedFileNeedsTitleAndTypeAndKeepsThePathsCase() {
    shop->AddProduct("Teapot");
    kelvo::Table &files = *shop->Tables().tblAttachments;
    files.Append();
    TfrmAttachedFile dialog(files);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Product File"));
    TModalScript script;
    script.Reply(QMessageBox::Ok).Reply(QMessageBox::Ok);
    dialog.btnOK->click();
    QTest::keyClicks(dialog.edtTitle, "Care Guide");
    dialog.btnOK->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(),
             (QStringList{"The required field Title is empty", "The required field File Type is empty"}));
    dialog.cbFileType->setCurrentIndex(1);
    dialog.TakeChosenFile("/home/Merchant/Guides/Care Guide.PDF");
    dialog.btnOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(files.Value("Filename").toString(), QString("/home/Merchant/Guides/Care Guide.PDF"));
    QCOMPARE(files.Value("FileType").toString(), QString("URL"));
    files.Cancel();
  }

  void workflowShowsThePageOfItsAction() {
    kelvo::Table &wf = *shop->Tables().tblWorkflow;
    wf.Append(); // a new step starts as "Email Customer" with "http://" as its link
    TfrmWorkFlow dialog(wf);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Workflow"));
    QCOMPARE(dialog.pgActions->currentIndex(), 0);
    dialog.cbAction->setCurrentIndex(1);
    // The stored action is one more than the combo index: index 1 stores 2, and index 3 stores 4
    // in the row check below.
    QCOMPARE(wf.Value("Action").toInt(), 2);
    QCOMPARE(dialog.pgActions->currentIndex(), 1);
    QTest::keyClicks(dialog.edtSubject2, "Your order shipped");
    QTest::keyClicks(dialog.edtWhoEmail, "warehouse@kelvo.test");
    // The subject typed on page 2 appears on page 1, so both pages edit the same field.
    QCOMPARE(dialog.edtSubject1->text(), QString("Your order shipped"));
    dialog.cbAction->setCurrentIndex(3);
    QCOMPARE(dialog.pgActions->currentIndex(), 3);
    // The test link shows the web link, or the link's text while the web link is empty.
    dialog.edtWebPage->selectAll();
    QTest::keyClick(dialog.edtWebPage, Qt::Key_Delete);
    QVERIFY(dialog.lblTestLink->text().contains(">Your order shipped<"));
    QTest::keyClicks(dialog.edtWebPage, "https://kelvo.test/track");
    QVERIFY(dialog.lblTestLink->text().contains(">https://kelvo.test/track<"));
    QCOMPARE(dialog.TestLinkAddress(), QString("https://kelvo.test/track"));
    // An address with the file scheme gives no test link, while an https address does.
    dialog.edtWebPage->setText("file:///etc/passwd");
    QCOMPARE(dialog.TestLinkAddress(), QString());
    dialog.btnOK->click();
    wf.Post();
    QCOMPARE(shop->Rows("workflow.db", "SELECT Action, EmailSubject, WhoEmail, WebPage FROM workflow "
                                       "WHERE EmailSubject = 'Your order shipped'"),
             (QList<QStringList>{{"4", "Your order shipped", "warehouse@kelvo.test", "https://kelvo.test/track"}}));
  }

  void imageViewerShowsThePicture() {
    // A 120 by 60 picture, so a fitted copy keeps height equal to width times 60 over 120, in
    // integer steps.
    const QString path = TEditorsCatalogue::WritePicture(shop->Images() + "view.png", {120, 60});
    TBrantleImageDialog viewer;
    QVERIFY(viewer.LoadFile(path));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.windowTitle(), QString("Image View"));
    QCOMPARE(viewer.imgPicture->Image().size(), QSize(120, 60));
    // Made smaller to fit, centred, in proportion.
    viewer.resize(200, 200);
    // Gives the resize time to lay the picture out before PictureRect is read.
    QTest::qWait(20);
    const QRect r = viewer.imgPicture->PictureRect();
    QVERIFY(r.width() <= viewer.imgPicture->contentsRect().width());
    QCOMPARE(r.width() * 60 / 120, r.height());
    QVERIFY(!viewer.LoadFile(shop->Folder() + "missing.png"));
    viewer.btnClose->click();
    QCOMPARE(viewer.result(), int(QDialog::Accepted));
  }

  // Shirts has no products, so it may become a standard category (NodeType 1) even though the
  // unfiltered product view has rows. Mugs has a product, so the same click is refused with a
  // message and the product-category button stays checked.
  void categoryTypeCheckCountsTheCategorysOwnProducts() {
    TdmTables &t = shop->Tables();
    // "Mugs" has a product; "Shirts" has none. With "Filter On" cleared the product view shows both.
    t.tblCategories->Append();
    t.tblCategories->SetValue("CatName", "Mugs");
    t.tblCategories->SetValue("NodeType", 0);
    t.tblCategories->Post();
    shop->AddProduct("Blue mug");
    t.FilterOn = false;
    t.tblProducts->SetFiltered(false);
    QVERIFY(t.tblCategories->Locate("CatName", "Shirts"));
    QVERIFY(t.tblProducts->RecordCount() > 0);
    TFlatTree tree;
    {
      TfrmCategory dialog(t, tree, shop->Folder());
      dialog.PrepareEditCategory();
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      dialog.rbStandardCategory->click();
      QVERIFY(dialog.rbStandardCategory->isChecked());
      QCOMPARE(t.tblCategories->Value("NodeType").toInt(), 1);
      dialog.reject();
      t.tblCategories->Cancel();
    }
    QVERIFY(t.tblCategories->Locate("CatName", "Mugs"));
    TfrmCategory dialog(t, tree, shop->Folder());
    dialog.PrepareEditCategory();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    dialog.rbStandardCategory->click();
    QVERIFY(WaitForScript(script));
    QVERIFY(script.Messages().value(0).startsWith("This category has products."));
    QVERIFY(dialog.rbProductCategory->isChecked());
    dialog.reject();
    t.tblCategories->Cancel();
  }

  // found counts whatever editors the list holds before the test adds one, so later counts are
  // taken relative to it.
  void editorChoiceAddsAndDropsEditors() {
    const QString key = "\\Software\\Kelvo\\TallyBrisk\\HTML Editor Windows";
    const QString tools = kelvo::test::MakeTempFolder("tools") + "/";
    WriteAll(tools + "pagewriter", "#!/bin/sh\n");
    TEditorChoice choice(key, false, QString());
    TfrmSelectWhichEditor2 window(choice);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Select Editor"));
    const int found = window.lstEditors->count();
    // "Add a new editor...": browsing to the program fills a blank name from it.
    TModalScript script;
    script.Then("details", [tools](QWidget *w) {
      auto *d = qobject_cast<TfrmSelectFilenameEditor2 *>(w);
      QVERIFY(d);
      // OK stays disabled until a program is chosen; choosing one fills the blank name from the
      // program's file name.
      QVERIFY(!d->btnOK->isEnabled());
      d->TakeChosenProgram(tools + "pagewriter");
      QCOMPARE(d->edtName->text(), QString("pagewriter"));
      QVERIFY(d->btnOK->isEnabled());
      d->btnOK->click();
    }, "TfrmSelectFilenameEditor2");
    window.btnAddEditor->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(window.lstEditors->count(), found + 1);
    QCOMPARE(window.lblEditorPath->text(), tools + "pagewriter");
    QCOMPARE(ReadRegistryValue(TRegistryRoot::CurrentUser, TEditorChoice::EditorsKey(key), "pagewriter",
                               TRegistryValueType::Text, "")
                 .toString(),
             tools + "pagewriter");
    // The Delete key drops it for this showing only.
    window.lstEditors->setCurrentRow(found);
    QTest::keyClick(window.lstEditors, Qt::Key_Delete);
    QCOMPARE(window.lstEditors->count(), found);
    // The list loses the editor, but the stored record of added editors still holds it.
    QCOMPARE(TEditorChoice::AddedEditors(key).size(), 1);
    window.chkAlwaysUse->setChecked(true);
    // OK is pressed only when some other editor remains in the list.
    if (found > 0) {
      window.btnOK->click();
      QVERIFY(choice.AlwaysUse());
    }
  }

  // The start callback counts launches: it runs once after the window is first shown, and hiding
  // and showing again does not run it a second time. The size text is shown exactly as given,
  // leading blanks included.
  void waitingWindowStartsTheEditorOnceAndConfirms() {
    int started = 0;
    TEditorWait wait{"/usr/bin/true", shop->Folder() + "about.htm", "1/2/2024 10:00:00", "   1.50Kb"};
    TfrmWaitforEditor2 window(wait, [&started] { ++started; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&] { return started == 1; }, 2000));
    QCOMPARE(window.windowTitle(), QString("Editing the page"));
    QCOMPARE(window.lblFileSize->text(), QString("   1.50Kb"));
    window.hide();
    window.show();
    QTest::qWait(20);
    QCOMPARE(started, 1);
    window.btnEdited->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
  }
};

KELVO_QTEST_MAIN(EditorDialogsTest)
#include "EditorDialogsTest.moc"
