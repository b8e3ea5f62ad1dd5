// The catalogue tables and their rules, on real table files made from the shipped template archive.
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kelvo;

namespace {

// One reported message, keeping its kind so tests can check error, warning and information
// separately.
struct Message {
  MessageKind kind;
  QString text;
};

// The module's reporter in the tests: every message is kept.
struct CollectingReporter : MessageReporter {
  // A reference to the fixture's vector. The fixture declares `messages` before `reporter`, so the
  // vector is built before this binds to it.
  std::vector<Message> &messages;
  explicit CollectingReporter(std::vector<Message> &into) : messages(into) {}
  void ShowMessage(MessageKind kind, const QString &text) override { messages.push_back({kind, text}); }
};

// Counts rows of a table file with a plain SQLite connection (another program's view).
int CountRows(const QString &file, const QString &where = "1") {
  sqlite3 *db = nullptr;
  sqlite3_open(QFile::encodeName(file).constData(), &db);
  sqlite3_stmt *s = nullptr;
  // The table name is the file name without its last suffix: "products.db" gives `products`, and
  // "customfieldslinker.DB" gives `customfieldslinker`.
  const QString table = QFileInfo(file).completeBaseName();
  sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\" WHERE " + where).toUtf8().constData(), -1, &s,
                     nullptr);
  int n = -1;
  if (s && sqlite3_step(s) == SQLITE_ROW) n = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

class Catalogue : public ::testing::Test {
protected:
  // The reporter is set before the tables are created, so messages raised during creation are
  // collected too. A failed `ASSERT` here skips the test body.
  void SetUp() override {
    folder = test::MakeTempFolder("cat");
    dm.SetReporter(&reporter);
    ASSERT_TRUE(dm.CreateCatalogueTables(folder));
    ASSERT_TRUE(dm.TablesOpen());
  }
  // Closing also posts any pending edit, as `ClosingPostsPendingEdits` shows.
  void TearDown() override { dm.CloseTables(); }

  // Table files live in the `wwwDB` subfolder of the catalogue folder; the HTML pages sit in the
  // folder itself.
  QString Db(const QString &file) const { return AddPathSeparator(folder) + "wwwDB/" + file; }

  // Adds a category and makes it current (the tree selects it).
  int AddCategory(const QString &name, int nodeType = 0, const QVariant &parent = {}) {
    Table &c = *dm.tblCategories;
    c.Append();
    c.SetValue("CatName", name);
    c.SetValue("NodeType", nodeType);
    if (parent.isValid()) c.SetValue("ParentID", parent);
    c.Post();
    return int(c.FieldByName("CategoryID").AsInteger());
  }
  // Returns the new `ProductID`. The product becomes the current row, so detail rows added next
  // attach to it.
  int AddProduct(const QString &name, bool show = true) {
    Table &p = *dm.tblProducts;
    p.Append();
    p.SetValue("ProductName", name);
    p.SetValue("ShowProduct", show);
    p.Post();
    return int(p.FieldByName("ProductID").AsInteger());
  }
  // `Append`, set the values, `Post`. Detail tables fill in `ProductID` from the current product
  // themselves, as the detail test checks.
  void AddDetail(Table &t, const QList<QPair<QString, QVariant>> &values) {
    t.Append();
    for (const auto &[f, v] : values) t.SetValue(f, v);
    t.Post();
  }
  // `ReadAll` returns only what the table's current view shows, so the result follows filters and
  // master–detail links.
  QStringList Column(Table &t, const QString &field) {
    QStringList out;
    for (const TableRecord &r : t.ReadAll()) out << r.Value(field).toString();
    return out;
  }

  TdmTables dm;
  QString folder;
  std::vector<Message> messages;
  // Declared after `messages` so the reference it holds is to an already built vector.
  CollectingReporter reporter{messages};
};

