// The catalogue's rules for imported rows, on a real catalogue: refusal of a catalogue without categories,
// the catch-all category, sequence numbers after the existing products, identifiers never taken from the
// source, update by a key field, a refused row (one transaction, or the rows before it kept), rows with
// conversion errors, the category import with its tree renumbered, and the saved settings.
#include "RegistryStore.h"
#include "TCatalogueImport.h"
#include "TImportCatalogue.h"
#include "TImportSettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

class CatalogueImport : public ::testing::Test {
protected:
  void SetUp() override {
    shop = std::make_unique<TImportCatalogue>("Rules");
    folder = MakeTempFolder("rules") + "/";
  }
  std::optional<TImportSummary> Products(const QByteArray &csv, TImportSettings s = {}) {
    s.source = WriteBytes(folder + QStringLiteral("p%1.csv").arg(++files), csv);
    TCatalogueImport import(shop->Tables());
    return import.Import(TImportTarget::Products, s);
  }
  QString Count(const QString &where = "1") const {
    return shop->Value("products.db", "SELECT COUNT(*) FROM products WHERE " + where);
  }
  QString CatchAllIds() const {
    return shop->Value("category.db", "SELECT group_concat(CategoryID) FROM category "
                                      "WHERE CatName = 'Uncategorised Products'");
  }
  std::unique_ptr<TImportCatalogue> shop;
  QString folder;
  int files = 0;
};

TEST_F(CatalogueImport, CatalogueWithoutCategoriesIsRefusedUpFront) {
  const std::optional<TImportSummary> sum = Products("ProductName\nKettle\n");
  EXPECT_FALSE(sum);
  ASSERT_EQ(shop->Messages.size(), 1);
  EXPECT_EQ(shop->Messages[0], TCatalogueImport::CategoryRequiredText());
  EXPECT_TRUE(shop->Messages[0].startsWith("A category is required first"));
  EXPECT_EQ(Count(), "0");
  EXPECT_EQ(shop->Value("category.db", "SELECT COUNT(*) FROM category"), "0");
  EXPECT_FALSE(shop->Tables().Importing);
}

TEST_F(CatalogueImport, ProductsWithoutAProductCategoryGoToTheCatchAllCategory) {
  const int lamps = shop->AddCategory("Lamps");
  const int standard = shop->AddCategory("About us", 1);
  const int link = shop->AddCategory("Partner", 2);
  const QByteArray csv = QStringLiteral("ProductName,CategoryID\nKeeps,%1\nStandard,%2\nLink,%3\nMissing,999\nEmpty,\n")
                             .arg(lamps)
                             .arg(standard)
                             .arg(link)
                             .toUtf8();
  std::optional<TImportSummary> sum = Products(csv);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->imported, 5);
  const QString catchAll = CatchAllIds();
  ASSERT_FALSE(catchAll.isEmpty());
  EXPECT_FALSE(catchAll.contains(',')); // made once
  EXPECT_EQ(shop->Value("category.db", "SELECT Desc FROM category WHERE CategoryID = " + catchAll),
            "These products should be moved into appropriate categories");
  EXPECT_EQ(shop->Rows("products.db", "SELECT ProductName, CategoryID, Seq FROM products ORDER BY ProductID"),
            (QList<QStringList>{{"Keeps", QString::number(lamps), "0"},
                                {"Standard", catchAll, "0"},
                                {"Link", catchAll, "1"},
                                {"Missing", catchAll, "2"},
                                {"Empty", catchAll, "3"}}));

  // A later import finds it again by its exact name and numbers after its products.
  sum = Products("ProductName\nLater\n");
  ASSERT_TRUE(sum);
  EXPECT_EQ(CatchAllIds(), catchAll);
  EXPECT_EQ(shop->Value("products.db", "SELECT CategoryID || ':' || Seq FROM products WHERE ProductName = 'Later'"),
            catchAll + ":4");

  // Renamed, it is a category like any other: the next import makes a new one.
  shop->Tables().tblCategories->Locate("CategoryID", catchAll.toInt());
  shop->Tables().tblCategories->Edit();
  shop->Tables().tblCategories->SetValue("CatName", "Uncategorised products"); // other letter case
  shop->Tables().tblCategories->Post();
  ASSERT_TRUE(Products("ProductName\nNewest\n"));
  const QString fresh = CatchAllIds();
  ASSERT_FALSE(fresh.isEmpty());
  EXPECT_NE(fresh, catchAll);
  EXPECT_EQ(shop->Value("products.db", "SELECT CategoryID FROM products WHERE ProductName = 'Newest'"), fresh);
  // The categories are numbered from the tree again: 0, 1, 2 ... without gaps.
  EXPECT_EQ(shop->Value("category.db", "SELECT group_concat(Seq) FROM (SELECT Seq FROM category ORDER BY Seq)"),
            "0,1,2,3,4");
}

