// The catalogue window driven as the merchant drives it: its commands, dialogs and message boxes, checked
// against the window and against the table files on disk.
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TCatalogueFiles.h"
#include "TCatalogueWindows.h"
#include "TCategoryTreeModel.h"
#include "TCategoryTreeView.h"
#include "TModalScript.h"
#include "TProductGridModel.h"
#include "TTallyshop_2.h"
#include "TTranslationLoader.h"
#include "TestEnvironment.h"
#include "TDescriptionPreview.h"
#include "TfrmCategory.h"
#include "TfrmColumnChooser.h"
#include "TfrmMain.h"
#include "TfrmNewCatalogue.h"
#include "TfrmWaitforEditor2.h"
#include "TfrmWelcome.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

using kelvo::test::QueryFile;
using kelvo::test::QueryValue;

namespace {

// Waits (bounded) until the script has run all its steps.
bool WaitForScript(const TModalScript &script, int ms = 5000) {
  // Done() turns true as soon as the last step has taken its window, which is before that step
  // runs on a later turn of the event loop. A false result means an expected window never came
  // within ms milliseconds, or only windows of other classes did.
  return QTest::qWaitFor([&] { return script.Done(); }, ms);
}

// The step that fills "Create New Catalogue".
TModalScript::Step NewCatalogueStep(const QString &folder, const QString &name) {
  // The step fills the new-catalogue dialog and presses OK. QVERIFY and QCOMPARE inside the lambda
  // only return from the lambda; TModalScript then closes the window if the test has failed, so a
  // mismatch ends the step instead of leaving the dialog open.
  return [folder, name](QWidget *w) {
    auto *dialog = qobject_cast<TfrmNewCatalogue *>(w);
    QVERIFY(dialog);
    dialog->SetFolder(folder);
    // After checking the first entry, the step picks the entry carrying 3081, the value the locale
    // case below pairs with en_AU. If findData returned -1, setCurrentIndex would clear the
    // selection instead.
    QCOMPARE(dialog->cbLanguage->currentData().toInt(), 1028); // the market's language comes first
    dialog->cbLanguage->setCurrentIndex(dialog->cbLanguage->findData(3081));
    QTest::keyClicks(dialog->edtFileName, name);
    dialog->btnOK->click();
  };
}

// The step that fills the category dialog: title and type.
TModalScript::Step CategoryStep(const QString &title, int type = TfrmCategory::ProductCategory,
                                std::function<void(TfrmCategory *)> more = {}) {
  // The literals 1 and 2 choose the standard and link-item radios, the same numbers stored as
  // NodeType further down. Any other value, including the default, clicks the product-category
  // radio.
  return [title, type, more](QWidget *w) {
    auto *dialog = qobject_cast<TfrmCategory *>(w);
    QVERIFY(dialog);
    QRadioButton *radio = type == 1 ? dialog->rbStandardCategory : type == 2 ? dialog->rbLinkItem
                                                                              : dialog->rbProductCategory;
    radio->click();
    // The existing name is selected first so that the typed title replaces it rather than being
    // appended to it.
    dialog->edtCatName->selectAll();
    QTest::keyClicks(dialog->edtCatName, title);
    // more runs after the title is typed and before OK, so a caller can set further fields of the
    // dialog.
    if (more) more(dialog);
    dialog->btnOK->click();
  };
}

// The class each dialog step expects.
constexpr const char *kCategory = "TfrmCategory";

} // namespace

// Stands in for the web browser: records the addresses the window opens.
class TUrlCatcher : public QObject {
  Q_OBJECT
public:
  // Each address handed to open, in the order the window opened them.
  QList<QUrl> urls;
public slots:
  // QDesktopServices::setUrlHandler calls this slot by its name, so it has to stay a slot taking a
  // const QUrl &.
  void open(const QUrl &url) { urls << url; }
};

// Each private slot is one QTest case. init runs before every case and cleanup after it, whether
// the case passed or failed. The helpers share the window w and the catalogue folder, and build on
// each other: NewWindowWithCatalogue, then Select, then AddCategory or AddProduct.
class TfrmMainTest : public QObject {
  Q_OBJECT

private:
  // The window under test. Helpers reach it through this pointer, and CloseWithoutSaving destroys
  // it.
  std::unique_ptr<TfrmMain> w;
  // The catalogue folder, always ending in a slash. NewWindowWithCatalogue sets it, or a case sets
  // it itself; Db builds table paths from it.
  QString folder;

  // Example: folder F/ and category.db give F/wwwDB/category.db.
  QString Db(const QString &file) const { return folder + "wwwDB/" + file; }

  // A fresh window with a new catalogue made through "Create New Catalogue"; its first category ("Shoes")
  // comes from the category dialog the command opens.
  void NewWindowWithCatalogue(const QString &name = "Shop") {
    w = std::make_unique<TfrmMain>();
    w->show();
    // Commands are started only once the window is active, so the modal windows they open come up
    // over an active window.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The trailing slash lets folder + "Shop.tally" and Db() join names without adding a
    // separator.
    folder = kelvo::test::MakeTempFolder(name) + "/";
    // The script has to exist before NewCatalogue runs, so that its timer is already polling when
    // the first dialog shows. Its two steps answer the new-catalogue dialog and then the category
    // dialog that creation opens for the first category.
    TModalScript script;
    script.Then("new catalogue", NewCatalogueStep(folder, name), "TfrmNewCatalogue").Then("first category", CategoryStep("Shoes"), kCategory);
    w->NewCatalogue();
    // This fails when either of the two dialogs never appeared within the wait.
    QVERIFY2(WaitForScript(script), "dialogs not shown");
    // Any other modal window was rejected by the script and listed in Unexpected with its class
    // and text, so the failure message shows what came instead.
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    QVERIFY(w->Session().IsOpen());
  }

  // The new category's place depends on the current selection, as the cases below show. The script
  // answers the one category dialog the command opens.
  void AddCategory(const QString &title, int type) {
    TModalScript script;
    script.Then("category", CategoryStep(title, type), kCategory);
    w->actAddCategory->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    // The new category is the selected one afterwards.
    QCOMPARE(w->SelectedCategoryID(), CategoryId(title));
  }

  // Gives 0 when no row matches, because toInt of an empty text is 0. When titles repeat, the
  // first row SQLite returns is used.
  int CategoryId(const QString &title) const {
    return QueryValue(Db("category.db"), "select CategoryID from category where CatName = '" + title + "'").toInt();
  }

  // Selects by the id found on disk, then checks that the window reports that same id as selected.
  void Select(const QString &title) {
    w->SelectCategory(CategoryId(title));
    QCOMPARE(w->SelectedCategoryID(), CategoryId(title));
  }

  // "Add", then the name typed into the grid's open cell and the price set in its cell, then "Save".
  void AddProduct(const QString &name, double price) {
    // Add opens an editor on the new row's name cell. The loop keeps the last visible QLineEdit in
    // the grid's viewport, which is taken to be that editor.
    w->btnAdd->click();
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : w->grdProducts->viewport()->findChildren<QLineEdit *>())
      if (e->isVisible()) editor = e;
    QVERIFY2(editor, "the name cell did not open");
    QTest::keyClicks(editor, name);
    TProductGridModel *model = w->ProductModel();
    // InsertRow is non-negative while a new row is still unsaved. The price is set directly on the
    // model rather than through a cell editor.
    const int row = model->InsertRow();
    QVERIFY(row >= 0);
    QVERIFY(model->setData(model->index(row, TProductGridModel::colPrice), price));
    QVERIFY(w->btnSave->isEnabled());
    TModalScript none; // any message here is a failure, not a hang
    // The script has no steps, so it rejects and records any modal window Save opens. An error box
    // therefore fails the check below instead of blocking the click.
    w->btnSave->click();
    QVERIFY2(none.Unexpected().isEmpty(), qPrintable(none.Unexpected().join("; ")));
    // -1 means no row is being inserted any more, so Save has posted the row.
    QCOMPARE(model->InsertRow(), -1);
    // Events are processed once so that anything queued by Save has run before the table state and
    // the Save button are checked.
    QApplication::processEvents();
    QCOMPARE(int(w->Tables().tblProducts->State()), int(kelvo::DataSetState::Browse));
    QVERIFY(!w->btnSave->isEnabled());
  }

  // Names are read from the model in the grid's current row order, not from the table file.
  QStringList ProductNamesInGrid() const {
    QStringList names;
    TProductGridModel *model = w->ProductModel();
    for (int r = 0; r < model->rowCount(); ++r)
      names << model->index(r, TProductGridModel::colProductName).data().toString();
    return names;
  }

  // Pairs of name and Seq for one category, ordered by Seq, both as text; for example {"Alpha",
  // "0"}.
  QList<QStringList> ProductsOnDisk(int categoryId) const {
    return QueryFile(Db("products.db"), "select ProductName, Seq from products where CategoryID = " +
                                            QString::number(categoryId) + " order by Seq");
  }

  // Does nothing when there is no window. A No reply is scripted only for an open, modified
  // catalogue; any other box is rejected by the empty script. The wait's result is not checked, so
  // a question that never comes costs at most two seconds instead of a failure.
  void CloseWithoutSaving() {
    if (!w) return;
    TModalScript script;
    if (w->Session().IsOpen() && w->Session().Modified()) script.Reply(QMessageBox::No);
    w->close();
    WaitForScript(script, 2000);
    w.reset();
  }