TEST_F(Catalogue, NewCatalogueHasItsTablesDefaultRowsAndStarterPages) {
  // Closing first means the listing sees only the table files, with no log files left open beside
  // them.
  dm.CloseTables(); // closed tables leave no log files behind
  QStringList files = QDir(folder + "/wwwDB").entryList(QDir::Files);
  QStringList expected = TdmTables::CatalogueFileNames();
  files.sort();
  expected.sort();
  // Both lists are sorted because the directory order and the name list order can differ. The
  // comparison is case-sensitive.
  EXPECT_EQ(files, expected); // exact letter case, nothing else
  EXPECT_EQ(CountRows(Db("customfieldslinker.DB")), 0);
  // Reopened because the rest of the test reads through `dm`.
  dm.OpenTables(folder + "/wwwDB/");

  Table &pages = *dm.tblAdditionalPages;
  EXPECT_EQ(Column(pages, "PageName"), (QStringList{"Home Page", "About Us", "Show Cart"}));
  EXPECT_EQ(Column(pages, "URL"), (QStringList{"content.htm", "about.htm", "viewcart.htm"}));
  // Default pages are numbered 0, 1, 2 in the order shown.
  EXPECT_EQ(Column(pages, "Seq"), (QStringList{"0", "1", "2"}));
  for (const TableRecord &r : pages.ReadAll()) {
    EXPECT_TRUE(r.Value("ButtonItem").toBool());
    EXPECT_TRUE(r.Value("PageEnable").toBool());
  }
  EXPECT_EQ(Column(*dm.tblTaxes, "TaxName"), (QStringList{"General Tax", "No Tax"}));
  EXPECT_DOUBLE_EQ(dm.tblTaxes->RecordAt(0).Value("Dom").toDouble(), 10);
  // "No Tax" stores a null rate, not 0.
  EXPECT_TRUE(dm.tblTaxes->RecordAt(1).Value("Dom").isNull());

  // The starter page goes to the catalogue folder, not `wwwDB`. It uses CRLF line ends and keeps
  // the <#Charset> placeholder as literal text.
  QFile home(folder + "/content.htm");
  ASSERT_TRUE(home.open(QIODevice::ReadOnly));
  EXPECT_EQ(home.readAll(),
            "<html>\r\n<head>\r\n<title>Home Page</title>\r\n</head>\r\n<meta http-equiv=\"Content-Type\" "
            "content=\"text/html; charset=<#Charset>\">\r\n<body bgcolor=\"#FFFFFF\">\r\n<h1><b>Home "
            "Page</b></h1>\r\n</body>\r\n</html>\r\n");
  EXPECT_TRUE(QFile::exists(folder + "/about.htm"));
  // "Show Cart" has a page row, but no file is written for it.
  EXPECT_FALSE(QFile::exists(folder + "/viewcart.htm"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Catalogue, MissingTemplateOrWrongPasswordIsReported) {
  dm.CloseTables();
  const QString empty = test::MakeTempFolder("noprogram");
  // With an empty program folder `newdb.dat` is not found. `CreateCatalogueTables` reports an
  // error and returns false rather than throwing. The folder is restored at once so later steps
  // find the template.
  kelvo::SetProgramFolder(empty);
  EXPECT_FALSE(dm.CreateCatalogueTables(test::MakeTempFolder("cat2")));
  kelvo::SetProgramFolder(test::BinDir());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Error);
  // The path in the message uses native separators.
  EXPECT_EQ(messages[0].text, QString("The data file '%1' could not be located.")
                                  .arg(QDir::toNativeSeparators(AddPathSeparator(empty) + "newdb.dat")));

  // The archive password is a setting; a wrong one cannot open the template.
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TemplatePassword",
                     TRegistryValueType::Text, "wrong");
  // With a wrong password the template cannot be opened, and creation throws `TableError` instead
  // of reporting a message.
  EXPECT_THROW(dm.CreateCatalogueTables(test::MakeTempFolder("cat3")), TableError);
  // Removing the setting makes the password fall back to the default, which the next line checks.
  DeleteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TemplatePassword");
  EXPECT_EQ(TdmTables::TemplateArchivePassword(), TdmTables::DefaultTemplateArchivePassword());
}

TEST_F(Catalogue, TablePathOfMoreThan82CharactersIsRefused) {
  dm.CloseTables();
  const QString base = AddPathSeparator(test::MakeTempFolder("deep"));
  // This is 21 characters, the longest catalogue file name used for the length check.
  const int fileLength = QString("customfieldslinker.DB").size();
  for (int total : {82, 83}) {
    // base + name + "/" + file name = total characters
    const int nameLength = total - fileLength - 1 - int(base.size());
    ASSERT_GT(nameLength, 0);
    // The letter is 'a' for 82 and 'b' for 83, so the two runs use different folders.
    const QString dir = base + QString(nameLength, QChar('a' + total - 82)) + "/";
    QDir().mkpath(dir);
    // Copies the files made in `SetUp`; `Db` still points at the fixture's folder.
    for (const QString &f : TdmTables::CatalogueFileNames()) QFile::copy(Db(f), dir + f);
    ASSERT_EQ((dir + "customfieldslinker.DB").size(), total);
    messages.clear();
    if (total == 82) {
      EXPECT_NO_THROW(dm.OpenTables(dir));
      EXPECT_TRUE(dm.TablesOpen());
      EXPECT_TRUE(messages.empty());
      dm.CloseTables();
    } else {
      // One character more than 82 is refused: `OpenTables` reports one message, throws `Abort`
      // and leaves the tables closed.
      EXPECT_THROW(dm.OpenTables(dir), Abort);
      EXPECT_FALSE(dm.TablesOpen());
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, "Directory structure is too deep. Please build your catalogue in a folder \r\n"
                                  "that is not so nested. Catalogue creation aborted");
    }
  }
}

TEST_F(Catalogue, ProductsGetSequenceCategoryAndTaxDefaults) {
  const int shoes = AddCategory("Shoes");
  // The first product in a fresh table gets `ProductID` 1.
  EXPECT_EQ(AddProduct("Boot"), 1);
  // `Seq` counts from 0 within the current category.
  EXPECT_EQ(dm.tblProducts->FieldByName("Seq").AsInteger(), 0); // first product of an empty category
  AddProduct("Sandal");
  EXPECT_EQ(dm.tblProducts->FieldByName("Seq").AsInteger(), 1);
  EXPECT_EQ(dm.tblProducts->FieldByName("CategoryID").AsInteger(), shoes);
  EXPECT_EQ(dm.tblProducts->FieldByName("TaxName").AsString(), "General Tax");
  // New products default to an inventory of 1, a cost of 0 and the first tax, "General Tax".
  EXPECT_DOUBLE_EQ(dm.tblProducts->FieldByName("Inventory").AsFloat(), 1);
  EXPECT_DOUBLE_EQ(dm.tblProducts->FieldByName("CostExTax").AsFloat(), 0);
  const int hats = AddCategory("Hats");
  AddProduct("Cap");
  // "Cap" goes into "Hats", the category just added and made current, so its `Seq` starts at 0
  // again.
  EXPECT_EQ(dm.tblProducts->FieldByName("Seq").AsInteger(), 0); // numbered within its category
  EXPECT_EQ(dm.tblProducts->FieldByName("CategoryID").AsInteger(), hats);
  EXPECT_EQ(CountRows(Db("products.db")), 3);

  // A product needs a name.
  dm.tblProducts->Append();
  // The failed `Post` throws `Abort` after a warning and stays in `Insert`, so the name can still
  // be entered.
  EXPECT_THROW(dm.tblProducts->Post(), Abort);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages[0].text, "A Product Name is required");
  EXPECT_EQ(dm.tblProducts->State(), DataSetState::Insert);
  // Only a missing name is refused; a single blank passes.
  dm.tblProducts->SetValue("ProductName", " ");
  dm.tblProducts->Post(); // blanks count as a name
  EXPECT_EQ(CountRows(Db("products.db")), 4);
}