TEST_F(CatalogueImport, ProductsAreNumberedAfterTheExistingProductsOfTheirCategory) {
  const int a = shop->AddCategory("A"), b = shop->AddCategory("B");
  const int first = shop->AddProduct("A0", a, "A0");
  shop->AddProduct("A1", a, "A1");
  // Seq and ProductID of the source are never taken.
  const QByteArray csv = QStringLiteral("ProductID,Seq,ProductName,CategoryID\n%1,0,New A,%2\n%1,0,New B,%3\n7,0,Next A,%2\n")
                             .arg(first)
                             .arg(a)
                             .arg(b)
                             .toUtf8();
  const std::optional<TImportSummary> sum = Products(csv);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->CountsText(), "3 imported, 0 updated");
  EXPECT_EQ(shop->Rows("products.db", "SELECT ProductName, CategoryID, Seq FROM products ORDER BY ProductID"),
            (QList<QStringList>{{"A0", QString::number(a), "0"},
                                {"A1", QString::number(a), "1"},
                                {"New A", QString::number(a), "2"},
                                {"New B", QString::number(b), "0"},
                                {"Next A", QString::number(a), "3"}}));
  // The product the source's identifier names is untouched; the imported rows got identifiers of their own.
  EXPECT_EQ(Count(QStringLiteral("ProductID = %1").arg(first)), "1");
  EXPECT_EQ(Count("ProductID = 7"), "0");
  EXPECT_EQ(shop->Value("products.db", "SELECT COUNT(DISTINCT ProductID) FROM products"), "5");

  // Seq cannot be mapped at all.
  TImportSettings s;
  s.mapping = {{"ProductName", "ProductName"}, {"Seq", "Seq"}};
  shop->Messages.clear();
  EXPECT_FALSE(Products(csv, s));
  ASSERT_EQ(shop->Messages.size(), 1);
  EXPECT_TRUE(shop->Messages[0].contains("Seq"));
}