private slots:
  // Before every case, the build's binary folder must hold newdb.dat, or the case fails at once.
  void init() { QVERIFY(QFileInfo::exists(QStringLiteral(KELVO_BIN_DIR) + "/newdb.dat")); }
  // Runs after every case, even a failed one, so a catalogue left modified is still closed and the
  // next case starts without a window.
  void cleanup() { CloseWithoutSaving(); }

  void createsACatalogueThroughTheDialog() {
    NewWindowWithCatalogue("Shop");
    QVERIFY(QFileInfo::exists(folder + "Shop.tally"));
    QVERIFY(QFileInfo::exists(folder + "content.htm"));
    // Creation leaves exactly one category row: the one typed by CategoryStep.
    const QList<QStringList> rows = QueryFile(Db("category.db"), "select CatName, NodeType, URL, Seq from category");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0], QString("Shoes"));
    // NodeType 0 marks a product category. Its URL is prod plus its CategoryID plus .htm, so id 5
    // would give prod5.htm.
    QCOMPARE(rows[0][1], QString("0"));
    QCOMPARE(rows[0][2], "prod" + QString::number(CategoryId("Shoes")) + ".htm");
    QCOMPARE(w->Count(), 1);
    QCOMPARE(w->Session().Store()->Theme()->TreeLayout()->Title(), QString("Product Catalogue"));
    // Creation ends modified (the first category was added after "Save All").
    QVERIFY(w->windowTitle().contains(QDir::toNativeSeparators(folder) + "Shop"));
    QVERIFY(w->actCloseCatalogue->isEnabled());
    QVERIFY(w->pnlProducts->isVisible());
  }

  void emptyFileNameIsRefused() {
    w = std::make_unique<TfrmMain>();
    w->show();
    const QString target = kelvo::test::MakeTempFolder("Refused") + "/";
    // The step opens its own inner script before pressing OK. That inner script is the newest live
    // one, so it answers the warning box, while the outer script, whose step is still running,
    // ignores that box.
    TModalScript script;
    QStringList warnings;
    script.Then(
        "empty name",
        [&](QWidget *wd) {
          auto *dialog = qobject_cast<TfrmNewCatalogue *>(wd);
          dialog->SetFolder(target);
          TModalScript inner;
          inner.Reply(QMessageBox::Ok);
          dialog->btnOK->click(); // warns and stays open
          // The messages are read right after click returns, so the warning was shown and answered
          // within the click itself.
          warnings = inner.Messages();
          // After the warning the dialog is still visible. Cancel ends it, which must leave no
          // catalogue open.
          QVERIFY(dialog->isVisible());
          dialog->btnCancel->click();
        },
        "TfrmNewCatalogue");
    w->NewCatalogue();
    QVERIFY(WaitForScript(script));
    QCOMPARE(warnings, QStringList{"The required field File Name is empty"});
    QVERIFY(!w->Session().IsOpen());
    // The refused attempt may not write anything into the target folder.
    QVERIFY(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }

  void newFolderButtonCreatesTheFolder() {
    const QString base = kelvo::test::MakeTempFolder("Folders");
    // The dialog is built directly with a start folder; no main window is involved in this case.
    TfrmNewCatalogue dialog(base);
    QCOMPARE(dialog.Folder(), base);
    TModalScript script;
    // One Input step types the folder name and accepts it.
    script.Input("Summer Range");
    dialog.btnNewFolder->click();
    QVERIFY(WaitForScript(script));
    // Input records the box's labelText, so Messages holds the prompt, not the typed name.
    QCOMPARE(script.Messages(), QStringList{"Folder Name"});
    QVERIFY(QFileInfo(base + "/Summer Range").isDir());
    QCOMPARE(dialog.Folder(), base + "/Summer Range");
    // CatalogueFolder is Folder with a trailing slash added.
    QCOMPARE(dialog.CatalogueFolder(), base + "/Summer Range/");
    // A folder that cannot be made is reported.
    dialog.SetFolder(base);
    // The same name now refers to an existing folder. The error box follows the input box, so its
    // text is Messages()[1].
    TModalScript again;
    again.Input("Summer Range").Reply(QMessageBox::Ok);
    dialog.btnNewFolder->click();
    QVERIFY(WaitForScript(again));
    QCOMPARE(again.Messages().value(1),
             "Error creating directory '" + QDir::toNativeSeparators(base + "/Summer Range") + "'");
  }

  void categoriesOfEveryType() {
    NewWindowWithCatalogue("Types");
    Select("Shoes");
    AddCategory("Sandals", TfrmCategory::ProductCategory); // a sub-category of a product category
    Select("Shoes");
    // Collapsing resets the tree view before the next add, while Sandals stays selected from
    // AddCategory.
    w->actFullCollapse->trigger();
    // A standard category at the top: add it while a link item is selected.
    AddCategory("Links", TfrmCategory::LinkItem);
    // Links was added while Shoes was selected, so it became Shoes' child.
    QCOMPARE(QueryValue(Db("category.db"), "select ParentID from category where CatName = 'Links'").toInt(),
             CategoryId("Shoes"));
    Select("Links");
    AddCategory("Clothing", TfrmCategory::StandardCategory);
    // With the link item Links selected, the new standard category went to the top level. ifnull
    // turns a NULL parent into 0.
    QCOMPARE(QueryValue(Db("category.db"), "select ifnull(ParentID, 0) from category where CatName = 'Clothing'"),
             QString("0"));
    const QList<QStringList> rows =
        QueryFile(Db("category.db"), "select CatName, NodeType, ifnull(URL, ''), Seq from category order by Seq");
    QCOMPARE(rows.size(), 4);
    // Seq is the pre-order position in the tree.
    QStringList order;
    // Pre-order gives Shoes, then its children Sandals and Links in the order they were added,
    // then the top-level Clothing.
    for (const QStringList &r : rows) order << r[0];
    QCOMPARE(order, (QStringList{"Shoes", "Sandals", "Links", "Clothing"}));
    QCOMPARE(rows[1][2], "prod" + QString::number(CategoryId("Sandals")) + ".htm");
    // Row 3 is Clothing, and NodeType 1 marks a standard category.
    QCOMPARE(rows[3][1], QString("1"));
    QCOMPARE(rows[3][2], QString()); // a standard category has no URL
    // The product pane belongs to product categories only.
    Select("Clothing");
    QVERIFY(!w->pnlProducts->isVisible());
    Select("Sandals");
    QVERIFY(w->pnlProducts->isVisible());
  }

  void cancelledAddLeavesNoCategory() {
    NewWindowWithCatalogue("Cancel");
    TModalScript script;
    // No class is given, so any modal window takes this step; the step assumes the category dialog
    // and presses Cancel.
    script.Then("cancel", [](QWidget *wd) { qobject_cast<TfrmCategory *>(wd)->btnCancel->click(); });
    w->actAddCategory->trigger();
    QVERIFY(WaitForScript(script));
    // Only the category made at creation remains, both on disk and in the window's count.
    QCOMPARE(QueryValue(Db("category.db"), "select count(*) from category"), QString("1"));
    QCOMPARE(w->Count(), 1);
  }

  void categoryTypeRules() {
    NewWindowWithCatalogue("Rules");
    Select("Shoes");
    // Shoes gets a product and a child category, so both rules about changing the type can be hit.
    AddProduct("Runner", 10);
    AddCategory("Kids", TfrmCategory::ProductCategory); // child of Shoes
    Select("Shoes");
    // A category with products stays a product category.
    QStringList warnings;
    bool stayed = false;
    // tryType turns a pointer to one of the dialog's radio members into a step. The step clicks
    // that radio and catches the warning with an inner script. It notes whether the dialog fell
    // back to the product-category radio and its first page, then presses OK.
    auto tryType = [&](QRadioButton *TfrmCategory::*radio) {
      // warnings and stayed are captured by reference. They are locals of this case and outlive
      // every step, because the case waits for each script.
      return [&, radio](QWidget *wd) {
        auto *dialog = qobject_cast<TfrmCategory *>(wd);
        TModalScript inner;
        inner.Reply(QMessageBox::Ok);
        (dialog->*radio)->click();
        warnings = inner.Messages();
        // True only when the refused radio left the product category checked and the type page at
        // index 0.
        stayed = dialog->rbProductCategory->isChecked() && dialog->pgTypes->currentIndex() == 0;
        dialog->btnOK->click();
      };
    };
    TModalScript script;
    script.Then("standard refused", tryType(&TfrmCategory::rbStandardCategory), kCategory);
    // Modify opens the category dialog for the selected Shoes.
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY(stayed);
    QCOMPARE(warnings, QStringList{"This category has products. Please remove all products under this \ncategory "
                                   "before changing its type."});
    // OK after the refusal leaves NodeType 0 on disk.
    QCOMPARE(QueryValue(Db("category.db"), "select NodeType from category where CatName = 'Shoes'"), QString("0"));

    // Remove the product; a link item still needs the category to have no children.
    Select("Shoes");
    // Yes deletes the grid's only product. The child category Kids still stands in the way of the
    // link-item type.
    TModalScript del;
    del.Reply(QMessageBox::Yes);
    w->btnDelete->click();
    QVERIFY(WaitForScript(del));
    TModalScript link;
    // tryType is used again; warnings and stayed are overwritten by this second run.
    link.Then("link refused", tryType(&TfrmCategory::rbLinkItem), kCategory);
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(link));
    QVERIFY(stayed);
    QCOMPARE(warnings, QStringList{"This category has sub-categories. Remove all sub-categories before trying again."});
    TModalScript standard;
    // With children but no products, the standard type is allowed: the dialog turns to page 1, and
    // OK stores NodeType 1.
    standard.Then("standard allowed", [](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      dialog->rbStandardCategory->click();
      QCOMPARE(dialog->pgTypes->currentIndex(), 1);
      dialog->btnOK->click();
    }, kCategory);
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(standard));
    QVERIFY(standard.Unexpected().isEmpty());
    QCOMPARE(QueryValue(Db("category.db"), "select NodeType from category where CatName = 'Shoes'"), QString("1"));
  }

  void whereToAddRemembersTheFormerParent() {
    NewWindowWithCatalogue("Where");
    Select("Shoes");
    AddCategory("Boots", TfrmCategory::ProductCategory);
    const int shoes = CategoryId("Shoes");
    QCOMPARE(QueryValue(Db("category.db"), "select ParentID from category where CatName = 'Boots'").toInt(), shoes);
    Select("Boots");
    // Top, then back to sub-category: the former parent returns.
    TModalScript back;
    // No class is given. The sub-category radio starts checked for a category that has a parent.
    // Going to the top and back must restore Shoes as the parent rather than leave it unset.
    back.Then("top and back", [](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      QVERIFY(dialog->rbCreateSubCategory->isChecked());
      dialog->rbCreateAtTop->click();
      dialog->rbCreateSubCategory->click();
      dialog->btnOK->click();
    });
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(back));
    QCOMPARE(QueryValue(Db("category.db"), "select ParentID from category where CatName = 'Boots'").toInt(), shoes);
    // Top only: the category moves to the top level.
    Select("Boots");
    TModalScript top;
    // Top alone, then OK, clears the parent. A NULL ParentID reads as an empty text, which toInt
    // also makes 0.
    top.Then("top", [](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      dialog->rbCreateAtTop->click();
      dialog->btnOK->click();
    });
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(top));
    QCOMPARE(QueryValue(Db("category.db"), "select ParentID from category where CatName = 'Boots'").toInt(), 0);
    // Level 0 means the selected node is now at the top of the tree.
    QCOMPARE(w->SelectedLevel(), 0);
  }

  void productsAreAddedAndMovedUpAndDown() {
    NewWindowWithCatalogue("Moves");
    Select("Shoes");
    AddProduct("Alpha", 10);
    AddProduct("Bravo", 20.5);
    AddProduct("Charlie", 30);
    const int shoes = CategoryId("Shoes");
    // Seq numbers a category's products from 0 in the order they were added.
    QCOMPARE(ProductsOnDisk(shoes),
             (QList<QStringList>{{"Alpha", "0"}, {"Bravo", "1"}, {"Charlie", "2"}}));
    QCOMPARE(w->lblProductCount->text(), QString("3"));
    QCOMPARE(ProductNamesInGrid(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    // The price set in the grid's price cell is stored as CostExTax. QCOMPARE compares doubles
    // fuzzily.
    QCOMPARE(QueryValue(Db("products.db"), "select CostExTax from products where ProductName = 'Bravo'").toDouble(),
             20.5);
    // New products take the first tax.
    QCOMPARE(QueryValue(Db("products.db"), "select TaxName from products where ProductName = 'Alpha'"),
             QString("General Tax"));
    // Adding products leaves the catalogue modified, which the title's suffix shows.
    QVERIFY(w->windowTitle().endsWith("[Modified]"));

    // Charlie up twice: to the top; the up button is then disabled.
    w->grdProducts->setCurrentIndex(w->ProductModel()->index(2, TProductGridModel::colProductName));
    // With row 2, the last row, current, Up is enabled and Down is not.
    QVERIFY(w->btnUp->isEnabled());
    QVERIFY(!w->btnDown->isEnabled());
    // Each move is written to disk at once. Two Ups move Charlie from Seq 2 to 1 and then to 0.
    w->btnUp->click();
    w->btnUp->click();
    QCOMPARE(ProductsOnDisk(shoes),
             (QList<QStringList>{{"Charlie", "0"}, {"Alpha", "1"}, {"Bravo", "2"}}));
    QCOMPARE(ProductNamesInGrid(), (QStringList{"Charlie", "Alpha", "Bravo"}));
    QVERIFY(!w->btnUp->isEnabled());
    // Down from row 0 swaps Charlie with Alpha, and the current row follows Charlie to row 1.
    w->btnDown->click();
    QCOMPARE(ProductsOnDisk(shoes),
             (QList<QStringList>{{"Alpha", "0"}, {"Charlie", "1"}, {"Bravo", "2"}}));
    QCOMPARE(w->grdProducts->currentIndex().row(), 1);
  }

  void productWithoutNameIsRefused() {
    NewWindowWithCatalogue("NoName");
    Select("Shoes");
    // Add opens an empty row. Saving it without a name shows one box and keeps the row pending, so
    // Cancel stays enabled.
    w->btnAdd->click();
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    w->btnSave->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"A Product Name is required"});
    QVERIFY(w->btnCancel->isEnabled());
    // Cancel drops the unsaved row, so the grid and the table file both stay empty.
    w->btnCancel->click();
    QCOMPARE(w->ProductModel()->rowCount(), 0);
    QCOMPARE(QueryValue(Db("products.db"), "select count(*) from products"), QString("0"));
  }

  void addWithoutCategoriesOpensTheCategoryDialog() {
    NewWindowWithCatalogue("Empty");
    // Remove the only category.
    Select("Shoes");
    TModalScript del;
    del.Reply(QMessageBox::Yes);
    // Yes deletes the only category, leaving a count of 0.
    w->actDeleteCategory->trigger();
    QVERIFY(WaitForScript(del));
    QCOMPARE(w->Count(), 0);
    TModalScript script;
    // Steps run in order: OK on the warning, then the category dialog that follows it. Reply and
    // Then return the script, so calls chain.
    script.Reply(QMessageBox::Ok).Then("category", CategoryStep("Hats"), kCategory);
    // With no category to hold a product, the editor warns and then opens the category dialog; no
    // product is written.
    w->OpenProductEditor(false);
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().value(0),
             QString("A category is required first. Please create one first \nand try to add a product again."));
    QCOMPARE(w->Count(), 1);
    QCOMPARE(QueryValue(Db("products.db"), "select count(*) from products"), QString("0"));
  }

  void showAndTaxAreEditedInTheGrid() {
    NewWindowWithCatalogue("Cells");
    Select("Shoes");
    AddProduct("Sneaker", 49.95);
    TProductGridModel *model = w->ProductModel();
    const QModelIndex show = model->index(0, TProductGridModel::colShow);
    // A new product's Show cell reads "False". Setting Qt::Checked through CheckStateRole writes
    // ShowProduct 1 to disk at once, and the cell then reads "True".
    QCOMPARE(show.data().toString(), QString("False"));
    QVERIFY(model->setData(show, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(QueryValue(Db("products.db"), "select ShowProduct from products"), QString("1"));
    QCOMPARE(show.data().toString(), QString("True"));
    // The tax cell offers the tax names.
    const QModelIndex tax = model->index(0, TProductGridModel::colTax);
    // edit opens the tax cell's editor, a combo box named cbTax, whose items are the tax names in
    // order.
    w->grdProducts->setCurrentIndex(tax);
    w->grdProducts->edit(tax);
    auto *box = w->grdProducts->findChild<QComboBox *>("cbTax");
    QVERIFY(box);
    QStringList names;
    for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
    QCOMPARE(names, (QStringList{"General Tax", "No Tax"}));
    box->setCurrentIndex(1);
    // Return commits the combo's choice. QTRY_COMPARE retries for a few seconds while events run,
    // in case the write lands later.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(QueryValue(Db("products.db"), "select TaxName from products"), QString("No Tax"));
  }

  void draggingAProductMovesIt() {
    NewWindowWithCatalogue("Drag");
    Select("Shoes");
    AddProduct("Loafer", 60);
    AddProduct("Oxford", 80);
    w->actFullCollapse->trigger();
    Select("Shoes");
    w->actFullCollapse->trigger();
    AddCategory("Boots", TfrmCategory::ProductCategory);
    Select("Shoes");
    w->actFullCollapse->trigger();
    AddCategory("Gifts", TfrmCategory::StandardCategory);
    Select("Shoes");
    QCOMPARE(ProductNamesInGrid(), (QStringList{"Loafer", "Oxford"}));

    // drop asks the model for the drag data of the named row. It then sends enter, move and drop
    // events to the tree's viewport at the centre of the target node, as a real drag would,
    // without a mouse or a drag loop. Enter and move must be accepted before the drop is sent.
    auto drop = [&](const QString &row, const QString &category) {
      TProductGridModel *model = w->ProductModel();
      int r = ProductNamesInGrid().indexOf(row);
      QVERIFY(r >= 0);
      // mimeData returns a new object that the caller owns; unique_ptr deletes it when drop
      // returns.
      std::unique_ptr<QMimeData> mime(model->mimeData({model->index(r, 0)}));
      QVERIFY(mime);
      const QModelIndex node = w->CategoryModel()->IndexOfCategory(CategoryId(category));
      // The node is scrolled into view first, so its visualRect lies inside the viewport and the
      // point hits it.
      w->DBCatalogue->scrollTo(node);
      const QPoint at = w->DBCatalogue->visualRect(node).center();
      QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w->DBCatalogue->viewport(), &enter);
      QVERIFY(enter.isAccepted());
      QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w->DBCatalogue->viewport(), &move);
      QVERIFY(move.isAccepted());
      QDropEvent dropEvent(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w->DBCatalogue->viewport(), &dropEvent);
    };
    drop("Oxford", "Boots");
    QCOMPARE(QueryValue(Db("products.db"), "select CategoryID from products where ProductName = 'Oxford'").toInt(),
             CategoryId("Boots"));
    // Oxford keeps Seq 1 in Boots. The window moves its selection to Boots, whose grid now lists
    // only Oxford.
    QCOMPARE(QueryValue(Db("products.db"), "select Seq from products where ProductName = 'Oxford'"), QString("1"));
    QCOMPARE(w->SelectedCategoryID(), CategoryId("Boots"));
    QCOMPARE(ProductNamesInGrid(), QStringList{"Oxford"});

    // A standard category takes no products.
    Select("Shoes");
    TModalScript script;
    // The refusal box appears while the drop event is handled, and this script answers it.
    script.Reply(QMessageBox::Ok);
    drop("Loafer", "Gifts");
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"You can only drop a product into a Product Category. Please try again."});
    QCOMPARE(QueryValue(Db("products.db"), "select CategoryID from products where ProductName = 'Loafer'").toInt(),
             CategoryId("Shoes"));
    // Data from anywhere else is not accepted.
    QMimeData foreign;
    // The payload is written by hand under the model's mime type, not produced by mimeData; the
    // tree has to refuse it already at the move event.
    foreign.setData(TProductGridModel::MimeType, QByteArray("\x00\x00\x00\x00\x00\x00\x00\x01", 8));
    const QPoint at = w->DBCatalogue->visualRect(w->CategoryModel()->IndexOfCategory(CategoryId("Boots"))).center();
    QDragMoveEvent move(at, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->DBCatalogue->viewport(), &move);
    QVERIFY(!move.isAccepted());
  }

  void deletingACategoryTakesItsProducts() {
    NewWindowWithCatalogue("Delete");
    Select("Shoes");
    AddProduct("One", 1);
    AddProduct("Two", 2);
    w->actFullCollapse->trigger();
    AddCategory("Bags", TfrmCategory::ProductCategory);
    Select("Bags");
    AddProduct("Tote", 3);
    Select("Shoes");
    // The Delete key runs "Delete Category"; answering No keeps everything.
    TModalScript no;
    no.Reply(QMessageBox::No);
    // The window is activated and the tree focused, so the key press reaches the tree as typed
    // input.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->DBCatalogue->setFocus();
    // Delete on the tree asks the delete-category question. No leaves all three products in place.
    QTest::keyClick(w->DBCatalogue, Qt::Key_Delete);
    QVERIFY(WaitForScript(no));
    QCOMPARE(no.Messages(), QStringList{"Are you sure you wish to delete the current category?"});
    QCOMPARE(QueryValue(Db("products.db"), "select count(*) from products"), QString("3"));
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    // Shoes is selected again before the second key press.
    Select("Shoes");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->DBCatalogue->setFocus();
    QTest::keyClick(w->DBCatalogue, Qt::Key_Delete);
    QVERIFY(WaitForScript(yes));
    // Yes removes Shoes with its two products. Tote belongs to Bags and stays.
    QCOMPARE(QueryFile(Db("products.db"), "select ProductName from products"), (QList<QStringList>{{"Tote"}}));
    // Bags was Shoes' child: it stays, now at the top of the tree.
    QCOMPARE(QueryFile(Db("category.db"), "select CatName, Seq from category"), (QList<QStringList>{{"Bags", "0"}}));
    QCOMPARE(w->Count(), 1);
  }

  void deletingAStandardCategoryAsksTwice() {
    NewWindowWithCatalogue("Standard");
    Select("Shoes");
    w->actFullCollapse->trigger();
    AddCategory("Outlet", TfrmCategory::StandardCategory);
    Select("Outlet");
    TModalScript script;
    // There are two questions in order: Yes to the confirmation, then No to the warning that
    // products may go too. The No cancels, so both categories remain.
    script.Reply(QMessageBox::Yes).Reply(QMessageBox::No);
    w->actDeleteCategory->trigger();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().value(1), QString("This category may have products which will also delete. Continue?"));
    QCOMPARE(QueryValue(Db("category.db"), "select count(*) from category"), QString("2"));
  }

  void filterOffListsEveryProduct() {
    NewWindowWithCatalogue("Filter");
    Select("Shoes");
    AddProduct("Slipper", 5);
    w->actFullCollapse->trigger();
    AddCategory("Hats", TfrmCategory::ProductCategory);
    Select("Hats");
    AddProduct("Beret", 7);
    AddProduct("Cap", 8);
    QCOMPARE(ProductNamesInGrid().size(), 2);
    // Unchecking the filter lists every product of the catalogue, here 1 + 2 = 3, and disables the
    // tree and the add-category button.
    w->chkFilter->click();
    QVERIFY(!w->chkFilter->isChecked());
    QVERIFY(!w->DBCatalogue->isEnabled());
    QVERIFY(!w->btnAddCategory->isEnabled());
    QCOMPARE(ProductNamesInGrid().size(), 3);
    QCOMPARE(w->lblProductCount->text(), QString("3"));
    QVERIFY(w->pnlProducts->isVisible());
    // Checking it again brings back only the selected category's two products.
    w->chkFilter->click();
    QVERIFY(w->DBCatalogue->isEnabled());
    QCOMPARE(ProductNamesInGrid().size(), 2);
    // The box's state is kept for the next start.
    w->chkFilter->click();
    CloseWithoutSaving();
    // The value is read with a default of true, so false shows that the unchecked state was
    // written by the time the window closed.
    QCOMPARE(ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\", "Filter",
                               TRegistryValueType::Boolean, true)
                 .toBool(),
             false);
    TfrmMain again;
    QVERIFY(!again.chkFilter->isChecked());
    // A new window starts unchecked from that stored value. The case checks the box again before
    // closing, so the stored state is put back for later cases.
    again.chkFilter->setChecked(true);
    again.close();
  }

  void captionAndSaveQuestion() {
    NewWindowWithCatalogue("Caption");
    // base is the title once saved: the program name, the native folder path and the catalogue
    // name. Unsaved changes add " [Modified]".
    const QString base = "Kelvo Tallyshop Brisk - " + QDir::toNativeSeparators(folder) + "Caption";
    QCOMPARE(w->windowTitle(), base + " [Modified]");
    QVERIFY(w->actSaveAll->isEnabled());
    // Save All clears the modified mark and disables itself.
    w->actSaveAll->trigger();
    QCOMPARE(w->windowTitle(), base);
    QVERIFY(!w->actSaveAll->isEnabled());
    // A product change marks the catalogue modified again.
    Select("Shoes");
    AddProduct("Clog", 12);
    QCOMPARE(w->windowTitle(), base + " [Modified]");
    // Cancel keeps it open.
    TModalScript cancel;
    cancel.Reply(QMessageBox::Cancel);
    w->actCloseCatalogue->trigger();
    QVERIFY(WaitForScript(cancel));
    QCOMPARE(cancel.Messages(), QStringList{"Save changes to catalogue 'Caption?'"});
    QVERIFY(w->Session().IsOpen());
    // Yes saves, then closes.
    const QDateTime before = QFileInfo(folder + "Caption.tally").lastModified();
    // The store's title is changed just before the Yes reply, so rereading the .tally file shows
    // that Yes saved the store.
    w->Session().Store()->SetWWWTitle("Caption Shop");
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    w->actCloseCatalogue->trigger();
    QVERIFY(WaitForScript(yes));
    QVERIFY(!w->Session().IsOpen());
    QCOMPARE(w->windowTitle(), QString("Kelvo Tallyshop Brisk"));
    QVERIFY(!w->actCloseCatalogue->isEnabled());
    QVERIFY(!w->btnAddCategory->isEnabled());
    QVERIFY(!w->pnlProducts->isVisible());
    // A separate store object reads the saved file from disk, apart from the window.
    TTallyshop_2 reread;
    QVERIFY(reread.LoadSettings(folder + "Caption.tally"));
    QCOMPARE(reread.WWWTitle(), QString("Caption Shop"));
    Q_UNUSED(before);
    // Opening marks the catalogue modified at once, so closing the window asks.
    QVERIFY(w->OpenCatalogueFromFile(folder + "Caption.tally"));
    QVERIFY(w->windowTitle().endsWith("[Modified]"));
    QVERIFY(w->actAddCategory->isEnabled());
    TModalScript onClose;
    onClose.Reply(QMessageBox::Cancel);
    // The save question is answered inside close(). Cancel refuses the close, so close() returns
    // false and the catalogue stays open.
    QVERIFY(!w->close());
    QVERIFY(WaitForScript(onClose));
    QVERIFY(w->Session().IsOpen());
  }

  void reopenListAndWelcome() {
    NewWindowWithCatalogue("First");
    const QString first = folder + "First.tally";
    CloseWithoutSaving();
    NewWindowWithCatalogue("Second");
    const QString second = folder + "Second.tally";
    CloseWithoutSaving();
    w = std::make_unique<TfrmMain>();
    w->show();
    QStringList captions;
    // The most recent file comes first: Second was closed last, so it heads the reopen menu, with
    // native separators.
    for (QAction *a : w->mnuReopen->actions()) captions << a->text();
    QCOMPARE(captions.value(0), QDir::toNativeSeparators(second));
    QCOMPARE(captions.value(1), QDir::toNativeSeparators(first));
    // The welcome dialog offers the last catalogue first and opens it.
    TModalScript welcome;
    // With a non-empty reopen list the welcome dialog starts on opening the last catalogue; OK
    // opens Second.
    welcome.Then("welcome", [](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmWelcome *>(wd);
      QVERIFY(dialog);
      QVERIFY(dialog->rbOpenLast->isChecked());
      dialog->btnBox->button(QDialogButtonBox::Ok)->click();
    });
    // Start with no arguments brings up the welcome dialog.
    w->Start({});
    QVERIFY(WaitForScript(welcome));
    QVERIFY(w->Session().IsOpen());
    QCOMPARE(w->Session().CatalogueName(), QString("Second"));
    // Choosing an entry opens it.
    TModalScript save;
    // Opening First closes Second, which opening had marked modified; the save question this
    // brings gets No.
    save.Reply(QMessageBox::No);
    w->mnuReopen->actions().value(1)->trigger();
    QVERIFY(WaitForScript(save));
    QCOMPARE(w->Session().CatalogueName(), QString("First"));
    // Closing "Second" on the way put it back on top.
    QCOMPARE(w->mnuReopen->actions().value(0)->text(), QDir::toNativeSeparators(second));
    QCOMPARE(w->mnuReopen->actions().value(1)->text(), QDir::toNativeSeparators(first));
    // A file that is gone is reported and leaves the list.
    CloseWithoutSaving();
    // The file is removed so that reopening it must fail.
    QVERIFY(QFile::remove(second));
    w = std::make_unique<TfrmMain>();
    TModalScript gone;
    gone.Reply(QMessageBox::Ok);
    // Opening a missing file shows one box and takes its entry off the reopen menu.
    w->OpenRecentCatalogue(second);
    QVERIFY(WaitForScript(gone));
    QCOMPARE(gone.Messages(), QStringList{"'" + QDir::toNativeSeparators(second) + "' no longer exists"});
    for (QAction *a : w->mnuReopen->actions()) QVERIFY(a->text() != QDir::toNativeSeparators(second));
    QVERIFY(!w->Session().IsOpen());
  }

  void startWithAFileSkipsTheWelcome() {
    NewWindowWithCatalogue("Direct");
    const QString file = folder + "Direct.tally";
    // Save All writes the catalogue before the window closes without saving.
    w->actSaveAll->trigger();
    CloseWithoutSaving();
    w = std::make_unique<TfrmMain>();
    TModalScript none; // any dialog would be unexpected
    // With a catalogue file among the arguments, no welcome dialog may appear; the empty script
    // records any that does.
    w->Start({"--ignored", file});
    // There are no steps to wait for, so a fixed 50 ms gives any dialog the chance to show.
    QTest::qWait(50);
    QVERIFY2(none.Unexpected().isEmpty(), qPrintable(none.Unexpected().join("; ")));
    QVERIFY(w->Session().IsOpen());
    QVERIFY(w->windowTitle().endsWith("[Modified]"));
    QVERIFY(w->actCloseCatalogue->isEnabled());
    QCOMPARE(w->Count(), 1);
  }

  void openingAnUnreadableFileFails() {
    w = std::make_unique<TfrmMain>();
    const QString bad = kelvo::test::MakeTempFolder("Bad") + "/Bad.tally";
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The text is not a catalogue. Opening it must fail with one error box and leave no catalogue
    // open.
    f.write("not a catalogue");
    f.close();
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    QVERIFY(!w->OpenCatalogueFromFile(bad));
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"An error occurred while opening this catalogue. \n\nPlease ensure it is "
                                            "the correct version."});
    QVERIFY(!w->Session().IsOpen());
    QVERIFY(!w->actCloseCatalogue->isEnabled());
  }

  void welcomeLastWithEmptyListWarns() {
    // An empty reopen list.
    for (int i = 0; i < 9; ++i) {
      // File and Name entries 0 to 8 are deleted, so the reopen list starts empty; the menu then
      // holds one disabled action.
      DeleteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\history", "File" + QString::number(i));
      DeleteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\history", "Name" + QString::number(i));
    }
    w = std::make_unique<TfrmMain>();
    QCOMPARE(w->mnuReopen->actions().size(), 1);
    QVERIFY(!w->mnuReopen->actions().first()->isEnabled());
    TModalScript script;
    script
        .Then("welcome",
              [](QWidget *wd) {
                auto *dialog = qobject_cast<TfrmWelcome *>(wd);
                // With no history the dialog starts on opening an existing catalogue. Choosing the
                // last one anyway leads to the warning answered by the second step.
                QVERIFY(dialog->rbOpenExisting->isChecked());
                dialog->rbOpenLast->click();
                dialog->btnBox->button(QDialogButtonBox::Ok)->click();
              })
        .Reply(QMessageBox::Ok);
    w->Start({});
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"There is no last catalogue"});
    QVERIFY(!w->Session().IsOpen());
  }

  void openCommandUsesTheFileDialog() {
    NewWindowWithCatalogue("Dialog");
    w->actSaveAll->trigger();
    const QString file = folder + "Dialog.tally";
    CloseWithoutSaving();
    w = std::make_unique<TfrmMain>();
    // The filter is switched off first, so the check at the end shows the command switching it on.
    w->chkFilter->setChecked(false);
    TModalScript script;
    // No class is given; the step checks for a QFileDialog itself. It relies on the widget-based
    // dialog: it fills the child line edit named fileNameEdit and calls accept through the
    // meta-object.
    script.Then("open", [file](QWidget *wd) {
      auto *dialog = qobject_cast<QFileDialog *>(wd);
      QVERIFY(dialog);
      QCOMPARE(dialog->nameFilters(), QStringList{"Catalogue Files (*.tally)"});
      QCOMPARE(dialog->defaultSuffix(), QString("tally"));
      // The dialog has to start in the catalogue's folder.
      QCOMPARE(QDir(dialog->directory()).absolutePath(), QFileInfo(file).absolutePath());
      auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
      QVERIFY(name);
      name->setText(QFileInfo(file).fileName());
      QMetaObject::invokeMethod(dialog, "accept");
    });
    w->actOpenCatalogue->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    QVERIFY(w->Session().IsOpen());
    QVERIFY(w->chkFilter->isChecked()); // the command switches the filter on
  }

  void commandChecksBeforeTheirWindows() {
    NewWindowWithCatalogue("Doors");
    // Windows other parts build are registered by them; here a stand-in records the call.
    int built = 0;
    TCatalogueWindows::BuildWebSite = [&](QWidget *, TCatalogueSession &) {
      ++built;
      return true;
    };
    // Commands are re-enabled after the function is set. After it is cleared below, the same call
    // leaves Build Web Site and Administration disabled.
    w->EnableCatalogueCommands();
    QVERIFY(w->actBuildWebSite->isEnabled());
    TTallyshop_2 *store = w->Session().Store();
    const QString theme = store->Theme()->Name();
    // An empty theme name makes the command warn and stop before calling the function.
    store->Theme()->SetName(QString());
    TModalScript noTheme;
    noTheme.Reply(QMessageBox::Ok);
    w->actBuildWebSite->trigger();
    QVERIFY(WaitForScript(noTheme));
    QCOMPARE(noTheme.Messages(), QStringList{"Please click the Administration button and select a Theme first."});
    // The name is put back, or a made-up one when it was empty, so the next attempt gets past the
    // theme check to the cart check.
    store->Theme()->SetName(theme.isEmpty() ? QString("Theme 1") : theme);
    // Cart -1 means none is selected, which brings the second warning and still no build.
    store->ShoppingCart()->SetSelectedCart(-1);
    TModalScript noCart;
    noCart.Reply(QMessageBox::Ok);
    w->actBuildWebSite->trigger();
    QVERIFY(WaitForScript(noCart));
    QCOMPARE(noCart.Messages(),
             QStringList{"A shopping cart has not been selected. Please select one first from Administration"});
    QCOMPARE(built, 0);
    // Cart 0 passes. The function runs once, and the command creates the Built Catalogue folder
    // and stores its path with a trailing slash.
    store->ShoppingCart()->SetSelectedCart(0);
    w->actBuildWebSite->trigger();
    QCOMPARE(built, 1);
    QVERIFY(QFileInfo(folder + "Built Catalogue").isDir());
    QCOMPARE(store->BuiltWebsitePath(), folder + "Built Catalogue/");
    TCatalogueWindows::BuildWebSite = nullptr;
    w->EnableCatalogueCommands();
    QVERIFY(!w->actBuildWebSite->isEnabled());
    QVERIFY(!w->actAdministration->isEnabled());

    // Customer management: the program first (where it last ran, else beside this one), then the account file.
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                       TRegistryValueType::Text, kelvo::test::MakeTempFolder("NoProgram"));
    // The stored AppDir and the program folder both point at empty temp folders, so no program is
    // found. The program folder is restored right after the box is answered.
    kelvo::SetProgramFolder(kelvo::test::MakeTempFolder("NoProgramHereEither"));
    TModalScript noProgram;
    noProgram.Reply(QMessageBox::Ok);
    w->actCustomerManager->trigger();
    QVERIFY(WaitForScript(noProgram));
    kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR));
    QCOMPARE(noProgram.Messages(), QStringList{"'Customer Management' application not located. \n Please ensure you "
                                               "have installed this application correctly."});
    // A stand-in program that notes what it was started with.
    const QString programFolder = kelvo::test::MakeTempFolder("Program");
    // A shell script named as the program writes its first argument into a file beside itself, so
    // the test can read what the command passed. It needs the owner's execute bit.
    QFile program(programFolder + "/TallyCustMngmt");
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/started-with\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                       TRegistryValueType::Text, programFolder);
    // The program is found now, but with no order file set on the store the command warns instead
    // of starting it.
    TModalScript noAccount;
    noAccount.Reply(QMessageBox::Ok);
    w->actCustomerManager->trigger();
    QVERIFY(WaitForScript(noAccount));
    QCOMPARE(noAccount.Messages(), QStringList{"No 'Customer Management' file has been chosen to open.\nPlease "
                                               "select a file from the 'Administration' form first."});
    const QString accountFile = folder + "Shop.ord";
    QFile account(accountFile);
    QVERIFY(account.open(QIODevice::WriteOnly));
    account.close();
    // An empty file is enough; the command then starts the program with the file's path as its
    // first argument.
    store->SetOrderFile(accountFile);
    // The script has no steps, so any box here is recorded as unexpected.
    TModalScript started;
    w->actCustomerManager->trigger();
    auto startedWith = [&programFolder] {
      QFile f(programFolder + "/started-with");
      return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    // QTRY_COMPARE retries while the started process writes its file.
    QTRY_COMPARE(startedWith(), accountFile);
    QVERIFY2(started.Unexpected().isEmpty(), qPrintable(started.Unexpected().join("; ")));
  }

  void helpHomePageAndAbout() {
    w = std::make_unique<TfrmMain>();
    TUrlCatcher catcher;
    QList<QUrl> &opened = catcher.urls;
    TModalScript none; // a browser that could not start would show a box
    // Handlers for the file, http and https schemes send each opened address to the catcher
    // instead of a browser. They are unset before the checks, so a failed check cannot leave them
    // installed.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    // Contents opens the local help index as a file URL.
    w->actContents->trigger();
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "HomeURL",
                       TRegistryValueType::Text, "www.example.org/shop");
    w->actHomePage->trigger();
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "HomeURL",
                       TRegistryValueType::Text, "https://secure.example.org/");
    w->actHomePage->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QVERIFY2(none.Unexpected().isEmpty(), qPrintable(none.Unexpected().join("; ")));
    QCOMPARE(opened.size(), 3);
    QVERIFY(opened[0].isLocalFile());
    QVERIFY(QFileInfo::exists(opened[0].toLocalFile()));
    QVERIFY(opened[0].toLocalFile().endsWith("/help/ENU/index.html"));
    QCOMPARE(opened[1].toString(), QString("http://www.example.org/shop"));
    QCOMPARE(opened[2].toString(), QString("https://secure.example.org/"));

    // The About box shows this stored address as a mailto link.
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "SupportEmail",
                       TRegistryValueType::Text, "help@example.org");
    TModalScript about;
    // No class is given. The step finds the labels and the button by object name.
    about.Then("about", [](QWidget *wd) {
      QCOMPARE(wd->windowTitle(), QString("About Kelvo"));
      auto *support = wd->findChild<QLabel *>("lblSupport");
      QVERIFY(support->text().contains("mailto:help@example.org"));
      QVERIFY(support->text().contains("Customer Support"));
      QVERIFY(wd->findChild<QLabel *>("lblVersion")->text().startsWith("Version "));
      wd->findChild<QPushButton *>("btnOK")->click();
    });
    w->actAbout->trigger();
    QVERIFY(WaitForScript(about));
  }

  void languageSwitchesEveryWindow() {
    NewWindowWithCatalogue("Language");
    QCOMPARE(w->mnuFile->title(), QString("&File"));
    // Language actions are named mnuLanguage followed by the number. 1028 is the value the locale
    // case pairs with zh_TW.
    QAction *chinese = w->findChild<QAction *>("mnuLanguage1028");
    QVERIFY(chinese);
    chinese->trigger();
    // Events are processed so that anything queued by the switch has run before the texts are
    // checked.
    QApplication::processEvents();
    QCOMPARE(w->LanguageTag(), 1028);
    // The choice is also stored on the open store, and that counts as a change: the title shows
    // [Modified].
    QCOMPARE(w->Session().Store()->Language(), 1028);
    QVERIFY(w->mnuFile->title() != QString("&File"));
    QVERIFY(w->chkFilter->text() != QString("Filter On"));
    QVERIFY(w->ProductModel()->headerData(0, Qt::Horizontal).toString() != QString("Show"));
    QVERIFY(w->findChild<QAction *>("mnuLanguage1028")->isChecked());
    QVERIFY(w->windowTitle().endsWith("[Modified]"));
    // A dialog opened now speaks the language too.
    TfrmWelcome welcome(false);
    QVERIFY(welcome.rbCreateNew->text() != QString("Create a &New Catalogue"));
    // The language is kept with the store; back to English.
    w->findChild<QAction *>("mnuLanguage3081")->trigger();
    QApplication::processEvents();
    QCOMPARE(w->mnuFile->title(), QString("&File"));
    QCOMPARE(welcome.rbCreateNew->text(), QString("Create a &New Catalogue"));
  }

  void theWindowAndTheCoreAgreeOnTheSystemLanguage() {
    // One locale table: the window starts in the language a new store gets.
    const QByteArray saved = qgetenv("LC_ALL");
    struct Case {
      const char *locale;
      int lcid;
    };
    for (const Case &c : {Case{"de_DE.UTF-8", 1031}, Case{"zh_TW.UTF-8", 1028}, Case{"en_AU.UTF-8", 3081},
                          Case{"C", 1033}}) {
      // Each locale must give the same number to a new window and to a new store; C falls back to
      // 1033.
      qputenv("LC_ALL", c.locale);
      TfrmMain window;
      QCOMPARE(window.LanguageTag(), c.lcid);
      QCOMPARE(TTallyshop_2().Language(), c.lcid);
    }
    if (saved.isEmpty()) qunsetenv("LC_ALL");
    else qputenv("LC_ALL", saved);
    TTranslationLoader::Apply(1033);
  }

  void columnsCanBeChosenAndAreKept() {
    NewWindowWithCatalogue("Columns");
    QHeaderView *header = w->grdProducts->horizontalHeader();
    // On a new window Weight starts hidden and Price shown.
    QVERIFY(header->isSectionHidden(TProductGridModel::colWeight));
    QVERIFY(!header->isSectionHidden(TProductGridModel::colPrice));
    TModalScript script;
    script.Then("columns", [](QWidget *wd) {
      auto *chooser = qobject_cast<TfrmColumnChooser *>(wd);
      QVERIFY(chooser);
      // The chooser lists the columns by header text, each with a check box. Checking Weight and
      // closing the chooser shows that column at once.
      QListWidgetItem *weight = chooser->lstColumns->findItems("Weight", Qt::MatchExactly).value(0);
      QVERIFY(weight);
      QCOMPARE(weight->checkState(), Qt::Unchecked);
      weight->setCheckState(Qt::Checked);
      chooser->btnClose->click();
    });
    w->actCustomColumns->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY(!header->isSectionHidden(TProductGridModel::colWeight));
    // After the window closes, a new one restores the layout: Weight shown, FreightLocal still
    // hidden, and a non-empty Layout value stored under GridLayoutKey.
    CloseWithoutSaving();
    TfrmMain again;
    QVERIFY(!again.grdProducts->horizontalHeader()->isSectionHidden(TProductGridModel::colWeight));
    QVERIFY(again.grdProducts->horizontalHeader()->isSectionHidden(TProductGridModel::colFreightLocal));
    QVERIFY(!ReadRegistryValue(TRegistryRoot::CurrentUser, TfrmMain::GridLayoutKey(), "Layout",
                               TRegistryValueType::Text, QString())
                 .toString()
                 .isEmpty());
  }

  void linkItemButtonsAndDescription() {
    NewWindowWithCatalogue("Links");
    Select("Shoes");
    // "Edit Description" hands the description to the HTML editor: here a stand-in program that saves a whole
    // page and leaves a mark; the waiting window is then confirmed and the page's body comes back.
    const QString tools = kelvo::test::MakeTempFolder("editor") + "/";
    const QString edited = tools + "edited";
    QFile standIn(tools + "stand-in.sh");
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script writes a fixed page into the file given as $1, then touches the mark file. The
    // stored description is expected to be that page's body without its surrounding newlines.
    standIn.write("#!/bin/sh\nprintf '%s' '<html><body>\n<p>Comfortable <b>shoes</b></p>\n</body></html>' > \"$1\"\n"
                  "touch \"" + QFile::encodeName(edited) + "\"\n");
    standIn.close();
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString editorKey = "\\Software\\Kelvo\\TallyBrisk\\HTML Editor";
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "SelectedEditorName", TRegistryValueType::Text,
                       standIn.fileName());
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "AlwaysUse", TRegistryValueType::Boolean, true);
    TModalScript describe;
    describe.Then("description", [edited](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      TModalScript inner;
      // A script made inside the category dialog's step answers the waiting window. It waits up to
      // ten seconds for the mark and only then confirms the edit.
      inner.Then("waiting for the editor", [edited](QWidget *waiting) {
        auto *window = qobject_cast<TfrmWaitforEditor2 *>(waiting);
        QVERIFY(window);
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(edited); }, 10000));
        window->btnEdited->click();
      });
      dialog->btnEditDescription->click();
      // This is checked right after click returns, so the waiting window was shown and answered
      // inside the click.
      QVERIFY2(inner.Unexpected().isEmpty(), qPrintable(inner.Unexpected().join("; ")));
      QVERIFY(dialog->htmlDescription->toPlainText().contains("Comfortable shoes"));
      dialog->btnOK->click();
    }, kCategory);
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(describe));
    QCOMPARE(QueryValue(Db("category.db"), "select Desc from category where CatName = 'Shoes'"),
             QString("<p>Comfortable <b>shoes</b></p>"));
    // From here on the editor is chosen each time.
    WriteRegistryValue(TRegistryRoot::CurrentUser, editorKey, "AlwaysUse", TRegistryValueType::Boolean, false);

    // A link item: "New Page" writes a page titled after the category; "Insert Email" pre-fills the address;
    // "Edit Page" refuses what is not a local page.
    w->actFullCollapse->trigger();
    // The new page opens in the HTML editor: its choice window comes (and is cancelled here).
    QString pageUrl, emailPrompt, refused, editorChoice;
    TModalScript link;
    link.Then("link item", [&](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      dialog->rbLinkItem->click();
      dialog->edtCatName->selectAll();
      QTest::keyClicks(dialog->edtCatName, "Size Guide");
      {
        TModalScript inner;
        // The name with a space is refused and asked for again, and the second name is accepted.
        // The editor choice window follows and is rejected, yet the page is still written, and
        // sizes becomes sizes.htm in the URL field.
        inner.Input("size guide").Input("sizes"); // a space is refused, then a good name
        inner.Then("editor choice", [&](QWidget *choice) {
          editorChoice = choice->windowTitle();
          static_cast<QDialog *>(choice)->reject();
        });
        dialog->btnNewPage->click();
        QVERIFY2(inner.Unexpected().isEmpty(), qPrintable(inner.Unexpected().join("; ")));
      }
      pageUrl = dialog->edtURL->text();
      {
        TModalScript inner;
        inner.Then("email", [&](QWidget *box) {
          auto *input = qobject_cast<QInputDialog *>(box);
          QVERIFY(input);
          emailPrompt = input->textValue();
          input->setTextValue("shop@example.org");
          input->accept();
        });
        dialog->edtURL->setText("mailto:old@example.org");
        // setText does not emit textEdited, so the signal is emitted by hand, as typing would emit
        // it.
        dialog->edtURL->textEdited("mailto:old@example.org");
        // Insert Email starts from the current address without mailto: and writes back mailto:
        // plus the typed address.
        dialog->btnInsertEmail->click();
      }
      QCOMPARE(dialog->edtURL->text(), QString("mailto:shop@example.org"));
      {
        TModalScript inner;
        inner.Reply(QMessageBox::Ok);
        // Edit Page refuses notes.txt with one box.
        dialog->edtURL->setText("notes.txt");
        dialog->edtURL->textEdited("notes.txt");
        dialog->btnEditPage->click();
        refused = inner.Messages().value(0);
      }
      // The URL is set back to the new page before OK, so the link item is stored with NodeType 2
      // and URL sizes.htm.
      dialog->edtURL->setText("sizes.htm");
      dialog->edtURL->textEdited("sizes.htm");
      dialog->btnOK->click();
    }, kCategory);
    w->actAddCategory->trigger();
    QVERIFY(WaitForScript(link));
    QCOMPARE(editorChoice, QString("Select Editor"));
    QCOMPARE(pageUrl, QString("sizes.htm"));
    QCOMPARE(emailPrompt, QString("old@example.org"));
    QCOMPARE(refused, QString("The file is not a local Internet Page."));
    QFile page(folder + "sizes.htm");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    // The new page's title and heading both use the category name typed earlier.
    QVERIFY(html.contains("<title>Size Guide</title>"));
    QVERIFY(html.contains("<h1><b>Size Guide</b></h1>"));
    QCOMPARE(QueryFile(Db("category.db"), "select NodeType, URL from category where CatName = 'Size Guide'"),
             (QList<QStringList>{{"2", "sizes.htm"}}));
  }

  void deletingAProductRemovesItsPictures() {
    // A copy of the shipped demo catalogue.
    folder = kelvo::test::MakeTempFolder("Demo") + "/";
    const QString source = kelvo::test::SourceDir() + "/data/demo/";
    QVERIFY(QFileInfo::exists(source + "Demo.tally"));
    // The top folder, wwwDB and images are copied file by file into a fresh temp folder, so the
    // deletion never touches the shipped demo.
    for (const QString &sub : {QString(), QString("wwwDB/"), QString("images/")}) {
      QDir().mkpath(folder + sub);
      for (const QString &f : QDir(source + sub).entryList(QDir::Files)) QVERIFY(QFile::copy(source + sub + f, folder + sub + f));
    }
    w = std::make_unique<TfrmMain>();
    w->show();
    QVERIFY(w->OpenCatalogueFromFile(folder + "Demo.tally"));
    // The case relies on the demo's Oolong category holding five products, the first of which has
    // two image files.
    QVERIFY(w->Count() >= 8);
    Select("Oolong");
    QCOMPARE(ProductNamesInGrid().size(), 5);
    const QString first = ProductNamesInGrid().first();
    QCOMPARE(first, QString("Alishan High Mountain Oolong"));
    QVERIFY(QFileInfo::exists(folder + "images/oo-ali.jpg"));
    QVERIFY(QFileInfo::exists(folder + "images/sml_oo-ali.jpg"));
    w->grdProducts->setCurrentIndex(w->ProductModel()->index(0, TProductGridModel::colProductName));
    TModalScript script;
    // Yes removes the product, and YesToAll answers the image question. Both the picture and its
    // sml_ copy go, while another product's picture stays.
    script.Reply(QMessageBox::Yes).Reply(QMessageBox::YesToAll);
    w->btnDelete->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().value(0), QString("Are you sure you want to remove the current selected product?"));
    QCOMPARE(script.Messages().value(1), QString("Are you sure you want to delete this image \"oo-ali.jpg\"?"));
    QVERIFY(!QFileInfo::exists(folder + "images/oo-ali.jpg"));
    QVERIFY(!QFileInfo::exists(folder + "images/sml_oo-ali.jpg"));
    QVERIFY(QFileInfo::exists(folder + "images/oo-don.jpg"));
    // The images table no longer has any row naming the file.
    QCOMPARE(QueryValue(Db("images.db"), "select count(*) from images where FileName like '%oo-ali%'"), QString("0"));
    // The remaining products of the category are numbered 0, 1, 2 ... again.
    QCOMPARE(QueryFile(Db("products.db"), "select Seq from products where CategoryID = " +
                                              QString::number(CategoryId("Oolong")) + " order by Seq"),
             (QList<QStringList>{{"0"}, {"1"}, {"2"}, {"3"}}));
    // The count label follows the deletion: 5 - 1 = 4.
    QCOMPARE(w->lblProductCount->text(), QString("4"));
  }

  void newCatalogueProposalAndCancelledSaveQuestion() {
    // With "Cat 1" and "Cat 3" present the dialog proposes "Cat 2".
    NewWindowWithCatalogue("Keep");
    // The per-user www folder is emptied, then Cat 1 and Cat 3 are created, so the lowest free
    // number is 2.
    const QString www = QDir(kelvo::UserDataFolder("TallyBrisk")).filePath("www");
    QDir(www).removeRecursively();
    QVERIFY(QDir().mkpath(www + "/Cat 1"));
    QVERIFY(QDir().mkpath(www + "/Cat 3"));
    QVERIFY(w->Session().Modified());
    // Cancelling the save question keeps the open catalogue and creates nothing.
    TModalScript cancel;
    cancel.Reply(QMessageBox::Cancel);
    // On a modified catalogue NewCatalogue first asks to save, and Cancel stops it there.
    w->NewCatalogue();
    QVERIFY(WaitForScript(cancel));
    QCOMPARE(cancel.Messages(), QStringList{"Save changes to catalogue 'Keep?'"});
    QVERIFY2(cancel.Unexpected().isEmpty(), qPrintable(cancel.Unexpected().join("; ")));
    QCOMPARE(w->Session().CatalogueName(), QString("Keep"));
    QVERIFY(!QFileInfo::exists(www + "/Cat 2"));
    // Answering No closes it and shows the dialog with the proposal.
    QString proposed;
    TModalScript no;
    // No discards Keep. The new-catalogue dialog then comes with Folder set to www/Cat 2, and
    // Cancel leaves nothing open.
    no.Reply(QMessageBox::No).Then("proposal", [&](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmNewCatalogue *>(wd);
      proposed = dialog->Folder();
      dialog->btnCancel->click();
    }, "TfrmNewCatalogue");
    w->NewCatalogue();
    QVERIFY(WaitForScript(no));
    QCOMPARE(QDir(proposed).absolutePath(), QDir(www + "/Cat 2").absolutePath());
    QVERIFY(!w->Session().IsOpen());
  }

  void modifyEditsTheRowInTheGridAndAdministrationPostsFirst() {
    NewWindowWithCatalogue("Modify");
    Select("Shoes");
    AddProduct("Boot", 80);
    int administration = 0;
    TCatalogueWindows::Administration = [&](QWidget *, TCatalogueSession &) {
      ++administration;
      return true;
    };
    w->EnableCatalogueCommands();
    // "Modify" opens the name cell of the current row; the typed name is stored by "Administration", which
    // posts the row instead of opening its window.
    w->btnModify->click();
    QVERIFY(w->btnSave->isEnabled());
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : w->grdProducts->viewport()->findChildren<QLineEdit *>())
      if (e->isVisible()) editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Riding Boot");
    // The first trigger, while an edit is open, only posts the row: no window, the new name on
    // disk, Save disabled. The second trigger, with nothing pending, opens the window once.
    w->actAdministration->trigger();
    QCOMPARE(administration, 0);
    QCOMPARE(QueryValue(Db("products.db"), "select ProductName from products"), QString("Riding Boot"));
    QVERIFY(!w->btnSave->isEnabled());
    w->actAdministration->trigger();
    QCOMPARE(administration, 1);
    TCatalogueWindows::Administration = nullptr;
  }

  void emptyCategoryNameKeepsTheDialogOpen() {
    NewWindowWithCatalogue("Names");
    Select("Shoes");
    QStringList messages;
    bool stayedOpen = false;
    TModalScript script;
    script.Then("empty name", [&](QWidget *wd) {
      auto *dialog = qobject_cast<TfrmCategory *>(wd);
      dialog->edtCatName->selectAll();
      // Backspace over the selected name leaves the field empty.
      QTest::keyClick(dialog->edtCatName, Qt::Key_Backspace);
      {
        TModalScript inner;
        inner.Reply(QMessageBox::Ok);
        // OK with an empty name shows one box and leaves the dialog visible. Typing a name and
        // pressing OK again stores it in place of Shoes.
        dialog->btnOK->click();
        messages = inner.Messages();
      }
      stayedOpen = dialog->isVisible();
      QTest::keyClicks(dialog->edtCatName, "Footwear");
      dialog->btnOK->click();
    }, kCategory);
    w->actModifyCategory->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY(stayedOpen);
    QCOMPARE(messages, QStringList{"Required category name is either missing or not unique."});
    // There is only one category, so the single CatName read is the renamed one.
    QCOMPARE(QueryValue(Db("category.db"), "select CatName from category"), QString("Footwear"));
  }

  void statusBarShowsLongHints() {
    w = std::make_unique<TfrmMain>();
    // The tip event is sent to a child button and reaches the window, which shows the text in
    // pnlStatus2.
    QStatusTipEvent tip(w->actOpenCatalogue->statusTip());
    QApplication::sendEvent(w->btnAdd, &tip);
    QCOMPARE(w->pnlStatus2->text(), QString("Open an existing catalogue"));
    QCOMPARE(w->chkFilter->statusTip(), QString("Allows you view all your products at once"));
  }
};

// Expands to the program's main function, which runs this test class.
KELVO_QTEST_MAIN(TfrmMainTest)
#include "TfrmMainTest.moc"