TEST_F(Catalogue, NoProductWithoutACategory) {
  // With no category at all, `Append` is refused with `Abort` and no message, and the table stays
  // in `Browse`.
  EXPECT_THROW(dm.tblProducts->Append(), Abort);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dm.tblProducts->State(), DataSetState::Browse);
}

TEST_F(Catalogue, CategoryUrlFollowsTheNodeType) {
  struct Case {
    int nodeType;
    QString typed;
    QString expected; // %1 = the identifier
  };
  // The URL depends on `NodeType`, whatever was typed. Type 0 always gets "prod<ID>.htm", type 1
  // gets nothing, and type 2 keeps the typed link.
  const Case cases[] = {{0, "mine.htm", "prod%1.htm"}, {1, "mine.htm", ""}, {2, "http://example.com/", "http://example.com/"}};
  for (const Case &c : cases) {
    Table &t = *dm.tblCategories;
    t.Append();
    t.SetValue("CatName", "C" + QString::number(c.nodeType));
    t.SetValue("NodeType", c.nodeType);
    t.SetValue("URL", c.typed);
    t.Post();
    const QString id = t.FieldByName("CategoryID").AsString();
    EXPECT_EQ(t.FieldByName("URL").AsString(), c.expected.arg(id)) << c.nodeType;
    // For type 1 the stored URL may be empty or NULL, so the count accepts either.
    EXPECT_EQ(CountRows(Db("category.db"), "URL IS '" + c.expected.arg(id) + "'" +
                                                (c.expected.isEmpty() ? " OR URL IS NULL" : "")),
              1);
  }
  // Editing a product category back from a typed URL restores its page name.
  ASSERT_TRUE(dm.tblCategories->Locate("NodeType", 0));
  dm.tblCategories->Edit();
  dm.tblCategories->SetValue("URL", "other.htm");
  dm.tblCategories->Post();
  EXPECT_EQ(dm.tblCategories->FieldByName("URL").AsString(),
            "prod" + dm.tblCategories->FieldByName("CategoryID").AsString() + ".htm");

  // A category without a name is refused with the system's message.
  dm.tblCategories->Append();
  dm.tblCategories->SetValue("NodeType", 0);
  // A nameless category fails at the storage level with an `Error` message and `Abort`. `Cancel`
  // then leaves insert state before `TearDown`.
  EXPECT_THROW(dm.tblCategories->Post(), Abort);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Error);
  EXPECT_EQ(messages[0].text, "Required category name is either missing or not unique.");
  dm.tblCategories->Cancel();
}

TEST_F(Catalogue, ProductViewFollowsCategoryFilterBoxAndGeneration) {
  const int a = AddCategory("A");
  AddProduct("a1");
  AddProduct("a2-hidden", false);
  const int b = AddCategory("B");
  AddProduct("b1");
  dm.tblCategories->Locate("CategoryID", a);
  // With `FilterOn` at its default, the view holds the current category's products, hidden ones
  // included.
  EXPECT_EQ(Column(*dm.tblProducts, "ProductName"), (QStringList{"a1", "a2-hidden"}));
  dm.tblCategories->Locate("CategoryID", b);
  EXPECT_EQ(Column(*dm.tblProducts, "ProductName"), QStringList{"b1"});

  // "Filter On" cleared: every product.
  dm.FilterOn = false;
  dm.tblCategories->Locate("CategoryID", a);
  // With `FilterOn` cleared, all 3 products show even though "A" is current.
  EXPECT_EQ(dm.tblProducts->RecordCount(), 3);
  // While the site is generated, only visible products of the category, whatever the box says.
  dm.SiteGenerationActive = true;
  // Moving to "B" and back to "A" means the product view is rebuilt for "A" while
  // `SiteGenerationActive` is set; the hidden product is then left out.
  dm.tblCategories->Locate("CategoryID", b);
  dm.tblCategories->Locate("CategoryID", a);
  EXPECT_EQ(Column(*dm.tblProducts, "ProductName"), QStringList{"a1"});
  // ... and the tax view follows the product.
  dm.tblProducts->First();
  // During site generation the tax view holds only the current product's tax.
  EXPECT_EQ(Column(*dm.tblTaxes, "TaxName"), QStringList{"General Tax"});
  dm.SiteGenerationActive = false;
  dm.FilterOn = true;
  dm.tblCategories->Locate("CategoryID", b);
  // With both flags back to normal, the tax view lists both taxes again.
  EXPECT_EQ(dm.tblTaxes->RecordCount(), 2);
}