TEST_F(CatalogueImport, UpdateByProductCode) {
  const int a = shop->AddCategory("A"), b = shop->AddCategory("B");
  const int kettle = shop->AddProduct("Kettle", a, "K-1", 10);
  shop->AddProduct("Toaster", a, "T-1", 20);
  shop->AddProduct("Mixer", b, "M-1", 30);
  const QByteArray csv = QStringLiteral("ProductCode,ProductName,CostExTax,CategoryID\n"
                                        "K-1,Kettle 2l,12.5,\n"
                                        "M-1,Mixer,31,%1\n"
                                        "N-1,Blender,40,%2\n")
                             .arg(a)
                             .arg(b)
                             .toUtf8();
  TImportSettings s;
  s.mode = TImportMode::Update;
  s.keyField = "ProductCode";
  std::optional<TImportSummary> sum = Products(csv, s);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->CountsText(), "0 imported, 2 updated");
  EXPECT_EQ(sum->unmatched, 1);
  EXPECT_EQ(Count(), "3");
  // The row keeps its identifier; an empty category in the source puts it into the catch-all category; a
  // product moved into another category is numbered after that category's products (Toaster 1, so 2, and
  // then 1 once the kettle's place is closed up).
  const QString catchAll = CatchAllIds();
  EXPECT_EQ(shop->Rows("products.db", "SELECT ProductID, ProductName, printf('%.2f', CostExTax), CategoryID, Seq "
                                      "FROM products WHERE ProductCode IN ('K-1', 'M-1') ORDER BY ProductCode"),
            (QList<QStringList>{{QString::number(kettle), "Kettle 2l", "12.50", catchAll, "0"},
                                {QString::number(kettle + 2), "Mixer", "31.00", QString::number(a), "1"}}));
  // The category the kettle left closes up: its products are numbered 0, 1 ... again.
  EXPECT_EQ(shop->Value("products.db", QStringLiteral("SELECT group_concat(ProductName || Seq) FROM (SELECT * FROM "
                                                      "products WHERE CategoryID = %1 ORDER BY Seq)")
                                           .arg(a)),
            "Toaster0,Mixer1");

  // Append or update: the unmatched row is appended, the matched one updated.
  s.mode = TImportMode::AppendUpdate;
  sum = Products("ProductCode,ProductName,CostExTax\nT-1,Toaster,22\nN-1,Blender,40\n", s);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->CountsText(), "1 imported, 1 updated");
  EXPECT_EQ(Count("ProductCode = 'N-1'"), "1");
  EXPECT_EQ(shop->Value("products.db", "SELECT CostExTax FROM products WHERE ProductCode = 'T-1'"), "22.0");
  // Every row with the key is updated; the key must be mapped.
  s.mapping = {{"ProductName", "ProductName"}};
  shop->Messages.clear();
  EXPECT_FALSE(Products("ProductCode,ProductName\nT-1,X\n", s));
  EXPECT_EQ(shop->Messages.size(), 1);
}

TEST_F(CatalogueImport, RefusedRowEndsTheImportAsOneTransactionOrKeepsTheRowsBefore) {
  const int a = shop->AddCategory("A");
  shop->AddProduct("Existing", a);
  // Unmapped categories would make the catch-all category: it goes with the rows that are undone.
  const QByteArray csv = "ProductName,CostExTax\nOne,1\nTwo,2\n,3\nFour,4\n";
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "rows before kept" : "one transaction");
    TImportSettings s;
    s.keepRowsBeforeError = keep;
    shop->Messages.clear();
    const std::optional<TImportSummary> sum = Products(csv, s);
    ASSERT_TRUE(sum);
    EXPECT_FALSE(sum->Completed());
    EXPECT_EQ(sum->endedAtRow, 3);
    EXPECT_EQ(sum->endReason, "A Product Name is required");
    EXPECT_TRUE(sum->Text().contains("row 3")) << sum->Text().toStdString();
    ASSERT_EQ(sum->trace.size(), 1);
    EXPECT_EQ(sum->trace[0].Text(), "row 3: A Product Name is required");
    EXPECT_TRUE(shop->Messages.isEmpty()); // the reason is in the summary, not shown twice
    EXPECT_EQ(sum->undone, !keep);
    // The summary says what is stored.
    EXPECT_EQ(sum->imported, keep ? 2 : 0);
    EXPECT_EQ(Count("ProductName IN ('One', 'Two')"), keep ? "2" : "0");
    EXPECT_EQ(Count("ProductName = 'Four'"), "0");
    EXPECT_EQ(CatchAllIds().isEmpty(), !keep);
    EXPECT_FALSE(shop->Tables().Importing);
    EXPECT_EQ(shop->Tables().tblProducts->State(), kelvo::DataSetState::Browse);
  }
}