TEST_F(Catalogue, DetailViewsAndCustomFieldsFollowTheProduct) {
  AddCategory("A");
  const int p1 = AddProduct("p1");
  // Custom field definitions, two linked to p1 (the product editor detaches the view while it adds).
  dm.tblCustomFields->SetFiltered(false);
  QList<int> fields;
  for (const char *name : {"Size", "Colour", "Engraving"}) {
    AddDetail(*dm.tblCustomFields, {{"CustomFieldName", name}, {"CustomFieldType", 0}});
    fields << int(dm.tblCustomFields->FieldByName("CustomFieldID").AsInteger());
  }
  // The link rows take `ProductID` from the current product, p1.
  AddDetail(*dm.tblCustomFieldsLinker, {{"CustomFieldID", fields[0]}});
  AddDetail(*dm.tblCustomFieldsLinker, {{"CustomFieldID", fields[2]}});
  // Limits the definitions to those linked to the current product; "Colour" is not linked.
  dm.FilterCustomFieldsForProduct();
  EXPECT_EQ(Column(*dm.tblCustomFields, "CustomFieldName"), (QStringList{"Size", "Engraving"}));
  AddDetail(*dm.tblImages, {{"FileName", "p1.jpg"}, {"ImageType", 0}});
  AddDetail(*dm.tblAttachments, {{"Filename", "manual.pdf"}, {"FileType", "File"}});
  EXPECT_EQ(dm.tblImages->FieldByName("ProductID").AsInteger(), p1);
  EXPECT_EQ(dm.tblCustomFieldsLinker->FieldByName("ProductID").AsInteger(), p1);
  // Adding p2 makes it current, so every detail view now follows a product with no rows.
  const int p2 = AddProduct("p2");
  EXPECT_EQ(dm.tblImages->RecordCount(), 0);
  EXPECT_EQ(dm.tblAttachments->RecordCount(), 0);
  EXPECT_EQ(dm.tblCustomFields->RecordCount(), 0); // no links: nothing at all
  dm.tblProducts->Locate("ProductID", p1);
  EXPECT_EQ(Column(*dm.tblImages, "FileName"), QStringList{"p1.jpg"});
  EXPECT_EQ(Column(*dm.tblAttachments, "Filename"), QStringList{"manual.pdf"});
  EXPECT_EQ(Column(*dm.tblCustomFields, "CustomFieldName"), (QStringList{"Size", "Engraving"}));
  dm.tblProducts->Locate("ProductID", p2);
  // A product with no links gets a filter that matches no definition.
  EXPECT_EQ(dm.tblCustomFields->Filter().ToString(), "CustomFieldID = -1");
}

TEST_F(Catalogue, ImagesDuplicateAndThumbnail) {
  AddCategory("A");
  AddProduct("p");
  // No images means no thumbnail.
  EXPECT_FALSE(dm.LastImageIsThumbnail());
  AddDetail(*dm.tblImages, {{"FileName", "big.jpg"}, {"ImageType", 0}});
  EXPECT_FALSE(dm.LastImageIsThumbnail());
  AddDetail(*dm.tblImages, {{"FileName", "sml_big.gif"}, {"ImageType", 1}});
  AddDetail(*dm.tblImages, {{"FileName", "another.jpg"}, {"ImageType", 0}});
  EXPECT_TRUE(dm.LastImageIsThumbnail()); // rows in key order: the thumbnail comes last

  dm.tblImages->Append();
  dm.tblImages->SetValue("FileName", "big.jpg");
  dm.tblImages->SetValue("ImageType", 0);
  // A second row with the same file name for the same product is refused with an information
  // message. The new row is cancelled and the count stays at 3.
  EXPECT_THROW(dm.tblImages->Post(), Abort);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Information);
  EXPECT_EQ(messages[0].text, "This image already exists!");
  EXPECT_EQ(dm.tblImages->State(), DataSetState::Browse); // the new row was cancelled
  EXPECT_EQ(dm.tblImages->RecordCount(), 3);
}

TEST_F(Catalogue, DeletingCascades) {
  const int a = AddCategory("A");
  const int keep = AddProduct("keep");
  AddDetail(*dm.tblImages, {{"FileName", "keep.jpg"}, {"ImageType", 0}});
  const int gone = AddProduct("gone");
  dm.tblCustomFields->SetFiltered(false);
  AddDetail(*dm.tblCustomFields, {{"CustomFieldName", "Size"}});
  const int field = int(dm.tblCustomFields->FieldByName("CustomFieldID").AsInteger());
  AddDetail(*dm.tblCustomFieldsLinker, {{"CustomFieldID", field}});
  AddDetail(*dm.tblImages, {{"FileName", "gone.jpg"}, {"ImageType", 0}});
  AddDetail(*dm.tblImages, {{"FileName", "sml_gone.jpg"}, {"ImageType", 1}});
  AddDetail(*dm.tblAttachments, {{"Filename", "gone.pdf"}});

  dm.tblProducts->Locate("ProductID", gone);
  // Deleting a product also removes its images, attachments and custom field links, but not the
  // field definitions.
  dm.tblProducts->Delete();
  EXPECT_EQ(CountRows(Db("products.db")), 1);
  EXPECT_EQ(CountRows(Db("images.db"), QString("ProductID = %1").arg(gone)), 0);
  EXPECT_EQ(CountRows(Db("customfieldslinker.DB")), 0);
  EXPECT_EQ(CountRows(Db("attachments.DB")), 0);
  EXPECT_EQ(CountRows(Db("customfields.DB")), 1); // definitions stay
  EXPECT_EQ(CountRows(Db("images.db"), QString("ProductID = %1").arg(keep)), 1);

  // A category takes its products (and their details) along; sub-categories stay with their ParentID.
  const int sub = AddCategory("A-sub", 0, a);
  const int b = AddCategory("B");
  AddProduct("other");
  dm.FilterOn = false; // even with every product in the view, only the category's own go
  dm.tblCategories->Locate("CategoryID", a);
  // These 2 are "keep" in A and "other" in B, since "gone" was deleted.
  EXPECT_EQ(dm.tblProducts->RecordCount(), 2);
  dm.tblCategories->Delete();
  // Only "other" is left. "keep" and its image went with A, while the sub-category's row stays
  // with `ParentID` A.
  EXPECT_EQ(CountRows(Db("products.db")), 1);
  EXPECT_EQ(CountRows(Db("products.db"), QString("CategoryID = %1").arg(b)), 1);
  EXPECT_EQ(CountRows(Db("images.db")), 0);
  EXPECT_EQ(CountRows(Db("category.db"), QString("CategoryID = %1 AND ParentID = %2").arg(sub).arg(a)), 1);
}