TEST_F(CatalogueImport, RowsWithConversionErrorsArePassedOverOrEndTheImport) {
  shop->AddCategory("A");
  const QByteArray csv = "ProductName,CostExTax,ShowProduct\nGood,1,yes\nBad price,abc,yes\nBad flag,2,maybe\nLast,3,no\n";
  const QString trace = folder + "trace.log";
  TImportSettings s;
  s.errors = TImportErrorPolicy::Skip;
  s.traceFile = trace;
  std::optional<TImportSummary> sum = Products(csv, s);
  ASSERT_TRUE(sum);
  EXPECT_TRUE(sum->Completed());
  EXPECT_EQ(sum->imported, 2);
  EXPECT_EQ(sum->skipped, 2);
  ASSERT_EQ(sum->trace.size(), 2);
  EXPECT_EQ(sum->trace[0].row, 2);
  EXPECT_EQ(sum->trace[0].field, "CostExTax");
  EXPECT_EQ(sum->trace[1].row, 3);
  EXPECT_EQ(sum->trace[1].field, "ShowProduct");
  QFile log(trace);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString logged = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(logged.contains(sum->trace[0].Text())) << logged.toStdString();
  EXPECT_TRUE(logged.contains("2 imported, 0 updated"));
  EXPECT_EQ(Count(), "2");

  // Stop: the first bad row ends the import and nothing is kept; Ask without an answer stops too; Ask with
  // "skip all" passes over every one.
  for (const TImportErrorPolicy policy : {TImportErrorPolicy::Stop, TImportErrorPolicy::Ask}) {
    s.errors = policy;
    s.traceFile.clear();
    sum = Products(csv, s);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->endedAtRow, 2);
    EXPECT_TRUE(sum->undone);
    EXPECT_EQ(Count(), "2");
  }
  TCatalogueImport import(shop->Tables());
  QList<qint64> asked;
  import.AskSkip = [&](qint64 row, const QString &) {
    asked << row;
    return TSkipAnswer::SkipAll;
  };
  s.source = WriteBytes(folder + "ask.csv", csv);
  sum = import.Import(TImportTarget::Products, s);
  ASSERT_TRUE(sum);
  EXPECT_EQ(asked, QList<qint64>{2});
  EXPECT_EQ(sum->skipped, 2);
  EXPECT_EQ(Count(), "4");
}

TEST_F(CatalogueImport, CancelUndoesTheImportAndClearsTheImportingFlag) {
  shop->AddCategory("A");
  QByteArray csv = "ProductName\n";
  for (int i = 0; i < 50; ++i) csv += "P" + QByteArray::number(i) + "\n";
  TCatalogueImport import(shop->Tables());
  bool importing = false;
  // The first report (at row 1) cancels.
  import.Progress = [&](const TImportProgress &) {
    importing = shop->Tables().Importing;
    return false;
  };
  TImportSettings s;
  s.source = WriteBytes(folder + "cancel.csv", csv);
  const std::optional<TImportSummary> sum = import.Import(TImportTarget::Products, s);
  ASSERT_TRUE(sum);
  EXPECT_TRUE(importing);
  EXPECT_FALSE(shop->Tables().Importing);
  EXPECT_TRUE(sum->cancelled);
  EXPECT_TRUE(sum->undone);
  EXPECT_EQ(sum->CountsText(), "0 imported, 0 updated");
  EXPECT_EQ(Count(), "0");
  EXPECT_TRUE(CatchAllIds().isEmpty());
}