TEST_F(Catalogue, AProductMovesOnlyIntoAProductCategory) {
  const int tea = AddCategory("Tea");
  const int gifts = AddCategory("Gifts", 1);
  const int link = AddCategory("Shop", 2);
  const int coffee = AddCategory("Coffee");
  dm.tblCategories->Locate("CategoryID", tea);
  AddProduct("Assam");
  const int moving = AddProduct("Java");
  // The row ID identifies the product across the filter changes below.
  const qint64 row = dm.tblProducts->RowId();
  // "Java" is the second product in "Tea", so its `Seq` is 1.
  EXPECT_EQ(CountRows(Db("products.db"), QString("ProductID = %1 AND Seq = 1").arg(moving)), 1);

  for (bool filterOn : {true, false}) {
    SCOPED_TRACE(filterOn ? "filter on" : "filter off");
    dm.FilterOn = filterOn;
    // With the filter on, the product moves to "Coffee"; with it off, it moves back to "Tea".
    const int target = filterOn ? coffee : tea;
    // The tree selects the category the product is dropped on.
    dm.tblCategories->Locate("CategoryID", target);
    messages.clear();
    // A valid move returns true and reports nothing. It keeps the product's `Seq`, restores the
    // view's filter state and leaves the product current.
    EXPECT_TRUE(dm.MoveProductToCategory(row, target));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(CountRows(Db("products.db"), QString("ProductID = %1 AND CategoryID = %2 AND Seq = 1").arg(moving).arg(target)), 1)
        << "moved, keeping its Seq";
    EXPECT_EQ(dm.tblProducts->Filtered(), filterOn);
    EXPECT_EQ(dm.tblProducts->RowId(), row) << "the moved product stays current";
  }
  // Type-1 and type-2 categories are refused with a warning, and the product stays in "Tea", the
  // last valid target.
  for (int refused : {gifts, link}) {
    messages.clear();
    EXPECT_FALSE(dm.MoveProductToCategory(row, refused));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages[0].text, "You can only drop a product into a Product Category. Please try again.");
    EXPECT_EQ(CountRows(Db("products.db"), QString("ProductID = %1 AND CategoryID = %2").arg(moving).arg(tea)), 1);
  }
  EXPECT_FALSE(dm.IsProductCategory(9999));
  // An ID with no category is not a product category, so the move is refused.
  EXPECT_FALSE(dm.MoveProductToCategory(row, 9999));
}

TEST_F(Catalogue, RangeOverlapTable) {
  Table &f = *dm.tblFreightRanges;
  // The view is filtered to mode 1, so the mode-3 row is hidden and the count below is 2.
  dm.FilterFreightRanges(1);
  AddDetail(f, {{"ModeType", 1}, {"Minimum", 0.0}, {"Maximum", 20.0}});
  // The row is stored with its minimum above its maximum; the cases below treat it as the range
  // 40–50.
  AddDetail(f, {{"ModeType", 1}, {"Minimum", 50.0}, {"Maximum", 40.0}}); // stored reversed
  AddDetail(f, {{"ModeType", 3}, {"Minimum", 100.0}, {"Maximum", 200.0}});
  EXPECT_EQ(f.RecordCount(), 2);
  struct Case {
    double a, b;
    bool ok, duplicate;
  };
  // Bounds count as inside: 20.00 and 40.00 touch existing ranges. The same range in either order
  // is a duplicate, even against the reversed row. 150–160 passes for mode 1 because the mode-3
  // row is left out.
  const Case cases[] = {
      {20.00, 30.00, false, false}, // 20.00 lies in both
      {20.01, 30.00, true, false},  {0.00, 20.00, false, true},   {20.00, 0.00, false, true},
      {40.00, 50.00, false, true},  {5.00, 10.00, false, false},  {-5.00, 60.00, false, false},
      {30.00, 39.99, true, false},  {30.00, 40.00, false, false}, {150.00, 160.00, true, false},
      {19.99, 20.00, false, false},
  };
  for (const Case &c : cases) {
    const TRangeCheck r = dm.CheckRangeOverlap(f, "Minimum", "Maximum", "ModeType", 1, c.a, c.b);
    EXPECT_EQ(r.ok, c.ok) << c.a << "-" << c.b;
    EXPECT_EQ(r.duplicate, c.duplicate) << c.a << "-" << c.b;
  }
  // Each mode is checked against its own rows, even those outside the current view: 150–160 falls
  // inside mode 3's 100–200.
  EXPECT_FALSE(dm.CheckRangeOverlap(f, "Minimum", "Maximum", "ModeType", 3, 150, 160).ok);
  // Editing a range leaves the row itself out; the position is kept.
  f.First();
  f.Edit();
  // While the first row (0–20) is being edited it is left out, so 0–25 passes. The edit state and
  // position are unchanged afterwards.
  EXPECT_TRUE(dm.CheckRangeOverlap(f, "Minimum", "Maximum", "ModeType", 1, 0, 25).ok);
  EXPECT_EQ(f.State(), DataSetState::Edit);
  EXPECT_EQ(f.RecNo(), 0);
  f.Cancel();
  // After `Cancel` no row is being edited, so 0–25 overlaps 0–20 again.
  EXPECT_FALSE(dm.CheckRangeOverlap(f, "Minimum", "Maximum", "ModeType", 1, 0, 25).ok);
}