TEST_F(CatalogueImport, CategoriesKeepTheirTreeAndAreRenumberedFromIt) {
  const int existing = shop->AddCategory("Existing");
  // The source's identifiers only link parents to children; the categories get identifiers here.
  const QByteArray csv = QStringLiteral("CategoryID,ParentID,CatName,NodeType,Seq\n"
                                        "10,,Garden,0,9\n"
                                        "11,10,Tools,0,3\n"
                                        "12,%1,Under existing,0,1\n"
                                        "13,10,Help,1,0\n")
                             .arg(existing)
                             .toUtf8();
  TImportSettings s;
  s.source = WriteBytes(folder + "categories.csv", csv);
  TCatalogueImport import(shop->Tables());
  const std::optional<TImportSummary> sum = import.Import(TImportTarget::Categories, s);
  ASSERT_TRUE(sum) << shop->Messages.join("|").toStdString();
  EXPECT_EQ(sum->CountsText(), "4 imported, 0 updated");
  const QString garden = shop->Value("category.db", "SELECT CategoryID FROM category WHERE CatName = 'Garden'");
  EXPECT_NE(garden, "10");
  // Pre-order of the tree: Existing, Under existing, Garden, Tools, Help.
  EXPECT_EQ(shop->Rows("category.db", "SELECT CatName, Seq FROM category ORDER BY Seq"),
            (QList<QStringList>{{"Existing", "0"}, {"Under existing", "1"}, {"Garden", "2"}, {"Tools", "3"}, {"Help", "4"}}));
  EXPECT_EQ(shop->Value("category.db", "SELECT ParentID FROM category WHERE CatName = 'Tools'"), garden);
  EXPECT_EQ(shop->Value("category.db", "SELECT ParentID FROM category WHERE CatName = 'Under existing'"),
            QString::number(existing));
  // The category rules apply: a product category links to its page, a standard one has no URL.
  EXPECT_EQ(shop->Value("category.db", "SELECT URL FROM category WHERE CatName = 'Garden'"), "prod" + garden + ".htm");
  EXPECT_EQ(shop->Value("category.db", "SELECT URL FROM category WHERE CatName = 'Help'"), "");
  EXPECT_FALSE(shop->Tables().Importing);
}

TEST_F(CatalogueImport, SettingsAreSavedByNameInTheSettingsStore) {
  TImportSettings s;
  s.sourceKind = TImportSourceKind::ODBC;
  s.source = "DSN=Shop;UID=me";
  s.odbcPassword = "secret";
  s.table = "items";
  s.delimiter = ';';
  s.encoding = "BIG5";
  s.decimalSeparator = ',';
  s.columns = {{"Name", 1, 10}};
  s.mapping = {{"ProductName", "title"}};
  s.mode = TImportMode::AppendUpdate;
  s.keyField = "ProductCode";
  s.errors = TImportErrorPolicy::Skip;
  s.keepRowsBeforeError = true;
  ASSERT_TRUE(TImportSettingsStore::Save(TImportTarget::Products, "Supplier list", s));
  ASSERT_TRUE(TImportSettingsStore::SaveLast(TImportTarget::Products, s));
  EXPECT_FALSE(TImportSettingsStore::Save(TImportTarget::Products, "  ", s));

  TImportSettings expected = s;
  expected.odbcPassword.clear(); // a password is never saved
  EXPECT_EQ(TImportSettingsStore::Names(TImportTarget::Products), QStringList{"Supplier list"});
  EXPECT_TRUE(TImportSettingsStore::Names(TImportTarget::Categories).isEmpty());
  EXPECT_EQ(TImportSettingsStore::Load(TImportTarget::Products, "supplier LIST"), expected);
  EXPECT_EQ(TImportSettingsStore::LoadLast(TImportTarget::Products), expected);
  EXPECT_FALSE(TImportSettingsStore::LoadLast(TImportTarget::Categories));

  // In the user's settings file, nowhere near the program.
  QFile store(kelvo::UserSettingsFile("TallyBrisk"));
  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  const QByteArray text = store.readAll();
  EXPECT_TRUE(text.contains("title")); // the mapping
  EXPECT_FALSE(text.contains("secret"));
  EXPECT_TRUE(QDir(BinDir()).entryList({"*.ini"}, QDir::Files).isEmpty());

  TImportSettingsStore::Remove(TImportTarget::Products, "Supplier list");
  EXPECT_TRUE(TImportSettingsStore::Names(TImportTarget::Products).isEmpty());
}

} // namespace