TEST_F(Catalogue, WorkflowRowsAndTheirSummary) {
  struct Case {
    int action;
    QString expected;
  };
  // Subject and message are cut to 20 characters and "..." is added even when shorter. Action 2
  // puts the address after "Email", the link of action 4 is not cut, and actions 0 and 7 give an
  // empty summary.
  const Case cases[] = {
      {1, "Email Customer. ###Subject: ###Your order has shipp...;###Message: ###Thank you for shoppi...;"},
      {2, "Emailboss@example.com. ###Subject: ###Your order has shipp...;###Message: ###Thank you for shoppi...;"},
      {3, "Show a message. ###Message: ###Thank you for shoppi...;"},
      {4, "Display a web link.. ###Link: ###http://example.com/thanks"},
      {0, ""},
      {7, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TdmTables::WorkflowSummary(c.action, "boss@example.com", "Your order has shipped today",
                                         "Thank you for shopping with us", "http://example.com/thanks"),
              c.expected)
        << c.action;

  dm.SetWorkflowStage(2);
  Table &w = *dm.tblWorkflow;
  w.Append();
  EXPECT_EQ(w.FieldByName("Action").AsInteger(), 1);
  EXPECT_EQ(w.FieldByName("WebPage").AsString(), "http://");
  EXPECT_EQ(w.FieldByName("Mode").AsInteger(), 2);
  w.SetValue("EmailSubject", "Hi");
  w.SetValue("EmailMessage", "Welcome");
  w.Post();
  // The summary is computed into `DisplayField` when the row is posted.
  EXPECT_EQ(w.FieldByName("DisplayField").AsString(), "Email Customer. ###Subject: ###Hi...;###Message: ###Welcome...;");
  EXPECT_EQ(w.RecordCount(), 1);
  dm.SetWorkflowStage(0);
  // Stage 0 shows none of stage 2's rows.
  EXPECT_EQ(w.RecordCount(), 0);
}

TEST_F(Catalogue, MovingAndRenumbering) {
  AddCategory("A");
  for (const char *n : {"p0", "p1", "p2"}) AddProduct(n);
  Table &p = *dm.tblProducts;
  p.Locate("ProductName", "p2");
  // Direction 0 moves the current row up one place and 1 moves it down. It returns false at either
  // end, rewrites `Seq` as 0..n−1 and keeps the moved row current.
  EXPECT_TRUE(dm.MoveRecord(0, p));
  EXPECT_EQ(Column(p, "ProductName"), (QStringList{"p0", "p2", "p1"}));
  EXPECT_EQ(Column(p, "Seq"), (QStringList{"0", "1", "2"}));
  EXPECT_EQ(p.FieldByName("ProductName").AsString(), "p2"); // the moved row stays current
  EXPECT_TRUE(dm.MoveRecord(0, p));
  EXPECT_FALSE(dm.MoveRecord(0, p)); // already first
  EXPECT_EQ(Column(p, "ProductName"), (QStringList{"p2", "p0", "p1"}));
  p.Locate("ProductName", "p0");
  EXPECT_TRUE(dm.MoveRecord(1, p));
  EXPECT_FALSE(dm.MoveRecord(1, p));
  EXPECT_EQ(Column(p, "ProductName"), (QStringList{"p2", "p1", "p0"}));

  // After a delete the view is renumbered 0, 1, 2 ...
  p.First();
  p.Delete();
  // A delete leaves a gap in the numbers until `RenumberSeq` is called. That call then puts the
  // position on the first row.
  EXPECT_EQ(Column(p, "Seq"), (QStringList{"1", "2"}));
  dm.RenumberSeq(p);
  EXPECT_EQ(Column(p, "Seq"), (QStringList{"0", "1"}));
  EXPECT_EQ(p.RecNo(), 0);
  // Additional pages are numbered the same way.
  AddDetail(*dm.tblAdditionalPages, {{"PageName", "Extra"}, {"URL", "extra.htm"}, {"ButtonItem", false}});
  // A new page follows the three default pages 0–2, so it gets 3.
  EXPECT_EQ(dm.tblAdditionalPages->FieldByName("Seq").AsInteger(), 3);
}

// A tree as a window shows it: an explicit pre-order.
class FixedTree : public TCategoryTree {
public:
  // Category IDs in pre-order as the test sets them; `Count` is derived from the list.
  QList<int> ids;
  // −1 means no node is selected.
  int selected = -1;
  int Count() const override { return int(ids.size()); }
  int SelectedAbsoluteIndex() const override { return selected; }
  QList<int> PreOrderCategoryIDs() const override { return ids; }
};

TEST_F(Catalogue, CategoriesAreRenumberedFromTheTree) {
  const int top1 = AddCategory("Top1", 1);
  const int top2 = AddCategory("Top2", 0);
  const int child = AddCategory("Child", 0, top1);
  const int grandchild = AddCategory("Grandchild", 0, child);
  // The built-in tree: Top1 (Child (Grandchild)), Top2.
  dm.RenumberCategoriesFromTree();
  auto seqOf = [&](int id) {
    for (const TableRecord &r : dm.tblCategories->ReadAll())
      if (r.Value("CategoryID").toInt() == id) return r.Value("Seq").toInt();
    return -1;
  };
  EXPECT_EQ(seqOf(top1), 0);
  EXPECT_EQ(seqOf(child), 1);
  EXPECT_EQ(seqOf(grandchild), 2);
  EXPECT_EQ(seqOf(top2), 3);
  EXPECT_FALSE(dm.Renumbering);
  EXPECT_EQ(dm.tblCategories->RecNo(), 0);

  // A window's tree after a drag: its order wins; a stored category takes the selected node's index.
  FixedTree tree;
  tree.ids = {top2, top1, child, grandchild};
  // A tree set here replaces the built-in one. It is reset to `nullptr` at the end so `dm` keeps
  // no pointer to this local object.
  dm.SetCategoryTree(&tree);
  dm.RenumberCategoriesFromTree();
  EXPECT_EQ(seqOf(top2), 0);
  EXPECT_EQ(seqOf(grandchild), 3);
  // When "Top1" is posted its `Seq` becomes 2, the selected node's index, rather than 1, its place
  // in the pre-order list.
  tree.selected = 2;
  dm.tblCategories->Locate("CategoryID", top1);
  dm.tblCategories->Edit();
  dm.tblCategories->SetValue("CatName", "Top1!");
  dm.tblCategories->Post();
  EXPECT_EQ(seqOf(top1), 2);
  dm.SetCategoryTree(nullptr);
}

TEST_F(Catalogue, ImportingSkipsDefaultsAndClearsTheFlag) {
  AddCategory("A");
  // `Importing` is set only while the callback runs, and product defaults such as `CategoryID` and
  // `Seq` are skipped then.
  dm.ImportProducts([&](Table &p) {
    EXPECT_TRUE(dm.Importing);
    p.Append();
    p.SetValue("ProductName", "imported");
    p.Post();
    EXPECT_TRUE(p.FieldByName("CategoryID").IsNull());
    EXPECT_TRUE(p.FieldByName("Seq").IsNull());
  });
  EXPECT_FALSE(dm.Importing);
  // The flag is cleared even when the callback throws, and the exception passes on to the caller.
  EXPECT_THROW(dm.ImportCategories([](Table &) { throw TableError(TableErrorCode::General, "broken"); }), TableError);
  EXPECT_FALSE(dm.Importing);
}

TEST_F(Catalogue, LocksOfAnotherProgram) {
  AddCategory("A");
  AddProduct("p");
  // A 50 ms busy timeout makes the locked `Post` below fail quickly instead of waiting.
  dm.tblProducts->SetBusyTimeout(50);
  sqlite3 *other = nullptr;
  sqlite3_open(QFile::encodeName(Db("products.db")).constData(), &other);
  EXPECT_FALSE(dm.IsRecordLocked(*dm.tblProducts));
  // `BEGIN IMMEDIATE` takes the write lock on the products file through another connection.
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  EXPECT_TRUE(dm.IsRecordLocked(*dm.tblProducts));
  // Storing a product while it is locked stops silently; the merchant may try again.
  dm.tblProducts->Edit();
  dm.tblProducts->SetValue("ProductName", "renamed");
  // A locked `Post` throws `Abort` with no message and stays in `Edit`, so it can be retried.
  EXPECT_THROW(dm.tblProducts->Post(), Abort);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dm.tblProducts->State(), DataSetState::Edit);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Once the other connection has committed and closed, the locks can be released and the `Post`
  // succeeds.
  EXPECT_TRUE(dm.ReleaseRecordLocks(*dm.tblProducts));
  dm.tblProducts->Post();
  EXPECT_EQ(CountRows(Db("products.db"), "ProductName = 'renamed'"), 1);
}

TEST_F(Catalogue, ReferenceTablesComeFromCommonUnlessTheCatalogueHasItsOwn) {
  // With no `currency.db` of its own, the catalogue reads the shipped copy in the program's
  // `Common` folder.
  EXPECT_EQ(dm.tblCurrencies->FileName(), kelvo::ProgramFolder() + "Common/currency.db");
  // The languages of the market table find their country and currency.
  struct Case {
    int lcid, country, currency;
    const char *countryName, *abbreviation;
  };
  // Each row pairs a locale ID with the country ID and currency ID it should find in the reference
  // tables.
  const Case cases[] = {{3081, 13, 1, "Australia", "AUD"},     {1028, 210, 47, "台灣", "TWD"},
                        {2052, 45, 8, "中国", "CNY"},          {3076, 100, 16, "香港", "HKD"},
                        {1033, 229, 2, "United States", "USD"}, {2057, 228, 3, "United Kingdom", "GBP"},
                        {5129, 154, 26, "New Zealand", "NZD"}};
  for (const Case &c : cases) {
    const auto countries = dm.tblCountry->Query(TableFilter::Equals("LCID", c.lcid) && TableFilter::Equals("ID", c.country));
    ASSERT_EQ(countries.size(), 1) << c.lcid;
    EXPECT_EQ(countries[0].Value("CountryName").toString(), QString::fromUtf8(c.countryName));
    const auto currencies = dm.tblCurrencies->Query(TableFilter::Equals("CurrencyID", c.currency));
    ASSERT_EQ(currencies.size(), 1);
    EXPECT_EQ(currencies[0].Value("Abbreviation").toString(), c.abbreviation);
    EXPECT_FALSE(currencies[0].Value("Symbol").isNull());
    EXPECT_GT(dm.tblState->Query(TableFilter::Equals("LCID", c.lcid) && TableFilter::Equals("CountryID", c.country))
                  .size(),
              0);
  }
  dm.CloseTables();
  const QString own = Db("currency.db");
  // An empty copy in `wwwDB` takes precedence after reopening; a record count of 0 shows it is the
  // one being read.
  Table::CreateTableFile(own, TdmTables::ReferenceSchemas()[0]);
  dm.OpenTables(folder + "/wwwDB/");
  EXPECT_EQ(dm.tblCurrencies->FileName(), own);
  EXPECT_EQ(dm.tblCurrencies->RecordCount(), 0);
  // The catalogue's own copy is read-only but not taken as unchanging: what another program writes into it
  // (while it is open here) is read.
  EXPECT_TRUE(dm.tblCurrencies->ReadOnly());
  EXPECT_FALSE(dm.tblCurrencies->Immutable());
  EXPECT_TRUE(dm.tblCountry->Immutable()) << "the shipped copy still";
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(own).constData(), &db), SQLITE_OK);
  // The row is written through another connection while `dm` keeps the file open, and the query
  // below still sees it.
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO currency (CurrencyID, Name, Symbol, Abbreviation) VALUES (99, 'Own', 'O$', 'OWN')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const auto added = dm.tblCurrencies->Query(TableFilter::Equals("CurrencyID", 99));
  sqlite3_close(db);
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0].Value("Abbreviation").toString(), "OWN");
}

TEST_F(Catalogue, ReferenceTablesAreShippedWithoutALogAndReadAsImmutable) {
  const QString common = kelvo::ProgramFolder() + "Common/";
  for (const char *file : {"currency.db", "country.db", "state.db"}) {
    QFile f(common + file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    const QByteArray header = f.read(20);
    // Bytes 18 and 19 of an SQLite file: 1 = rollback journal, 2 = write-ahead log.
    EXPECT_EQ(int(header[18]), 1) << file;
    EXPECT_EQ(int(header[19]), 1) << file;
  }
  // Reading them, also while another connection writes the catalogue, makes no file in the program folder.
  const QStringList before = QDir(common).entryList(QDir::Files);
  AddCategory("A");
  EXPECT_GT(dm.tblCountry->RecordCount(), 0);
  EXPECT_GT(dm.tblState->Query(TableFilter::Equals("LCID", 1028)).size(), 0);
  EXPECT_EQ(QDir(common).entryList(QDir::Files), before);
  EXPECT_TRUE(dm.tblCurrencies->ReadOnly());
  EXPECT_TRUE(dm.tblCurrencies->Immutable());
  dm.tblCurrencies->Edit();
  dm.tblCurrencies->SetValue("Name", "changed");
  // Writing to an immutable reference table throws `TableError`; `Cancel` then leaves edit state.
  EXPECT_THROW(dm.tblCurrencies->Post(), TableError);
  dm.tblCurrencies->Cancel();
}

TEST_F(Catalogue, ProductsPast32767KeepTheirPicturesFieldsAndFiles) {
  AddCategory("A");
  {
    // The product table's numbering as a large catalogue has it.
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(Db("products.db")).constData(), &db);
    // Sets the products AUTOINCREMENT counter so the next `ProductID` is 40001, past the largest
    // signed 16-bit value, 32767.
    sqlite3_exec(db, "INSERT OR REPLACE INTO sqlite_sequence (name, seq) VALUES ('products', 40000)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  }
  const int id = AddProduct("big");
  ASSERT_EQ(id, 40001);
  dm.tblCustomFields->SetFiltered(false);
  AddDetail(*dm.tblCustomFields, {{"CustomFieldName", "Size"}});
  const int field = int(dm.tblCustomFields->FieldByName("CustomFieldID").AsInteger());
  AddDetail(*dm.tblImages, {{"FileName", "big.jpg"}, {"ImageType", 0}});
  AddDetail(*dm.tblAttachments, {{"Filename", "big.pdf"}});
  AddDetail(*dm.tblCustomFieldsLinker, {{"CustomFieldID", field}});
  // Checked by direct SQL, so the detail rows carry the full ID 40001.
  EXPECT_EQ(CountRows(Db("images.db"), "ProductID = 40001"), 1);
  EXPECT_EQ(CountRows(Db("attachments.DB"), "ProductID = 40001"), 1);
  EXPECT_EQ(CountRows(Db("customfieldslinker.DB"), "ProductID = 40001"), 1);
  // The detail views follow the product, and the product takes its rows along when it goes.
  dm.FilterCustomFieldsForProduct();
  EXPECT_EQ(dm.tblImages->RecordCount(), 1);
  EXPECT_EQ(dm.tblCustomFields->RecordCount(), 1);
  // The new product is still current, so deleting it takes its image, attachment and link rows
  // along.
  dm.tblProducts->Delete();
  EXPECT_EQ(CountRows(Db("images.db")), 0);
  EXPECT_EQ(CountRows(Db("attachments.DB")), 0);
  EXPECT_EQ(CountRows(Db("customfieldslinker.DB")), 0);
}

TEST_F(Catalogue, ClosingPostsPendingEdits) {
  AddCategory("A");
  AddProduct("p");
  dm.tblProducts->Edit();
  dm.tblProducts->SetValue("ProductCode", "X-1");
  // Closing with an edit pending posts it, which the direct row count then confirms.
  dm.CloseTables();
  EXPECT_FALSE(dm.TablesOpen());
  EXPECT_EQ(CountRows(Db("products.db"), "ProductCode = 'X-1'"), 1);
  // The folder is accepted without a trailing separator. After reopening, the first category is
  // current again, so its product shows.
  dm.OpenTables(folder + "/wwwDB");
  EXPECT_EQ(dm.tblProducts->RecordCount(), 1); // the first category is current again
}

TEST_F(Catalogue, MessagesAndDefaultRowsFollowTheLanguage) {
  QTranslator translator;
  // The translator is installed before the failing `Post` and before creation, so both the warning
  // and the default page names are translated.
  ASSERT_TRUE(translator.load(test::BinDir() + "/translations/kelvo_catalogue_zh_TW.qm"));
  QCoreApplication::installTranslator(&translator);
  AddCategory("A");
  dm.tblProducts->Append();
  EXPECT_THROW(dm.tblProducts->Post(), Abort);
  dm.tblProducts->Cancel();
  dm.CloseTables();
  ASSERT_TRUE(dm.CreateCatalogueTables(test::MakeTempFolder("cat-zh")));
  // Removed before the local translator goes out of scope.
  QCoreApplication::removeTranslator(&translator);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QString::fromUtf8("必須輸入產品名稱"));
  EXPECT_EQ(Column(*dm.tblAdditionalPages, "PageName"),
            (QStringList{QString::fromUtf8("首頁"), QString::fromUtf8("關於我們"), QString::fromUtf8("檢視購物車")}));
  // Called after the translator has been removed, so the summary is in English.
  EXPECT_EQ(TdmTables::WorkflowSummary(3, {}, {}, "Hi", {}), "Show a message. ###Message: ###Hi...;");
}

} // namespace
